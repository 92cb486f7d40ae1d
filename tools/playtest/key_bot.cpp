#include "playtest/key_bot.h"

#include "match/game_controller_state.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

namespace chaman {

namespace {

constexpr int matchFrames = 300 * Clock::framesPerSecond;
/// Two minutes more than the clock, for the whistles, the panel and the time that stands still after goals.
constexpr int overtime = 120 * Clock::framesPerSecond;

constexpr float nearBall = 2.5F;
constexpr float highAbove = 0.8F;
constexpr float highest = 4.5F;
constexpr float behindMargin = 0.3F;
constexpr float lowBall = 1.5F;
/// A ball this far ahead of the bot's middle and no higher than its waist is at its feet.
constexpr float feetFrom = 0.3F;
constexpr float feetTo = 1.6F;
constexpr float waist = 0.3F;

/// A ball this slow and this far from both players lies stranded.
constexpr float stillSpeed = 0.3F;
constexpr float outOfReach = 2.5F;
/// A ball that has stayed within this span along the pitch for this long is stuck, within reach or not: wedged
/// between the two heads, say, however it jitters.
constexpr float stuckSpan = 0.5F;
constexpr std::size_t stuckFrames = 2 * Clock::framesPerSecond;

/// Counts the frames in which the ball lay stranded, still out of both players' reach, and those in which it stayed
/// stuck in one place, within reach or not.
class StrandedCount {
public:
    void look(const Vec3& ball, bool inPlay, bool stillAndAlone) {
        if (!inPlay) {
            recent_.clear();
            return;
        }
        stranded_ += stillAndAlone ? 1 : 0;
        recent_.push_back({ball.x, false});
        if (recent_.size() > stuckFrames) {
            recent_.pop_front();
        }
        const auto [low, high] = std::ranges::minmax(recent_, {}, &Seen::x);
        if (recent_.size() == stuckFrames && high.x - low.x < stuckSpan) {
            for (Seen& seen : recent_) {
                stuck_ += seen.counted ? 0 : 1;
                seen.counted = true;
            }
        }
    }

    static double seconds(int frames) { return static_cast<double>(frames) / Clock::framesPerSecond; }
    double stranded() const { return seconds(stranded_); }
    double stuck() const { return seconds(stuck_); }

private:
    struct Seen {
        float x = 0;
        bool counted = false;
    };

    std::deque<Seen> recent_;
    int stranded_ = 0;
    int stuck_ = 0;
};

/// Within these of a player's boot, the middle of his head or his middle the ball counts as touched by him: struck,
/// headed or bumped.
constexpr float bootTouch = 0.85F;
constexpr float headTouch = 1.45F;
constexpr float bodyTouch = 1.45F;
constexpr Vec3 headAbove{0, 0.38F, 0};

/// Who touched the ball last, and with what; it tells how the goals went in.
struct LastTouch {
    int side = 0; ///< +1 the user's player, -1 the computer's, 0 nobody yet.
    TouchedWith how = TouchedWith::none;

    /// Only a change in the ball's flight is a touch: a ball that flies past a head after a kick is still the kick's.
    /// Answers who touched it now: +1, -1, or 0 for nobody.
    int look(Driver& driver, const Vec3& ball, const Vec3& velocity) {
        const Vec3 change = velocity - lastVelocity_;
        lastVelocity_ = velocity;
        int now = 0;
        if (glm::length(change) <= hitChange) {
            return now;
        }
        for (const auto& [who, head, boot] : {std::tuple{1, "PlayerHead", "PlayerBoot"}, {-1, "CpuHead", "CpuBoot"}}) {
            const Vec3 middle = driver.find(head).position();
            const TouchedWith touched = glm::distance(ball, driver.find(boot).position()) < bootTouch
                                            ? TouchedWith::boot
                                        : turnedBy(ball, middle + headAbove, change, headTouch) ? TouchedWith::head
                                        : turnedBy(ball, middle, change, bodyTouch)             ? TouchedWith::body
                                                                                                : TouchedWith::none;
            if (touched != TouchedWith::none) {
                side = who;
                how = touched;
                now = who;
            }
        }
        return now;
    }

private:
    static constexpr float hitChange = 1.5F;

    /// A part this near that the ball was thrown off, away from it: a ball that bounces on the turf or off a post
    /// beside a player is not his touch.
    static bool turnedBy(const Vec3& ball, const Vec3& part, const Vec3& change, float within) {
        const Vec3 away = ball - part;
        return glm::length(away) < within && glm::dot(glm::normalize(away), glm::normalize(change)) > awayFrom;
    }
    static constexpr float awayFrom = 0.5F;
    Vec3 lastVelocity_{0};
};

/// A goal within this long of the ball's coming into play was given away by the restart, above all one that the side
/// who conceded never touched.
constexpr int quickFrames = 3 * Clock::framesPerSecond;

/// Since the ball last came into play: how long, and whether the user's player and the computer's touched it.
struct SinceRestart {
    int frames = 0;
    bool touchedBy[2] = {false, false};

