#pragma once

#include "platform/graphics/material.h"
#include "platform/scene/object.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace chaman {

class Body;
class Player_Script;
class ScorerTimeHUD;
class Sphere;
enum class TypePlayer;

/// The referee of the eleven-a-side match, on the match camera's object. It holds the score and the phase, runs the
/// kick-offs and the pause after a goal, calls the halves, and takes every throw-in, corner and goal kick itself.
/// The pitch's triggers move it out of play; it, or the kick-off taker, moves it back.
class InGameState_Script : public Component {
public:
    enum class InGameState {
        PLAYING,
        PREPARE_TO_KICK_OFF,
        KICK_OFF,
        GOAL,
        THROW_IN,
        THROW_IN_CHASING,
        THROW_IN_DOING,
        THROW_IN_DONE,
        CORNER,
        CORNER_CHASING,
        CORNER_DOING,
        CORNER_DOING_2,
        CORNER_DONE,
        GOAL_KICK,
        GOAL_KICK_RUNNING,
        GOAL_KICK_KICKING,
    };

    /// The picture of a team's kit, or none for a name that has none.
    using KitTextures = std::function<Picture(std::string_view team)>;

    static constexpr float holdOff = 2;
    static constexpr float goalPause = 4;
    static constexpr float awayRestartWait = 3;
    // The clock stops on the whistle: it reads 45:00 at half-time and 90:00 at full time.
    static constexpr int halfTime = 45;
    static constexpr int halfTimeWarning = halfTime - 1;
    static constexpr int fullTime = 90;
    static constexpr float halfTimeBreak = 3;
    static constexpr float aimRate = 0.8F; ///< Radians a second that the stick turns a taker's aim.
    static constexpr float aimReach = 55;  ///< Degrees either way from where he first faced.

    Ref<Player_Script> passer;
    Ref<Player_Script> passed;
    Ref<Player_Script> passer_oponent;
    Ref<Player_Script> passed_oponent;
    bool scoredbylocal = false;
    bool scoredbyvisiting = true;
    InGameState state = InGameState::PREPARE_TO_KICK_OFF;
    std::vector<Ref<Object>> players;
    std::vector<Ref<Object>> oponents;
    Ref<Object> keeper;
    Ref<Object> keeper_oponent;
    Ref<Object> lastTouched;
    float timeToChangeState = 0;
    Vec3 positionSide{0};
    Ref<Sphere> sphere;
    Ref<Object> center;
    Vec3 target_throw_in{0};
    Vec3 aimFrom{0}; ///< The way the taker first faced: his aim turns only so far from it.
    Ref<Object> whoLastTouched;
    Ref<Object> candidateToThrowIn;
    float timeToSaqueOponent = awayRestartWait;
    Ref<Object> cornerSource;
    Ref<Object> areaCorner;
    Ref<Object> goal_kick;
    Ref<Object> goalKeeper;
    Ref<Object> cornerTrigger;
    float timeToKickOff = goalPause;
    int score_local = 0;
    int score_visiting = 0;
    Ref<ScorerTimeHUD> scorerTime;
    int bFirstHalf = 0;
    MaterialPtr localMaterial;
    MaterialPtr visitMaterial;
    KitTextures kitTextures;
    /// Half the pitch's width and length: a restart's taker aims only at a team-mate inside. None leaves it open.
    Vec2 pitchHalf{0};

    /// The match has stopped at full time.
    bool finished() const { return finished_; }
    /// The ball is in play: open play, or a restart's ball that has left the taker. Out of play it scores nothing.
    bool ballInPlay() const;
    /// A keeper has the ball in his hands: it sets off no line or goal.
    bool ballHeld() const;
    /// The restart waits for the user's pass: the home side's kick-off, throw-in or corner.
    bool waitsForUser() const;
    /// The break at half-time, in which the teams stand in their places before the second half's kick-off.
    bool atHalfTime() const;
    /// The restart that play waits for, from the whistle until the ball is back in play.
    struct Restart {
        enum class Kind { none, throwIn, corner, goalKick } kind = Kind::none;
        bool home = false; ///< The user's side takes it.
    };
    Restart pendingRestart() const;
    /// Where the ball of the home side's waiting throw-in or corner will come down, as it is aimed now.
    std::optional<Vec3> restartLanding() const;

    void LoadTeams();
    /// The selectable player of the list nearest the ball, or none.
    Ref<Object> SearchPlayerNearBall(const std::vector<Ref<Object>>& arrayPlayers) const;
    void PutPlayersInCornerArea(const std::vector<Ref<Object>>& arrayPlayers, TypePlayer type);
    void goUpForCorner(const std::vector<Ref<Object>>& side);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void playing();
    void callHalfTime();
    void endMatch();
    void prepareKickOff();
    void placeKickOff(Player_Script& taker, Player_Script& mate, float side);
    void goal();

    // The restarts.
    void throwIn();
    void throwInChasing();
    void throwInDoing();
    void restartDone();
    void corner();
    void cornerChasing();
    void cornerDoing();
    void cornerDoing2();
    void goalKick();
    void goalKickRunning();
    void goalKickKicking();

    void restBoth();
    /// Every restart begins by taking the ball out of a keeper's hands.
    void endHolds();
    bool awayTakes() const;
    Ref<Object> takerFrom(const std::vector<Ref<Object>>& side) const;
    /// The selectable away player nearest the ball who stands on the pitch, or none.
    Ref<Object> awayMateOnPitch() const;
    bool onPitch(Vec3 at) const;
    void aimTaker(Object& taker, bool away, InGameState_Script::InGameState takerState);
    bool awayWaitOver();
    void holdBallAtHand(Object& taker);
    void standBehindBall(Object& taker);
    /// Brings a team-mate to where the user's throw-in comes down, clear of the other side.
    void callReceiver(Object& taker);
    void aimWithStick(const Object& taker);
    /// Where the ball of the waiting throw-in or corner comes down when it is sent along this way.
    Vec3 landingAlong(Vec3 way) const;
    bool homeRestart() const;
    /// Whether a throw-in's or corner's taker lets the ball go now: the away side's after its wait, the user's when
    /// the pass button says so.
    bool takerReady(Object& taker);
    void release(Object& kicker, Vec3 force);
    Body& ballBody() const;
    void setPlayersState(int value) const;

    /// Holds the ball on its spot, out of reach of any shove, until the next frame (or the end of the break).
    void holdStill();

    bool finished_ = false;
    bool heldStill_ = false;
};

using InGameState = InGameState_Script::InGameState;

/// Whose side an object of the match plays for.
bool isHomeSide(const Object* object);
bool isAwaySide(const Object* object);

} // namespace chaman
