// The states in which an outfield player plays the ball.
#include "eleven/clips.h"
#include "eleven/in_game_state.h"
#include "eleven/player_script.h"
#include "eleven/sphere.h"
#include "eleven/steering.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace chaman {
namespace {

constexpr float firstStepSpeed = 1;
constexpr float stickSpeed = 5;
constexpr float meetReach = 15; // a pass he runs onto, with the stick let go
constexpr float meetSlowest = 3;
constexpr float turnPush = 1500;
constexpr float userKickUnselectable = 2;
constexpr float awayKickUnselectable = 1;
constexpr float tackleSlide = 10;
constexpr float passMoment = 0.3F;
constexpr float shotMoment = 0.2F;
constexpr float noReceiver = 1000;
constexpr float homeReceiverAside = 5;
constexpr float homeReceiverRange = 15;
constexpr float awayReceiverAside = 15;
constexpr float blindPass = 20;
constexpr float passPerUnit = 1.4F;
constexpr float passLeast = 15;
constexpr float passMost = 40;
constexpr float passLift = 5;
constexpr float shotSpeed = 30;
constexpr float userShotLift = 5;
constexpr float kickLeavingMost = 0.3F; // a ball he struck that stays beside him he may play again
constexpr float awayShotLiftLeast = 4;
constexpr float awayShotLiftMost = 10;
constexpr float overTheBar = 0.15F; // of the away side's shots
constexpr float underLeast = 0.3F;  // heights of the ball's middle at the goal line
constexpr float underMost = 2.1F;   // a ball's width under the bar
constexpr float overLeast = 2.8F;
constexpr float overMost = 4;
// Of the other side's shots: most at the middle, within a stride of it, which the keeper mostly saves; some inside a
// post, between his reach standing and the post; the rest at the corner, and some of those just wide of it.
constexpr float awayAtMiddle = 0.7F;
constexpr float awayInside = 0.92F; // with those at the middle
constexpr float middleWide = 1;
constexpr float insideLeast = 1.6F;
constexpr float insideMost = 2.6F;
constexpr float awayWidest = 4;
constexpr float clearAtMiddle = 0.55F; // through on the keeper, with nobody near the ball's way
constexpr float clearInside = 0.85F;
constexpr float blockNear = 2.5F;
constexpr float dribbleSpin = 5;
constexpr float dribbleSpeed = 4;
constexpr float shootingRange = 20;
constexpr float aloneRange = 14;
constexpr float pressedNear = 4;    // a man of the player's side this near him presses him
constexpr float aimedAtGoal = 0.2F; // within some 80 degrees of the goal: a diagonal on the keys, and more
constexpr float aimingRange = 40;
constexpr float turnedBack = -0.5F;  // facing more than some 120 degrees away from the goal
constexpr float aimInside = 3.2F;    // of the middle of the goal: the corner, a ball's width inside a post
constexpr float leanIgnored = 0.15F; // of the stick across the screen: a thumb that means the middle
constexpr float leanToCorner = 0.6F; // a diagonal on the keys, and more
constexpr float aimHeight = 1.2F;    // the ring of the aim stands in the goal mouth, under the bar
constexpr float passWaitLeast = 1;
constexpr float passWaitMost = 5;

} // namespace

void Player_Script::Case_Controlling() {
    if (!isHome()) {
        return;
    }
    if (sphere->inputPlayer != &object()) {
        state = Player_State::MOVE_AUTOMATIC;
        return;
    }
    const bool hasBall = sphere->owner == &object();
    if (!hasBall) {
        lean_.reset();
    } else if (sphere->fVertical != 0 || sphere->fHorizontal != 0) {
        lean_ = stickLean();
    }
    if (sphere->fVertical != 0 || sphere->fHorizontal != 0) {
        moveWithStick(hasBall);
    } else if (ballComing()) {
        runTo(sphere->object().position(), false);
    } else {
        clips().play(clip::rest);
    }
    buttons();
}

bool Player_Script::ballComing() const {
    // A ball in a keeper's hands is his: the player's man keeps out of his way.
    if (sphere->owner || !inGame->ballInPlay() || inGame->ballHeld()) {
        return false;
    }
    Vec3 toHim = object().position() - sphere->object().position();
    Vec3 velocity = sphere->body().velocity();
    toHim.y = 0;
    velocity.y = 0;
    // A pass on its way to him, or a ball that has all but stopped near him: he goes to meet it.
    const bool towards = glm::dot(velocity, toHim) > 0;
    return glm::length(toHim) < meetReach && (towards || glm::length(velocity) < meetSlowest);
}

