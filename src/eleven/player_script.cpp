#include "eleven/player_script.h"

#include "eleven/clips.h"
#include "eleven/in_game_state.h"
#include "eleven/sphere.h"
#include "eleven/steering.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen_overlay.h"

#include <algorithm>
#include <array>

namespace chaman {
namespace {

constexpr float staminaGain = 2;
constexpr float staminaDrain = 1.5F;
constexpr float staminaLeast = 1;
constexpr float backRunSpeed = 3;
constexpr float zoneRunSpeed = 5.5F;
constexpr float chaseSpeed = 4.5F;
constexpr float stepBackSpeed = 4;
constexpr float pickSpeed = 5;
constexpr float arrived = 1;
constexpr float kickClear = 1.2F; // of his feet: the ball he struck no longer touches him
constexpr float zonePointNear = 1.5F;
constexpr float standStill = 1;
constexpr float tooNear = 2;
constexpr float watchFrom = 5;
constexpr float lowTouch = 0.35F;
constexpr float dispossessed = 0.6F; // before a man who has lost the ball can win it back
constexpr float chestTouch = 1.4F;   // the player's own man brings a pass down off his chest
constexpr float barAboveHead = 0.8F;
constexpr float staminaAboveHead = 1;
constexpr float barLeft = 30;
constexpr float barHeight = 10;
constexpr int barWidest = 63;
// While a keeper holds the ball nobody, of either side, comes nearer him than this: his throw goes clear of bodies.
constexpr float keeperRoom = 5;

struct ClipSpeed {
    std::string_view clip;
    float speed;
};
constexpr std::array clipSpeeds{
    ClipSpeed{clip::rest, 1},       ClipSpeed{clip::starting, 1},    ClipSpeed{clip::startingBall, 1},
    ClipSpeed{clip::running, 1.2F}, ClipSpeed{clip::runningBall, 1}, ClipSpeed{clip::pass, 1.8F},
    ClipSpeed{clip::turn, 1.3F},    ClipSpeed{clip::tackle, 2},      ClipSpeed{clip::stepBack, 1.5F},
    ClipSpeed{clip::fight, 1.2F},
};

std::vector<Ref<Object>> tagged(Scene& scene, std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : scene.findAllByTag(tag)) {
        found.emplace_back(*object);
    }
    return found;
}

} // namespace

ClipPlayer& Player_Script::clips() const {
    return clips_ ? *clips_ : object().get<ClipPlayer>();
}

void Player_Script::onCreate() {
    clips_ = &object().get<ClipPlayer>();
    home_ = object().hasTag(eleven_tag::homePlayer);
    clips().stop();
    state = Player_State::PREPARE_TO_KICK_OFF;
}

void Player_Script::onStart() {
    players = tagged(scene(), eleven_tag::homePlayer);
    oponents = tagged(scene(), eleven_tag::awayPlayer);
    resetPosition = object().position();
    const float displacement = isHome()                                  ? initialDisplacement
                               : object().hasTag(eleven_tag::awayPlayer) ? -initialDisplacement
                                                                         : 0;
    initialPosition = object().hasTag(eleven_tag::homePlayer) || object().hasTag(eleven_tag::awayPlayer)
                          ? resetPosition + Vec3{0, 0, displacement}
                          : Vec3{0};
    for (const auto& [name, speed] : clipSpeeds) {
        clips().setSpeed(name, speed);
    }
    clips().play(clip::rest);
    initialRotation = object().rotation() * (headTransform ? headTransform->localRotation() : noRotation);
    shape_ = object().find<Collider>();
    if (auto* overlay = scene().screen().findBelow<ui::ScreenOverlay>()) {
        overlay->addPass(*this, [this](ui::ScreenOverlay& into) { drawBars(into); });
    }
}

float Player_Script::staminaFactor() const {
    return std::clamp(stamina / STAMINA_DIVIDER, STAMINA_MIN, STAMINA_MAX);
}

void Player_Script::run(float speed) {
    steering::move(object(), object().forward() * (speed * clock().delta() * staminaFactor() * Speed));
}

void Player_Script::steer(Vec3 target, float k, bool behindRule) {
    inputSteer = steering::value(object(), target, behindRule);
    steering::turn(object(), inputSteer * k);
}

void Player_Script::faceBall() {
    steering::faceFlat(object(), sphere->object().position());
}

void Player_Script::restoreShape() {
    if (kickLeaving_ > 0) {
        kickLeaving_ -= clock().delta();
        const Vec3 off = sphere->object().position() - object().position();
        if (kickLeaving_ > 0 && glm::length(Vec3{off.x, 0, off.z}) < kickClear && !sphere->owner) {
            return;
        }
        kickLeaving_ = 0;
    }
    if (shapeOff_ && state != Player_State::CHANGE_DIRECTION) {
        if (shape_) {
            shape_->setEnabled(true);
        }
        shapeOff_ = false;
    }
}

