#pragma once

#include "playtest/driver.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace chaman {

/// A moment to walk from: a new player, a season half played, a cup at its final. It is reached once by playing,
/// and every walk from it starts again from the save and the scene that this left (the menu if it left none), and
/// the opening presses.
struct ExplorerSeed {
    std::string name;
    std::function<void(Driver&)> reach;
    /// Pressed after every start from the save, before the walk begins: the page to walk from.
    std::vector<std::string> opening;
};

/// Walks breadth-first over everything that the screen offers, through the real hit tests, from a seeded save: every
/// button pressed, every text field typed into, every match that it enters played to a win, a draw and a loss. Two
/// moments with the same scene, page, offered buttons and save are one state. It writes down every state with no way
/// on, every offered button that a press cannot reach, every logged fault, every negative balance and every figure on
/// the screen below zero or beyond belief, each with the presses that lead there.
class Explorer {
public:
    struct Settings {
        std::uint64_t seed = 1;
        /// Moves from the seed to the deepest state whose ways on are tried.
        int depth = 6;
        /// States a walk may hold before it stops; 0 for no end but the depth.
        int mostStates = 0;
        /// Of a family of numbered buttons (the teams, the shop's items, the bags), those that every state presses:
        /// the first ones and the last. The rest are pressed wherever their page has not yet offered them.
        int familySample = 2;
        /// How many states of one screen (its scene, page and kinds of buttons) have their ways on tried, each
        /// with a save that differs in more than the wallets and the shop; 0 for all. Every state is still checked.
        int screenRepeats = 4;
        /// Seconds with nothing to press, outside play, that make a state with no way on.
        float deadEndSeconds = 8;
    };

    /// One thing that a player should never meet, and how to meet it.
    struct Finding {
        std::string kind; ///< "no way on", "cannot reach", "fault", "negative balance", "figure", "driver error"
        std::string what;
        std::string seed;
        std::vector<std::string> moves;

        std::string describe() const;
    };

    /// A state that the walk met, with the moves that first led there.
    struct State {
        std::string scene;
        std::vector<std::string> buttons;
        std::vector<std::string> moves;
    };

    struct Tally {
        int states = 0;
        int moves = 0;   ///< Presses, typings and matches, replays included.
        int replays = 0; ///< Fresh starts from the seed to reach a state again.
        double seconds = 0;
    };

    explicit Explorer(Settings settings);
    ~Explorer();

    /// Walks from one seed; the findings and the tally add up over walks.
    void walk(const ExplorerSeed& seed);

    const std::vector<Finding>& findings() const { return findings_; }
    const std::vector<State>& states() const { return states_; }
    const std::map<std::string, Tally>& tallies() const { return tallies_; }
    bool clean() const { return findings_.empty(); }
    std::string summary() const;

    /// Called as the walk goes, with the seed and the states so far.
    std::function<void(const std::string&, int)> onProgress;

private:
    struct Walk;

    Settings settings_;
    std::vector<Finding> findings_;
    std::vector<State> states_;
    std::map<std::string, Tally> tallies_;
};

/// A figure on the screen that no save in order can show: one below zero, or beyond any count that play gathers.
bool isFigureBeyondBelief(std::string_view text);

/// The saves that the explorer starts from: a new player, a returning one, the league half played, each cup at each
/// stage, the big prize at its last stage, just after a title, and a league match about to be lost with a continue
/// to pay for.
std::vector<ExplorerSeed> explorerSeeds();

/// One of them by name; throws if there is none.
ExplorerSeed explorerSeed(std::string_view name);

} // namespace chaman