void Player_Script::moveWithStick(bool hasBall) {
    const Object& pitch = inGame->object();
    runTo(object().position() + pitch.right() * sphere->fHorizontal + pitch.forward() * sphere->fVertical, hasBall);
}

void Player_Script::runTo(Vec3 target, bool hasBall) {
    oldVelocityPlayer = actualVelocityPlayer;
    target.y = object().position().y;
    const std::string_view starting = hasBall ? clip::startingBall : clip::starting;
    const std::string_view running = hasBall ? clip::runningBall : clip::running;
    float baseSpeed = stickSpeed;
    if (clips().isPlaying(clip::rest)) {
        clips().play(starting);
        baseSpeed = firstStepSpeed;
    }
    if (!clips().isPlaying(starting)) {
        clips().play(running);
    }
    steering::faceFlat(object(), target);
    actualVelocityPlayer = object().forward() * (baseSpeed * clock().delta() * staminaFactor() * Speed);
    steering::move(object(), actualVelocityPlayer);
    if (hasBall && glm::dot(normalized(oldVelocityPlayer), normalized(actualVelocityPlayer)) < 0) {
        clips().play(clip::turn);
        state = Player_State::CHANGE_DIRECTION;
        steering::turn(object(), 180);
        sphere->owner = nullptr;
        if (shape_) {
            shape_->setEnabled(false);
            shapeOff_ = true;
        }
        // He faces away from the stick as he turns about: the ball runs on the way the stick points, ahead of him.
        sphere->body().push(-object().forward() * turnPush, Push::force);
    }
}

void Player_Script::buttons() {
    Sphere& ball = *sphere;
    if (ball.bPassButton && ball.owner == &object()) {
        clips().play(clip::pass);
        timeToBeSelectable = userKickUnselectable;
        state = Player_State::PASSING;
        ball.consumePass();
    }
    if (ball.bShootButtonFinished && ball.owner == &object()) {
        // The shot goes where the ring showed as shoot was let go, whatever the arrows do until the kick.
        aimLean_ = stickLean();
        clips().play(clip::shoot);
        timeToBeSelectable = userKickUnselectable;
        state = Player_State::SHOOTING;
        ball.pressTouchShootButton = false;
        ball.bShootButtonFinished = false;
    }
    if (ball.bPassButton && ball.owner != &object()) {
        clips().play(clip::tackle);
        state = Player_State::TACKLE;
        ball.consumePass();
    }
}

void Player_Script::changeDirection() {
    if (clips().isPlaying(clip::turn)) {
        return;
    }
    if (shape_) {
        shape_->setEnabled(true);
    }
    shapeOff_ = false;
    steering::turn(object(), 180);
    clips().play(clip::rest);
    state = Player_State::CONTROLLING;
}

void Player_Script::tackle() {
    if (clips().isPlaying(clip::tackle)) {
        const float slowing = 1 - clips().normalizedTime(clip::tackle);
        steering::move(object(), object().forward() * (clock().delta() * slowing * tackleSlide));
        return;
    }
    clips().play(clip::rest);
    state = Player_State::MOVE_AUTOMATIC;
}

Object* Player_Script::chooseReceiver() const {
    float best = noReceiver;
    Object* receiver = nullptr;
    for (const Ref<Object>& mate : isHome() ? players : oponents) {
        if (!mate || mate == &object()) {
            continue;
        }
        const Vec3 local = steering::local(object(), mate->position());
        const float aside = std::abs(local.x);
        const float distance = glm::length(local);
        const bool fits =
            isHome() ? aside < homeReceiverAside && distance < homeReceiverRange : aside < awayReceiverAside;
        const float score = isHome() ? aside : distance + aside;
        if (local.z > 0 && fits && score < best) {
            best = score;
            receiver = mate.get();
        }
    }
    return receiver;
}