    void look(bool released, int touching) {
        if (released) {
            *this = {};
        }
        ++frames;
        if (touching != 0) {
            touchedBy[touching > 0 ? 0 : 1] = true;
        }
    }
    bool quick() const { return frames <= quickFrames; }
    bool untouched(int scorer) const { return quick() && !touchedBy[scorer > 0 ? 1 : 0]; }
};

/// A goal of `scorer` (+1 the user, -1 the computer), by how the ball was touched last.
void countGoal(int scorer, const LastTouch& touch, MatchTally& tally) {
    tally.ownGoals += touch.side == -scorer ? 1 : 0;
    tally.kickedGoals += touch.how == TouchedWith::boot ? 1 : 0;
    tally.headedGoals += touch.how == TouchedWith::head ? 1 : 0;
    tally.bodyGoals += touch.how == TouchedWith::body ? 1 : 0;
}

} // namespace

KeyBot::KeyBot(Driver& driver, BotSkill skill)
    : driver_(driver), lateFrames_(static_cast<std::size_t>(std::lround(skill.lateBy * Clock::framesPerSecond))),
      shooting_(skill.shooting) {}

void KeyBot::step() {
    seen_.push_back({driver_.find("Ball").position(), driver_.find("PlayerHead").position()});
    if (seen_.size() <= lateFrames_) {
        return;
    }
    const auto [ball, me] = seen_.front();
    seen_.pop_front();
    const float target = ball.x - behindBall;
    hold(Key::right, me.x < target - slack);
    hold(Key::left, me.x > target + slack);
    const bool near = std::abs(ball.x - me.x) < nearBall;
    const bool high = ball.y > me.y + highAbove && ball.y < me.y + highest;
    // A ball that has got behind is hopped over rather than pushed towards the bot's own goal.
    const bool behind = ball.x < me.x - behindMargin && ball.y < me.y + lowBall;
    hold(Key::space, near && (high || behind) && !holding(Key::space));
    const float ahead = ball.x - me.x;
    const bool atFeet = ahead > feetFrom && ahead < feetTo && ball.y < me.y + waist;
    // Each time the ball comes to its feet is a chance, and it takes its share of them, spread evenly.
    if (atFeet && !hadAtFeet_) {
        shotsDue_ += shooting_;
        takes_ = shotsDue_ >= 1;
        shotsDue_ -= takes_ ? 1 : 0;
    }
    hadAtFeet_ = atFeet;
    hold(Key::d, atFeet && takes_ && !holding(Key::d));
}

void KeyBot::letGo() {
    for (Key key : {Key::left, Key::right, Key::space, Key::d}) {
        hold(key, false);
    }
}

void KeyBot::hold(Key key, bool down) {
    if (holding(key) != down) {
        held_[static_cast<std::size_t>(key)] = down;
        driver_.key(key, down);
    }
}

namespace {

/// What a match's frames are watched for, beyond its score.
struct MatchWatch {
    StrandedCount stranded;
    LastTouch touch;
    SinceRestart restart;
    bool wasFree = false;
    /// Until the ball is let go at the kick-off or after a goal; a ball the referee drops again in play is no restart.
    bool restartDue = true;

    /// Counts a goal that the frame just run has scored, for the user's side (1) or the computer's (-1).
    void goal(int scorer, MatchTally& tally) {
        countGoal(scorer, touch, tally);
        tally.quickGoals += restart.quick() ? 1 : 0;
        tally.untouchedGoals += restart.untouched(scorer) ? 1 : 0;
        touch = {};
        restartDue = true;
    }

    /// Looks at where the ball is after a frame: whether it lies stranded, who touched it, whether it came into play.
    void look(Driver& driver, const GameControllerState& match) {
        const Object& ball = driver.find("Ball");
        const Body* body = ball.find<Body>();
        const Vec3 at = ball.position();
        const bool inPlay = body != nullptr && !body->kinematic() && match.inPlay();
        const bool still = inPlay && glm::length(body->velocity()) < stillSpeed;
        const bool alone = glm::distance(at, driver.find("PlayerHead").position()) > outOfReach &&
                           glm::distance(at, driver.find("CpuHead").position()) > outOfReach;
        stranded.look(at, inPlay, still && alone);
        const int touching = touch.look(driver, at, body != nullptr ? body->velocity() : Vec3{0});
        const bool free = body != nullptr && !body->kinematic();
        const bool restarted = free && !wasFree && restartDue;
        restartDue = restartDue && !restarted;
        restart.look(restarted, touching);
        wasFree = free;
    }
};

} // namespace

void playOut(Driver& driver, KeyBot* bot, MatchTally& tally) {
    const auto& match = driver.game().state<GameControllerState>();
    MatchWatch watch;
    for (int frame = 0; frame < matchFrames + overtime && !match.gameIsFinished; ++frame) {
        if (bot != nullptr) {
            bot->step();
        }
        const int goalsBefore = match.playerGoals + match.cpuGoals;
        const int userBefore = match.playerGoals;
        driver.runFrames(1);
        if (match.playerGoals + match.cpuGoals > goalsBefore) {
            watch.goal(match.playerGoals != userBefore ? 1 : -1, tally);
        }
        watch.look(driver, match);
    }
    if (bot != nullptr) {
        bot->letGo();
    }
    driver.wait(1);
    tally.wins += match.playerGoals > match.cpuGoals ? 1 : 0;
    tally.draws += match.playerGoals == match.cpuGoals ? 1 : 0;
    tally.losses += match.playerGoals < match.cpuGoals ? 1 : 0;
    tally.goalsFor += match.playerGoals;
    tally.goalsAgainst += match.cpuGoals;
    tally.strandedSeconds += watch.stranded.stranded();
    tally.stuckSeconds += watch.stranded.stuck();
}

} // namespace chaman
