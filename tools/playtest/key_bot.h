#pragma once

#include "platform/math.h"
#include "playtest/driver.h"

#include <array>
#include <deque>

namespace chaman {

/// A player on the keys who sees the pitch a fifth of a second late: it runs to the ball's left, so that its
/// pushes carry the ball towards the computer's goal, jumps at balls that come in high and shoots at a ball at its
/// feet. A newcomer is slower and shoots less often.
struct BotSkill {
    float lateBy = 0.2F; ///< Seconds between what happens and what it sees.
    float shooting = 1;  ///< Of the balls at its feet, the share that it shoots at.
};

class KeyBot {
public:
    explicit KeyBot(Driver& driver, BotSkill skill = {});

    /// Looks and presses; call it before each frame.
    void step();
    void letGo();

private:
    static constexpr float behindBall = 0.9F;
    static constexpr float slack = 0.25F;

    struct Sight {
        Vec3 ball;
        Vec3 me;
    };

    bool holding(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    void hold(Key key, bool down);

    Driver& driver_;
    std::size_t lateFrames_;
    float shooting_;
    float shotsDue_ = 0;
    bool hadAtFeet_ = false;
    bool takes_ = false; ///< It shoots at the ball now at its feet.
    std::deque<Sight> seen_;
    std::array<bool, static_cast<std::size_t>(Key::other) + 1> held_{};
};

/// What touched the ball last.
enum class TouchedWith { none, boot, head, body };

/// How whole matches went.
struct MatchTally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    /// Seconds in which the ball lay still out of both players' reach.
    double strandedSeconds = 0;
    /// In which the ball stayed within half a unit along the pitch for two seconds or more, wedged or not.
    double stuckSeconds = 0;
    /// Of all goals: those that the side who conceded touched last; and those that left a boot last, a head, or
    /// another part of a body.
    int ownGoals = 0;
    int kickedGoals = 0;
    int headedGoals = 0;
    int bodyGoals = 0;
    /// Goals within three seconds of the ball's coming into play, and those of them untouched by the side who
    /// conceded.
    int quickGoals = 0;
    int untouchedGoals = 0;
};

/// Plays the running match to its end, with the bot on the keys or with nobody at all; then lets go of the keys.
/// Adds it to the tally.
void playOut(Driver& driver, KeyBot* bot, MatchTally& tally);

} // namespace chaman