void Player_Script::passing() {
    if (!clips().isPlaying(clip::pass)) {
        state = Player_State::MOVE_AUTOMATIC;
    }
    if (!(clips().normalizedTime(clip::pass) > passMoment && sphere->owner == &object())) {
        return;
    }
    sphere->owner = nullptr;
    Object* receiver = chooseReceiver();
    if (!receiver) {
        sphere->body().setVelocity(object().forward() * blindPass);
        return;
    }
    if (isHome()) {
        sphere->inputPlayer = receiver;
    }
    const Vec3 way = receiver->position() - object().position();
    const Vec3 d = normalized(way);
    const float strength = std::clamp(glm::length(way) * passPerUnit, passLeast, passMost);
    sphere->body().setVelocity({d.x * strength, strength / passLift, d.z * strength});
}

float Player_Script::stickLean() const {
    // Across the screen, as a share of the push, signed along the pitch's width: what he holds, else what he last
    // held with the ball at his feet, else the way his man faces across the pitch.
    const Object& view = inGame->object();
    const Vec3 screenUp = normalized(Vec3{view.forward().x, 0, view.forward().z});
    const float push = std::hypot(sphere->fHorizontal, sphere->fVertical);
    if (push > 1e-3F) {
        return sphere->fVertical / push * (screenUp.x > 0 ? 1.0F : -1.0F);
    }
    if (lean_) {
        return *lean_;
    }
    return normalized(Vec3{object().forward().x, 0, object().forward().z}).x;
}

std::optional<Vec3> Player_Script::shotAtGoal(float lean) const {
    // The shot goes where the player leans across the screen: towards the goal on its own it goes at the middle,
    // with the stick pushed to a side inside the post on that side, a diagonal on the keys right into the corner.
    // How far his man stands off the middle, or how the camera is turned, does not move it.
    if (!goalPosition || !inGame) {
        return std::nullopt;
    }
    const Vec3 from = sphere->object().position();
    const Vec3 goal = goalPosition->position();
    const Vec3 toGoal = normalized(Vec3{goal.x - from.x, 0, goal.z - from.z});
    const Vec3 facing = normalized(Vec3{object().forward().x, 0, object().forward().z});
    // The stick held across the screen turns him across the pitch: he still shoots at the goal, into the corner he
    // leans to, unless it turned him back towards his own half.
    const float facesGoal = glm::dot(toGoal, facing);
    const bool across = std::abs(lean) >= leanIgnored && facesGoal > turnedBack;
    if ((facesGoal < aimedAtGoal && !across) || glm::length(goal - from) > aimingRange) {
        return std::nullopt;
    }
    const float share = std::clamp((std::abs(lean) - leanIgnored) / (leanToCorner - leanIgnored), 0.0F, 1.0F);
    const float at = goal.x + (lean > 0 ? share : -share) * aimInside;
    return normalized(Vec3{at - from.x, 0, goal.z - from.z});
}

std::optional<Vec3> Player_Script::shotAim() const {
    const std::optional<Vec3> way = shotAtGoal(stickLean());
    if (!way || std::abs(way->z) < 1e-3F) {
        return std::nullopt;
    }
    const Vec3 from = sphere->object().position();
    const float along = goalPosition->position().z - from.z;
    return Vec3{from.x + way->x * along / way->z, 0, goalPosition->position().z};
}

std::optional<Vec3> Player_Script::awayShotWay() const {
    // A footballer shoots at a point of the goal, not along his run: at the middle, inside a post or into the corner,
    // to either side, each in turn.
    if (!goalPosition) {
        return std::nullopt;
    }
    const Vec3 from = sphere->object().position();
    const Vec3 goal = goalPosition->position();
    // Through on the keeper with nobody to block it he picks his spot; among men, he mostly gets it away at goal.
    const bool clear = std::ranges::none_of(players, [&](const Ref<Object>& man) {
        if (!man) {
            return false;
        }
        const Vec3 way{goal.x - from.x, 0, goal.z - from.z};
        const Vec3 off{man->position().x - from.x, 0, man->position().z - from.z};
        const float along = std::clamp(glm::dot(off, way) / glm::dot(way, way), 0.0F, 1.0F);
        return glm::length(off - way * along) < blockNear;
    });
    const float pick = random().real(0, 1);
    const float aside = pick < (clear ? clearAtMiddle : awayAtMiddle) ? random().real(0, middleWide)
                        : pick < (clear ? clearInside : awayInside)   ? random().real(insideLeast, insideMost)
                                                                      : random().real(insideMost, awayWidest);
    const float at = goal.x + (random().chance(0.5F) ? aside : -aside);
    return normalized(Vec3{at - from.x, 0, goal.z - from.z});
}

