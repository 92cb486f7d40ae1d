#pragma once

#include "platform/scene/object.h"

#include <optional>

namespace chaman {

class ClipPlayer;
class Collider;
class InGameState_Script;
class Sphere;

enum class GoalKeeper_State {
    RESTING,
    GO_ORIGIN,
    STOLE_BALL,
    GET_BALL_DOWN,
    UP_WITH_BALL,
    PASS_HAND,
    GOAL_KICK,
    JUMP_LEFT,
    JUMP_RIGHT,
    JUMP_LEFT_DOWN,
    JUMP_RIGHT_DOWN,
};

/// A keeper of either side, played by the computer: he faces the ball, rushes a ball that comes near, takes a low
/// one, holds it, throws it out and goes back to his spot. The dive triggers throw him sideways.
class GoalKeeper_Script : public Component {
public:
    static constexpr float rushDistance = 10;
    static constexpr float runSpeed = 6;
    static constexpr float maxTurn = 10;
    static constexpr float lowBall = 0.35F;
    static constexpr float releaseAt = 0.65F;
    static constexpr float firstHold = 1;

    GoalKeeper_State state = GoalKeeper_State::RESTING;
    Ref<Object> centro_campo;
    Ref<Sphere> sphere;
    Vec3 initial_Position{0};
    Ref<Object> hand_bone;
    float timeToSacar = firstHold;
    Ref<Collider> capsuleCollider;
    bool inArea = true; ///< His feet are in his penalty area, where he may take the ball in his hands.
    Ref<Object> area;   ///< His penalty area: he takes the ball in his hands only with the ball in it too.

    /// He has the ball in his hands.
    bool holds() const;
    /// Drops the ball where it is, to physics, and walks back to his spot.
    void letGo();
    ClipPlayer& clips() const;
    /// Lays his capsule along his sideways axis (0) or stands it up (1).
    void setCapsuleAxis(int axis);
    /// Where a ball in flight will pass him, in his own frame, if it reaches him soon; none for a ball that will not.
    std::optional<Vec3> shotAtHim(float within) const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onContact(const Contact& contact) override { catchBall(contact); }
    void onContactStay(const Contact& contact) override { catchBall(contact); }

private:
    void resting();
    void goOrigin();
    void stoleBall();

    /// Where he can meet a ball rolling on the grass, if he can at all.
    std::optional<Vec3> cutOff() const;
    /// The ball runs across the goalmouth rather than at the goal.
    bool rollsAcross() const;
    void getBallDown();
    void upWithBall();
    void passHand();
    /// The way he throws: to a team-mate, or into space, along which no man stands before the ball comes down.
    std::optional<Vec3> clearWay() const;
    /// No man stands within reach of the ball's way along this flat direction, as far as this.
    bool clearAlong(Vec3 way, float length) const;
    void dive(float speed, float side);
    void readShot();
    /// Whether he has seen the shot on its way yet: a new one he sees a moment after it is struck.
    bool seesShot();
    /// Across on his feet towards where a shot still on its way will pass him.
    void stepAcross();
    /// Into a dive, facing the shot, towards where it passes him.
    void diveAt(Vec3 passes);
    /// Sets the point of the dive and how far this one can take him.
    void startDive(Vec3 to);
    void landIfDiveBrokenOff();
    void glide(float speed, float leap, float t);
    void steerAndRun(Vec3 target);
    void ballToHand() const;
    void catchBall(const Contact& contact);
    /// The ball is in his penalty area: on or over its lines counts, as the ball's edge does.
    bool ballInArea(Vec3 ball) const;
    InGameState_Script* referee() const;
    void letGoIfHoldEnded();

    int capsuleAxis_ = 1;
    ClipPlayer* clips_ = nullptr; ///< On his own object, so it lives as long as he does.
    bool held_ = false;           ///< In the latest frame.
    std::optional<Vec3> diveTo_;  ///< The point of the dive in hand, in his frame as it began.
    Vec3 diveFrom_{0};
    float spring_ = 0;             ///< How far across the dive in hand can take him.
    float reaction_ = 0;           ///< Until he sees the shot on its way.
    float watched_ = 0;            ///< How long he has watched it come.
    float waited_ = 0;             ///< How much longer than he meant he has held the ball, for a way to clear.
    std::optional<Vec3> shotSeen_; ///< The flat way of the shot he has seen.
    Vec3 standingCentre_{0};
};

/// A trigger beside a keeper that throws him into a high dive at a fast ball coming at him.
class GoalKeeperJump : public Component {
public:
    Ref<GoalKeeper_Script> goalKeeper;

    void onTriggerEnter(Collider& other) override;

protected:
    virtual bool low() const { return false; }
};

/// The same for a low dive.
class GoalKeeperJump_Down : public GoalKeeperJump {
protected:
    bool low() const override { return true; }
};

} // namespace chaman
