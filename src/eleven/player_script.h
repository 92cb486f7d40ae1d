#pragma once

#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <optional>
#include <string>
#include <vector>

namespace chaman {

class ClipPlayer;
class Collider;
class InGameState_Script;
class Sphere;
namespace ui {
class ScreenOverlay;
}

enum class TypePlayer { DEFENDER, MIDDLER, ATTACKER };

enum class Player_State {
    PREPARE_TO_KICK_OFF,
    KICK_OFFER,
    RESTING,
    GO_ORIGIN,
    CONTROLLING,
    PASSING,
    SHOOTING,
    MOVE_AUTOMATIC,
    ONE_STEP_BACK,
    STOLE_BALL,
    OPONENT_ATTACK,
    PICK_BALL,
    CHANGE_DIRECTION,
    THROW_IN,
    CORNER_KICK,
    TACKLE,
};

/// An outfield player of either side: without the ball he keeps to his zone and faces the ball; the one the user
/// controls follows the stick and the buttons; an away player with the ball dribbles, passes and shoots.
class Player_Script : public Component {
public:
    static constexpr float STAMINA_DIVIDER = 64;
    static constexpr float STAMINA_MIN = 0.5F;
    static constexpr float STAMINA_MAX = 1;
    static constexpr float initialDisplacement = 20;

    std::string Name;
    TypePlayer type = TypePlayer::MIDDLER;
    float Speed = 1;
    Vec3 actualVelocityPlayer{0};
    Vec3 oldVelocityPlayer{0};
    Ref<Sphere> sphere;
    std::vector<Ref<Object>> players;
    std::vector<Ref<Object>> oponents;
    Vec3 resetPosition{0};
    Vec3 initialPosition{0};
    float inputSteer = 0;
    Ref<Object> goalPosition;
    Ref<Object> headTransform;
    bool temporallyUnselectable = true;
    float timeToBeSelectable = 1;
    float maxDistanceFromPosition = 20;
    Player_State state = Player_State::PREPARE_TO_KICK_OFF;
    float timeToRemove = 3;
    float timeToPass = 1;
    Ref<Object> hand_bone;
    Ref<InGameState_Script> inGame;
    Picture barTexture;
    Picture barStaminaTexture;
    int barPosition = 0;
    Quat initialRotation = noRotation;
    float stamina = 64;

    bool isHome() const { return home_; }
    ClipPlayer& clips() const;
    /// Where on the goal line his shot would go if he struck it now, steered as he is; none for a shot not at the
    /// goal.
    std::optional<Vec3> shotAim() const;
    /// Whether anybody of the list stands ahead of him.
    bool NoOneInFront(const std::vector<Ref<Object>>& team_players) const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onContact(const Contact& contact) override { ballContact(contact); }
    void onContactStay(const Contact& contact) override { ballContact(contact); }

    void drawBars(ui::ScreenOverlay& overlay);

private:
    float staminaFactor() const;
    void run(float speed);
    void steer(Vec3 target, float k, bool behindRule);
    void faceBall();
    void restoreShape();

    void dispatch();
    bool leavesHisWait() const;
    /// Out of the room a keeper with the ball in his hands has before him.
    void keepRoomForKeeper();
    void kickOffer();
    void goOrigin();
    void moveAutomatic();
    void oneStepBack();
    void stoleBall();
    void pickBall();
    void ballContact(const Contact& contact);

    // The ball-playing states.
    void Case_Controlling();
    void moveWithStick(bool hasBall);
    /// Runs one frame towards it; with the ball a turn back sends it on and turns him.
    void runTo(Vec3 target, bool hasBall);
    /// A loose ball is on its way to him, or lies still close by, while the stick is let go.
    bool ballComing() const;
    void buttons();
    void changeDirection();
    void tackle();
    void passing();
    Object* chooseReceiver() const;
    void shooting();
    /// How far the player leans him across the screen, from -1 to 1 along the pitch's width.
    float stickLean() const;
    /// Which way the user's shot goes, leaning so: at the goal, or none for a shot struck away from it.
    std::optional<Vec3> shotAtGoal(float lean) const;
    /// Which way the other side's shot goes: at a point of the goal he attacks, drawn for each shot.
    std::optional<Vec3> awayShotWay() const;
    float awayShotLift(Vec3 forward) const;
    void Case_Oponent_Attack();

    Ref<Collider> shape_;
    bool shapeOff_ = false;
    float kickLeaving_ = 0;        ///< His shape is off until the ball he struck is clear of him, or this runs out.
    std::optional<float> lean_;    ///< As the stick leaned in the latest frame he was steered with the ball.
    std::optional<float> aimLean_; ///< As it leaned when shoot was let go, for the shot on its way.
    ClipPlayer* clips_ = nullptr;  ///< On his own object, so it lives as long as he does.
    bool home_ = false;
};

/// While the user holds shoot with the ball at his man's feet, a ring in the goal shows where the shot will go, so
/// that he sees the arrows he holds steer it.
class ShotAimMark : public Component {
public:
    Ref<Sphere> sphere;
    Ref<Object> ring;

    void onLateUpdate() override;
};

} // namespace chaman