float Player_Script::awayShotLift(Vec3 forward) const {
    // A footballer keeps most of his shots under the bar: the lift brings the ball to the goal line at a height
    // drawn from the grass to just under the bar, and now and then a little over it.
    if (!goalPosition || std::abs(forward.z) < 1e-3F) {
        return random().real(awayShotLiftLeast, awayShotLiftMost);
    }
    const Vec3 from = sphere->object().position();
    const float flight = std::abs((goalPosition->position().z - from.z) / forward.z) / shotSpeed;
    const float height =
        random().chance(overTheBar) ? random().real(overLeast, overMost) : random().real(underLeast, underMost);
    const float fall = -scene().physics().gravity().y;
    return std::clamp((height - from.y) / flight + fall * flight / 2, 0.0F, awayShotLiftMost);
}

void Player_Script::shooting() {
    if (!clips().isPlaying(clip::shoot)) {
        state = Player_State::MOVE_AUTOMATIC;
    }
    if (!(clips().normalizedTime(clip::shoot) > shotMoment && sphere->owner == &object())) {
        return;
    }
    state = Player_State::MOVE_AUTOMATIC;
    sphere->owner = nullptr;
    const Vec3 forward = object().forward();
    if (isHome()) {
        const Vec3 way = shotAtGoal(aimLean_.value_or(stickLean())).value_or(forward);
        aimLean_.reset();
        sphere->body().setVelocity({way.x * shotSpeed, userShotLift, way.z * shotSpeed});
        barPosition = 0;
        // A shot at the goal struck across his run leaves beside him: running on, he must not knock it off its way.
        if (shape_) {
            shape_->setEnabled(false);
            shapeOff_ = true;
            kickLeaving_ = kickLeavingMost;
        }
    } else {
        const Vec3 way = awayShotWay().value_or(forward);
        sphere->body().setVelocity({way.x * shotSpeed, awayShotLift(way), way.z * shotSpeed});
    }
}

void ShotAimMark::onLateUpdate() {
    if (!ring) {
        return;
    }
    const Object* man = sphere ? sphere->inputPlayer.get() : nullptr;
    const bool winding = man && sphere->owner == man && sphere->timeShootButtonPressed > 0 && sphere->inGame &&
                         sphere->inGame->state == InGameState::PLAYING;
    const std::optional<Vec3> aim = winding ? man->get<Player_Script>().shotAim() : std::nullopt;
    ring->setShown(aim.has_value());
    if (aim) {
        ring->setPosition(*aim + Vec3{0, aimHeight, 0});
        // Turned to the view, so that it reads as a ring from the side of the pitch.
        const Vec3 view = sphere->inGame->object().position() - ring->position();
        if (glm::length(Vec3{view.x, 0, view.z}) > 1e-3F) {
            ring->setRotation(lookRotation(Vec3{view.x, 0, view.z}));
        }
    }
}

void Player_Script::Case_Oponent_Attack() {
    actualVelocityPlayer = object().forward() * (dribbleSpin * clock().delta());
    clips().play(clip::runningBall);
    if (goalPosition) {
        steer(goalPosition->position(), 10, false);
    }
    run(dribbleSpeed);
    timeToPass -= clock().delta();
    if (timeToPass < 0 && NoOneInFront(oponents)) {
        timeToPass = random().real(passWaitLeast, passWaitMost);
        state = Player_State::PASSING;
        clips().play(clip::pass);
        timeToBeSelectable = awayKickUnselectable;
        temporallyUnselectable = true;
    }
    if (goalPosition) {
        const Vec3 local = steering::local(object(), goalPosition->position());
        // Pressed, he shoots from where he can; left alone, he runs on nearer first.
        const bool pressed = std::ranges::any_of(players, [this](const Ref<Object>& man) {
            return man && glm::length(man->position() - object().position()) < pressedNear;
        });
        const float range = pressed ? shootingRange : aloneRange;
        if (glm::length(goalPosition->position() - object().position()) < range && local.z > 0) {
            state = Player_State::SHOOTING;
            clips().play(clip::shoot);
            timeToBeSelectable = awayKickUnselectable;
            temporallyUnselectable = true;
        }
    }
}

} // namespace chaman