void Player_Script::onUpdate() {
    stamina = std::clamp(stamina + staminaGain * clock().delta(), staminaLeast, STAMINA_DIVIDER);
    // A turn that somebody else broke off must not leave him without his shape.
    restoreShape();
    dispatch();
    keepRoomForKeeper();
    timeToBeSelectable -= clock().delta();
    temporallyUnselectable = !(timeToBeSelectable < 0);
}

void Player_Script::dispatch() {
    if (leavesHisWait()) {
        state = Player_State::MOVE_AUTOMATIC;
    }
    switch (state) {
    case Player_State::PREPARE_TO_KICK_OFF:
        return faceBall();
    case Player_State::KICK_OFFER:
        return kickOffer();
    case Player_State::RESTING:
        faceBall();
        return clips().play(clip::rest);
    case Player_State::GO_ORIGIN:
        return goOrigin();
    case Player_State::CONTROLLING:
        return Case_Controlling();
    case Player_State::PASSING:
        return passing();
    case Player_State::SHOOTING:
        return shooting();
    case Player_State::MOVE_AUTOMATIC:
        return moveAutomatic();
    case Player_State::ONE_STEP_BACK:
        return oneStepBack();
    case Player_State::STOLE_BALL:
        return stoleBall();
    case Player_State::OPONENT_ATTACK:
        return Case_Oponent_Attack();
    case Player_State::PICK_BALL:
        return pickBall();
    case Player_State::CHANGE_DIRECTION:
        return changeDirection();
    case Player_State::TACKLE:
        return tackle();
    case Player_State::THROW_IN:
    case Player_State::CORNER_KICK:
        return;
    }
}

void Player_Script::keepRoomForKeeper() {
    if (!inGame || !sphere || !inGame->ballHeld()) {
        return;
    }
    const Vec3 ball = sphere->object().position();
    const Vec3 me = object().position();
    const Vec3 off{me.x - ball.x, 0, me.z - ball.z};
    if (glm::length(off) >= keeperRoom) {
        return;
    }
    // Out towards the pitch, straight from the ball; one between him and his goal line steps aside along it rather
    // than into the net.
    if (off.z * ball.z > 0 || glm::length(off) < 1e-3F) {
        const float side = off.x >= 0 ? 1.0F : -1.0F;
        object().setPosition({ball.x + side * keeperRoom, me.y, me.z});
        return;
    }
    const Vec3 to = ball + normalized(off) * keeperRoom;
    object().setPosition({to.x, me.y, to.z});
}

bool Player_Script::leavesHisWait() const {
    // Once play runs, the player's team-mates whom he does not steer keep their shape and follow the ball as the
    // other side's men do, instead of standing where the kick-off or the restart left them.
    const bool waiting = state == Player_State::PREPARE_TO_KICK_OFF || state == Player_State::RESTING;
    return waiting && isHome() && inGame && inGame->state == InGameState::PLAYING && sphere &&
           sphere->inputPlayer != &object();
}

void Player_Script::kickOffer() {
    if (isHome() && !sphere->bPassButton) {
        return;
    }
    if (isHome()) {
        sphere->consumePass();
    }
    clips().play(clip::pass);
    timeToBeSelectable = 2;
    state = Player_State::PASSING;
    inGame->state = InGameState::PLAYING;
    inGame->lastTouched = object();
}

void Player_Script::goOrigin() {
    clips().play(clip::running);
    const float distance = glm::length(steering::local(object(), initialPosition));
    steer(initialPosition, 10, true);
    run(backRunSpeed);
    steering::move(object(), object().forward() * (backRunSpeed * clock().delta()));
    if (distance < arrived) {
        state = Player_State::MOVE_AUTOMATIC;
    }
}

void Player_Script::moveAutomatic() {
    timeToRemove += clock().delta();
    const Vec3 ball = sphere->object().position();
    const float dHome = glm::length(object().position() - initialPosition);
    const float dBall = glm::length(object().position() - ball);
    if (dHome > maxDistanceFromPosition) {
        steer(initialPosition, 20, true);
        clips().play(clip::running);
        return run(zoneRunSpeed);
    }
    const Vec3 zone = initialPosition + normalized(ball - object().position()) * maxDistanceFromPosition;
    if (dBall > watchFrom) {
        inputSteer = steering::value(object(), zone, true);
        if (inputSteer > 0) {
            steering::turn(object(), inputSteer * 20);
        }
        if (glm::length(zone - object().position()) < zonePointNear) {
            faceBall();
            clips().play(clip::rest);
            timeToRemove = 0;
        } else if (timeToRemove > standStill) {
            clips().play(clip::running);
            run(zoneRunSpeed);
        }
    } else if (dBall > tooNear) {
        faceBall();
        clips().play(clip::rest);
        timeToRemove = 0;
    } else {
        clips().play(clip::stepBack);
        state = Player_State::ONE_STEP_BACK;
    }
}

