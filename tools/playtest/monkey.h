#pragma once

#include "platform/scene/random.h"
#include "playtest/driver.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace chaman {

/// Whether a match or a practice is being played, rather than shown at its end.
bool playGoesOn(Driver& driver);

/// Presses at random whatever a player could press, plays matches to random scores, restarts the game now and then,
/// and writes down everything that a player should never see.
class Monkey {
public:
    /// Longer than any match or practice lasts, pauses and all.
    static constexpr float longestPlay = 15 * 60;

    struct Settings {
        std::uint64_t seed = 1;
        int presses = 1000;
        /// Of a press, that the game is quit and started again instead.
        float restartChance = 0.004F;
        /// Seconds with nothing to press, outside play, that make a dead end.
        float deadEndSeconds = 8;
        /// Of a running one-against-one match, that it is played to a score rather than pressed around in.
        float playChance = 0.6F;
        /// Seconds of play with nothing to press after which the monkey quits the game, as a bored player might.
        /// Play that outlasts the longest match is a dead end, so only a patience that long can find one.
        float playPatience = longestPlay;
        /// Presses in a row of the one button that a screen offers that make a trap.
        int trapPresses = 50;
    };

    struct Findings {
        int presses = 0;
        int restarts = 0;
        int matches = 0;
        int sceneChanges = 0;
        std::map<std::string, int> scenesSeen;
        /// Each finding once, with where it was met.
        std::vector<std::string> faults;
        std::vector<std::string> negativeBalances;
        std::vector<std::string> deadEnds;
        std::vector<std::string> errors;

        bool clean() const { return faults.empty() && negativeBalances.empty() && deadEnds.empty() && errors.empty(); }
        std::string summary() const;
    };

    /// Plays on the driver's game as it stands; it loads the menu if no scene runs.
    Monkey(Driver& driver, Settings settings);

    /// Called after every scene change, with the count so far.
    std::function<void(int)> onSceneChange;
    /// Called before every press, with the scene and what is pressed.
    std::function<void(const std::string&, const std::string&)> onPress;

    const Findings& run();
    void step();
    const Findings& findings() const { return findings_; }

private:
    void check();
    void note(std::vector<std::string>& list, const std::string& what);
    std::string where();
    void waitForButtons(std::vector<std::string>& buttons);
    void playOneAgainstOne();
    void restart();

    Driver& driver_;
    Settings settings_;
    Random random_;
    Findings findings_;
    std::string lastPress_;
    int onlyChoice_ = 0;
};

} // namespace chaman