void Player_Script::oneStepBack() {
    if (!clips().isPlaying(clip::stepBack)) {
        state = Player_State::MOVE_AUTOMATIC;
    }
    steering::move(object(), -object().forward() * (stepBackSpeed * clock().delta()));
}

void Player_Script::stoleBall() {
    steer(sphere->object().position(), 20, false);
    clips().play(clip::running);
    run(chaseSpeed);
}

void Player_Script::pickBall() {
    steering::move(object(), object().forward() * (pickSpeed * clock().delta()));
    if (!clips().isPlaying(clip::fight)) {
        state = isHome() ? Player_State::MOVE_AUTOMATIC : Player_State::OPONENT_ATTACK;
    }
}

void Player_Script::ballContact(const Contact& contact) {
    Object& ball = contact.other.object();
    // A ball in a keeper's hands is his: nobody tackles it away or takes it off him.
    if (!ball.hasTag(eleven_tag::ball) || inGame->ballHeld()) {
        return;
    }
    const bool nodded = steering::nodOff(object(), ball, sphere->body());
    // Once the whistle has gone for a goal or for the ball out of play, nobody takes it, nor counts as its last
    // touch, until the restart.
    const bool dead = !inGame->ballInPlay() || inGame->state == InGameState::GOAL;
    if (temporallyUnselectable || dead) {
        return;
    }
    inGame->lastTouched = object();
    if (nodded) {
        return;
    }
    if (state == Player_State::TACKLE) {
        steering::move(ball, object().forward());
    }
    Object* holder = sphere->owner.get();
    if (holder == &object() || (holder && holder->hasTag(object().tag()))) {
        return; // his own ball, or a team-mate's
    }
    const bool controlled = isHome() && sphere->inputPlayer == &object();
    if (steering::local(object(), ball.position()).y < (controlled ? chestTouch : lowTouch)) {
        if (auto* loser = holder ? holder->find<Player_Script>() : nullptr) {
            // He wins it off the other side's man, whose touch on it would win it straight back without a pause.
            loser->temporallyUnselectable = true;
            loser->timeToBeSelectable = dispossessed;
        }
        ball.setRotation(noRotation);
        sphere->owner = object();
        if (!isHome()) {
            state = Player_State::OPONENT_ATTACK;
        }
    }
}

void Player_Script::onLateUpdate() {
    if (!headTransform) {
        return;
    }
    const Vec3 ball = sphere->object().position();
    if (steering::local(object(), ball).z <= 0) {
        return;
    }
    Object& head = *headTransform;
    const Quat look = lookRotation(ball + axis::up - head.position()) * initialRotation;
    Vec3 angles = eulerAngles(look);
    angles.z = -90;
    head.setRotation(euler(angles));
}

void Player_Script::drawBars(ui::ScreenOverlay& overlay) {
    Camera* camera = Camera::main(scene());
    if (!camera || !headTransform) {
        return;
    }
    const float screenHeight = input().screenSize().y;
    // Every shot goes at one strength, however long the button is held: the bar shows it full from the first
    // moment of the hold, and only while letting go would shoot, over the man with the ball.
    const bool wouldShoot = sphere->inputPlayer == &object() && sphere->owner == &object();
    if (sphere->timeShootButtonPressed > 0 && wouldShoot) {
        barPosition = barWidest;
        const Vec3 p = camera->toScreen(headTransform->position() + Vec3{0, barAboveHead, 0});
        overlay.draw(barTexture, {p.x - barLeft, screenHeight - p.y}, {static_cast<float>(barPosition), barHeight});
    }
    if (sphere->owner == &object()) {
        // A man fresh enough to run at full speed needs no gauge over him, which would only be a bare full bar: it
        // shows once he tires.
        const float left = std::floor(stamina);
        if (left < STAMINA_DIVIDER - 1) {
            const Vec3 p = camera->toScreen(headTransform->position() + Vec3{0, staminaAboveHead, 0});
            overlay.draw(barStaminaTexture, {p.x - barLeft, screenHeight - p.y}, {left, barHeight});
        }
        stamina -= staminaDrain * clock().delta();
    }
}

bool Player_Script::NoOneInFront(const std::vector<Ref<Object>>& team_players) const {
    // He may be on the list; his own place must not count as ahead through a rounding error.
    constexpr float ahead = 1e-4F;
    return std::any_of(team_players.begin(), team_players.end(), [this](const Ref<Object>& mate) {
        return mate && steering::local(object(), mate->position()).z > ahead;
    });
}

} // namespace chaman
