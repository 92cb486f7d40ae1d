#include "eleven/goalkeeper_script.h"

#include "eleven/clips.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/sphere.h"
#include "eleven/steering.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <array>

namespace chaman {
namespace {

constexpr float diveGlide = 0.45F;
constexpr float highDive = 7;
constexpr float lowDive = 4;
constexpr float holdLeast = 2;
constexpr float holdMost = 5;
const Vec3 throwForce{5000, 1300, 0}; // forward share, upward
constexpr float arrived = 1;
constexpr float offHisSpot = 1.5F;         // farther than he stops from it when he walks back
constexpr float degreesPerRadianHere = 57; // not quite 180/pi: the angle test below is tuned to it
constexpr float diveAngleLeast = 90;
constexpr float diveAngleMost = 270;
constexpr float diveSpeed = 5;
// He reads a shot that will reach him within this time: sooner than a ball crossing the box, so that a keeper can
// get across to one struck from the edge of it.
constexpr float readAhead = 0.45F;
// A shot he sees coming sooner than that, he steps across to on his feet first, so a long shot gives him time to get
// near where it will pass, and one struck from close in does not.
constexpr float setAhead = 1.4F;
constexpr float setStep = 2.0F;      // his side-step, slower than his run: a shot in the corner from the area beats him
constexpr float setAside = 1.0F;     // of his spot: a stride off the middle, and his dive does the rest
constexpr float postsAside = 3.66F;  // of his spot
constexpr float zoneAhead = 1.5F;    // a ball in a zone beside him is his to read, however slow
constexpr float cutOffBehind = 1.5F; // of his spot: about the goal line
constexpr float cutOffHeight = 0.5F; // a ball on the grass, or nearly
constexpr float cutOffAhead = 1.5F;
constexpr float cutOffStep = 0.05F;
constexpr float rollerSpeed = 16; // slower than a shot: a keeper runs to meet it
constexpr float shotSpeed = 8;
constexpr float bodyHalf = 0.45F; // a ball this near his middle meets him where he stands
constexpr float standingReach = 1.6F;
constexpr float lowDiveUnder = 0.8F;
constexpr float highReach = 2.7F; // his hands at the top of a leap
constexpr float sideReach = 3.4F; // he tries for a ball as far across as this
constexpr float glideMost = 1.3F; // how far across he flies, on the whole; his body and arms reach the rest
// How far across a dive takes him is drawn for each dive: a ball at the edge of his reach he gets to on some dives
// and not on others, so the nearer to a post a shot is placed, the likelier it goes in, with no sudden edge.
constexpr float springLeast = 0.3F;
constexpr float springMost = 1.9F;
// He sees a shot a moment after it is struck, a moment drawn for each shot: a hard one from close in may be past him
// before he is off the ground, and one from far he has time to read.
constexpr float reactLeast = 0.02F;
constexpr float reactMost = 0.15F;
// A shot he has watched come for a while he meets set, and flies farther for: a long shot placed inside a post he
// reaches, and one in the corner now and then beats him.
constexpr float setReach = 2.0F; // farther across for each second he has watched it
constexpr float setLongest = 0.28F;
constexpr float sameShot = 0.98F;   // the cosine between two ways of the ball: turned more than that, it is a new shot
constexpr float lyingCentre = 0.9F; // of his capsule laid along his arms
constexpr float lowCentre = 0.45F;
constexpr float leapMost = 1.3F;
constexpr float misjudged = 0.4F;
constexpr float leapRise = 0.3F; // of the dive's clip: he is up by then, and stays up until the fall
constexpr float leapFall = 0.55F;
constexpr float leapDown = 0.85F;
// He puts the ball back into play to a team-mate whose way is clear of every man, the nearest first, and with none
// clear along the way he faces.
constexpr float throwFarthest = 35;
constexpr float laneHalf = 1.5F;       // a man this near the ball's way would be in it
constexpr float throwLane = 12;        // where the throw comes down
constexpr float throwAsideMost = 0.5F; // the cosine of the widest turn off the middle of the pitch he makes
constexpr float throwTurn = 10;        // degrees between the ways he looks along
constexpr int throwTurns = 6;
constexpr float waitForRoom = 0.5F; // with no way clear he holds on a little longer, up to holdMost in all

constexpr std::array clipsAtSpeedOne{clip::running, clip::diveRightHigh, clip::diveLeftHigh, clip::diveRightLow,
                                     clip::diveLeftLow};

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

bool holding(GoalKeeper_State state) {
    return state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL ||
           state == GoalKeeper_State::PASS_HAND;
}

} // namespace

ClipPlayer& GoalKeeper_Script::clips() const {
    return clips_ ? *clips_ : object().get<ClipPlayer>();
}

bool GoalKeeper_Script::holds() const {
    // Through his throw, until the ball leaves his hand.
    return holding(state) && (state != GoalKeeper_State::PASS_HAND || !sphere || sphere->body().kinematic());
}

void GoalKeeper_Script::letGo() {
    state = GoalKeeper_State::GO_ORIGIN;
    held_ = false;
    if (sphere) {
        sphere->body().setKinematic(false);
    }
}

InGameState_Script* GoalKeeper_Script::referee() const {
    return refereeOf(scene());
}

void GoalKeeper_Script::setCapsuleAxis(int axis) {
    if (axis == capsuleAxis_ || !capsuleCollider) {
        return;
    }
    if (capsuleAxis_ == 1) {
        standingCentre_ = capsuleCollider->settings().centre;
    }
    capsuleAxis_ = axis;
    auto shape = std::get<CapsuleShape>(capsuleCollider->settings().shape);
    shape.along = axis == 0 ? CapsuleShape::Axis::x : CapsuleShape::Axis::y;
    capsuleCollider->setShape(shape);
    if (axis == 1) {
        capsuleCollider->setCentre(standingCentre_);
    }
}

std::optional<Vec3> GoalKeeper_Script::shotAtHim(float within) const {
    if (!sphere || sphere->owner) {
        return std::nullopt;
    }
    const Body& ball = sphere->body();
    const Vec3 v = ball.velocity();
    const Vec3 at = sphere->object().position();
    const Vec3 me = object().position();
    const Vec3 flat{v.x, 0, v.z};
    const bool towardsHisGoal = v.z * initial_Position.z > 0;
    if (ball.kinematic() || glm::length(v) < shotSpeed || !towardsHisGoal || glm::dot(flat, flat) < 1e-6F) {
        return std::nullopt;
    }
    // Where the ball crosses his line, for a shot from before him; where its path comes nearest him, in front of
    // him or behind, for one that crosses his line out of his reach: a ball struck or rolled across the goalmouth.
    const Vec3 facing = normalized(-flat);
    const Vec3 right = glm::cross(axis::up, facing);
    const float fall = scene().physics().gravity().y;
    const auto across = [&](float t) {
        const Vec3 passes = at + v * t + Vec3{0, 0.5F * fall * t * t, 0};
        return Vec3{glm::dot(passes - me, right), passes.y - me.y, 0};
    };
    float t = glm::dot(Vec3{me.x - at.x, 0, me.z - at.z}, flat) / glm::dot(flat, flat);
    if (std::abs(v.z) > 1e-3F) {
        const float onHisLine = (me.z - at.z) / v.z;
        t = onHisLine > 0 && std::abs(across(onHisLine).x) <= sideReach ? onHisLine : t;
    }
    if (t <= 0 || t > within) {
        return std::nullopt;
    }
    return across(t);
}

void GoalKeeper_Script::readShot() {
    InGameState_Script* ref = referee();
    if (!ref || ref->state != InGameState::PLAYING) {
        return;
    }
    if (!seesShot()) {
        return;
    }
    const std::optional<Vec3> passes = shotAtHim(readAhead);
    if (!passes) {
        return stepAcross();
    }
    const Vec3 p = *passes;
    const bool inTheWay = std::abs(p.x) < bodyHalf && p.y < standingReach;
    // A ball that will go in he flings himself at, however far across: he does not stand and watch it.
    const Vec3 v = sphere->body().velocity();
    const Vec3 right = glm::cross(axis::up, normalized(Vec3{-v.x, 0, -v.z}));
    const bool onTarget = std::abs(object().position().x + right.x * p.x - initial_Position.x) < postsAside;
    if (inTheWay || p.y > highReach || (std::abs(p.x) > sideReach && !onTarget)) {
        return;
    }
    if (rollsAcross() && glm::length(sphere->body().velocity()) < rollerSpeed && cutOff()) {
        return; // he gets there on his feet, and stays on them
    }
    diveAt(p);
}

bool GoalKeeper_Script::seesShot() {
    const std::optional<Vec3> coming = shotAtHim(setAhead);
    if (!coming) {
        shotSeen_.reset();
        watched_ = 0;
        return true;
    }
    const Vec3 v = sphere->body().velocity();
    const Vec3 way = normalized(Vec3{v.x, 0, v.z});
    if (!shotSeen_ || glm::dot(way, *shotSeen_) < sameShot) {
        shotSeen_ = way;
        reaction_ = random().real(reactLeast, reactMost);
        watched_ = 0;
    }
    return reaction_ <= 0;
}

void GoalKeeper_Script::stepAcross() {
    const std::optional<Vec3> passes = shotAtHim(setAhead);
    if (!passes || std::abs(passes->x) < bodyHalf || std::abs(passes->x) > sideReach + glideMost) {
        return;
    }
    // Along the line the shot crosses, towards where it will pass, and no farther than the posts.
    const Vec3 v = sphere->body().velocity();
    const Vec3 right = glm::cross(axis::up, normalized(Vec3{-v.x, 0, -v.z}));
    const float step = std::min(std::abs(passes->x) - bodyHalf, setStep * clock().delta());
    Vec3 to = object().position() + right * (passes->x > 0 ? step : -step);
    to.x = std::clamp(to.x, initial_Position.x - setAside, initial_Position.x + setAside);
    object().setPosition(to);
}

void GoalKeeper_Script::diveAt(Vec3 p) {
    const Vec3 v = sphere->body().velocity();
    steering::faceFlat(object(), object().position() - Vec3{v.x, 0, v.z});
    const bool low = p.y < lowDiveUnder;
    const bool left = p.x < 0;
    state = left ? (low ? GoalKeeper_State::JUMP_LEFT_DOWN : GoalKeeper_State::JUMP_LEFT)
                 : (low ? GoalKeeper_State::JUMP_RIGHT_DOWN : GoalKeeper_State::JUMP_RIGHT);
    clips().play(left ? (low ? clip::diveLeftLow : clip::diveLeftHigh)
                      : (low ? clip::diveRightLow : clip::diveRightHigh));
    // He reads the flight well, not perfectly: the farther across, the more the guess can cost him.
    startDive(Vec3{p.x + random().real(-misjudged, misjudged) * std::abs(p.x), p.y, 0});
}

void GoalKeeper_Script::startDive(Vec3 to) {
    diveTo_ = to;
    diveFrom_ = object().position();
    spring_ = random().real(springLeast, springMost) + setReach * std::min(watched_, setLongest);
}

void GoalKeeper_Script::landIfDiveBrokenOff() {
    // Whoever took him out of a dive (the area, a goal, the referee) must not leave him lying in the air.
    if (!diveTo_ || state >= GoalKeeper_State::JUMP_LEFT) {
        return;
    }
    diveTo_.reset();
    setCapsuleAxis(1);
    object().setPosition({object().position().x, diveFrom_.y, object().position().z});
}

void GoalKeeper_Script::onCreate() {
    clips_ = &object().get<ClipPlayer>();
    initial_Position = object().position();
    state = GoalKeeper_State::RESTING;
    for (const std::string_view name : clipsAtSpeedOne) {
        clips().setSpeed(name, 1);
    }
}

void GoalKeeper_Script::onStart() {
    if (!capsuleCollider) {
        capsuleCollider = object().find<Collider>();
    }
}

void GoalKeeper_Script::letGoIfHoldEnded() {
    // Whoever took him out of his hold (the area, a goal, the break) must not leave the ball stuck in the air.
    // A goal kick places the ball itself.
    if (held_ && !holds() && state != GoalKeeper_State::GOAL_KICK && sphere) {
        sphere->body().setKinematic(false);
    }
    held_ = holds();
}

void GoalKeeper_Script::onUpdate() {
    watched_ += shotSeen_ && reaction_ <= 0 ? clock().delta() : 0;
    reaction_ = std::max(0.0F, reaction_ - clock().delta());
    letGoIfHoldEnded();
    landIfDiveBrokenOff();
    if (state == GoalKeeper_State::RESTING || state == GoalKeeper_State::GO_ORIGIN ||
        state == GoalKeeper_State::STOLE_BALL) {
        readShot();
    }
    switch (state) {
    case GoalKeeper_State::RESTING:
        return resting();
    case GoalKeeper_State::GO_ORIGIN:
        return goOrigin();
    case GoalKeeper_State::STOLE_BALL:
        return stoleBall();
    case GoalKeeper_State::GET_BALL_DOWN:
        return getBallDown();
    case GoalKeeper_State::UP_WITH_BALL:
        return upWithBall();
    case GoalKeeper_State::PASS_HAND:
        return passHand();
    case GoalKeeper_State::GOAL_KICK:
        return;
    case GoalKeeper_State::JUMP_LEFT:
        return dive(highDive, -1);
    case GoalKeeper_State::JUMP_RIGHT:
        return dive(highDive, 1);
    case GoalKeeper_State::JUMP_LEFT_DOWN:
        return dive(lowDive, -1);
    case GoalKeeper_State::JUMP_RIGHT_DOWN:
        return dive(lowDive, 1);
    }
}

void GoalKeeper_Script::steerAndRun(Vec3 target) {
    const Vec3 there = steering::local(object(), target);
    if (there.z < 0 && glm::length(Vec3{there.x, 0, there.z}) > arrived) {
        // A point behind him: he turns about where he stands first, rather than run on away from it.
        steering::turn(object(), there.x < 0 ? -maxTurn : maxTurn);
        return;
    }
    steering::turn(object(), maxTurn * steering::value(object(), target, false));
    steering::move(object(), object().forward() * (runSpeed * clock().delta()));
}

void GoalKeeper_Script::resting() {
    setCapsuleAxis(1);
    if (!clips().isPlaying(clip::keeperRest)) {
        clips().play(clip::keeperRest);
    }
    const Vec3 ball = sphere->object().position();
    steering::faceFlat(object(), ball);
    // He rushes out only at a ball in play: not at the one in his net while a goal is shown.
    const InGameState_Script* ref = referee();
    const bool inPlay = !ref || ref->state == InGameState::PLAYING;
    if (inPlay && glm::length(object().position() - ball) < rushDistance) {
        state = GoalKeeper_State::STOLE_BALL;
        return;
    }
    // Not going for the ball, he goes back to his line rather than stand wherever the last play left him; but not
    // while a shot he has stepped across to is still on its way.
    const Vec3 off = object().position() - initial_Position;
    if (glm::length(Vec3{off.x, 0, off.z}) > offHisSpot && !shotAtHim(setAhead)) {
        state = GoalKeeper_State::GO_ORIGIN;
    }
}

void GoalKeeper_Script::goOrigin() {
    clips().play(clip::running);
    const float distance = glm::length(steering::local(object(), initial_Position));
    steerAndRun(initial_Position);
    if (distance < arrived) {
        state = GoalKeeper_State::RESTING;
    }
}

std::optional<Vec3> GoalKeeper_Script::cutOff() const {
    const Body& ball = sphere->body();
    const Vec3 at = sphere->object().position();
    const Vec3 flat{ball.velocity().x, 0, ball.velocity().z};
    if (sphere->owner || ball.kinematic() || at.y > cutOffHeight || glm::length(flat) < 1) {
        return std::nullopt;
    }
    // The first point of the ball's roll that he can be at as soon as it is.
    const Vec3 me{object().position().x, at.y, object().position().z};
    for (float t = cutOffStep; t <= cutOffAhead; t += cutOffStep) {
        const Vec3 there = at + flat * t;
        if (std::abs(there.z) > std::abs(initial_Position.z) + cutOffBehind) {
            return std::nullopt; // over his line before he can get there
        }
        if (glm::length(there - me) <= runSpeed * t) {
            return there;
        }
    }
    return std::nullopt;
}

bool GoalKeeper_Script::rollsAcross() const {
    const Vec3 v = sphere->body().velocity();
    return std::abs(v.x) > std::abs(v.z);
}

void GoalKeeper_Script::stoleBall() {
    clips().play(clip::running);
    // A rolling ball is met on its way, not chased from behind.
    const std::optional<Vec3> meet = rollsAcross() ? cutOff() : std::nullopt;
    steerAndRun(meet.value_or(sphere->object().position()));
}

void GoalKeeper_Script::ballToHand() const {
    if (hand_bone) {
        sphere->object().setPosition(hand_bone->position());
        sphere->object().setRotation(hand_bone->rotation());
    }
}

void GoalKeeper_Script::getBallDown() {
    ballToHand();
    if (!clips().isPlaying(clip::keeperTakeLow)) {
        clips().play(clip::keeperCatch);
        state = GoalKeeper_State::UP_WITH_BALL;
    }
}

void GoalKeeper_Script::upWithBall() {
    if (clips().isPlaying(clip::keeperCatch)) {
        ballToHand();
        if (centro_campo) {
            object().lookAt(centro_campo->position());
        }
        return;
    }
    sphere->body().setKinematic(true);
    ballToHand();
    timeToSacar -= clock().delta();
    if (timeToSacar < 0) {
        const std::optional<Vec3> way = clearWay();
        if (!way && waited_ < holdMost) {
            timeToSacar = waitForRoom;
            waited_ += waitForRoom;
            return;
        }
        waited_ = 0;
        timeToSacar = random().real(holdLeast, holdMost);
        if (way) {
            steering::faceFlat(object(), object().position() + *way);
        }
        clips().play(clip::keeperThrow);
        state = GoalKeeper_State::PASS_HAND;
    }
}

bool GoalKeeper_Script::clearAlong(Vec3 way, float length) const {
    const Vec3 me = object().position();
    const auto inTheWay = [&](const Ref<Object>& man) {
        if (!man) {
            return false;
        }
        const Vec3 off{man->position().x - me.x, 0, man->position().z - me.z};
        const float along = glm::dot(off, way);
        return along > 0 && along < length && glm::length(off - way * along) < laneHalf;
    };
    return std::ranges::none_of(sphere->players, inTheWay) && std::ranges::none_of(sphere->oponents, inTheWay);
}

std::optional<Vec3> GoalKeeper_Script::clearWay() const {
    if (!sphere || !centro_campo) {
        return std::nullopt;
    }
    const Vec3 me = object().position();
    const Vec3 middle = normalized(Vec3{centro_campo->position().x - me.x, 0, centro_campo->position().z - me.z});
    // To the nearest team-mate beyond where the throw comes down whose way is clear, else the way nearest the middle
    // of the pitch that is: a man under the ball's flight would head it back at the goal.
    std::optional<Vec3> best;
    float nearest = throwFarthest;
    const bool home = object().hasTag(eleven_tag::homeKeeper);
    for (const Ref<Object>& mate : home ? sphere->players : sphere->oponents) {
        const Vec3 way = mate ? Vec3{mate->position().x - me.x, 0, mate->position().z - me.z} : Vec3{0};
        const float distance = glm::length(way);
        if (mate && distance > throwLane && distance < nearest && glm::dot(way, middle) >= throwAsideMost * distance &&
            clearAlong(way / distance, throwLane)) {
            best = way / distance;
            nearest = distance;
        }
    }
    for (int step = 0; !best && step <= throwTurns; ++step) {
        for (const float side : {1.0F, -1.0F}) {
            const Vec3 way = rotationAbout(axis::up, side * static_cast<float>(step) * throwTurn) * middle;
            if (!best && clearAlong(way, throwLane)) {
                best = way;
            }
        }
    }
    return best;
}

void GoalKeeper_Script::passHand() {
    Body& ball = sphere->body();
    if (clips().normalizedTime(clip::keeperThrow) < releaseAt && ball.kinematic()) {
        ballToHand();
    }
    if (clips().normalizedTime(clip::keeperThrow) > releaseAt && ball.kinematic()) {
        ball.setKinematic(false);
        ball.push(object().forward() * throwForce.x + Vec3{0, throwForce.y, 0}, Push::force);
    }
    if (!clips().isPlaying(clip::keeperThrow)) {
        state = GoalKeeper_State::GO_ORIGIN;
    }
}

void GoalKeeper_Script::dive(float speed, float side) {
    const bool low = state == GoalKeeper_State::JUMP_LEFT_DOWN || state == GoalKeeper_State::JUMP_RIGHT_DOWN;
    if (capsuleAxis_ != 0) {
        setCapsuleAxis(0);
        capsuleCollider->setCentre({standingCentre_.x, low ? lowCentre : lyingCentre, standingCentre_.z});
    }
    if (!diveTo_) {
        // Thrown by a zone beside him: towards where the ball will pass him if he can read it yet, else as far as
        // he can at the height the zone watches.
        if (low && rollsAcross() && cutOff()) {
            // A ball rolling by that he can get to on his feet: he runs to meet it rather than lie down too soon.
            state = GoalKeeper_State::STOLE_BALL;
            return stoleBall();
        }
        const std::optional<Vec3> passes = shotAtHim(zoneAhead);
        if (passes) {
            const Vec3 v = sphere->body().velocity();
            steering::faceFlat(object(), object().position() - Vec3{v.x, 0, v.z});
        }
        startDive(passes.value_or(Vec3{side * sideReach, low ? lowCentre : lyingCentre, 0}));
    }
    const std::string_view clip = state == GoalKeeper_State::JUMP_LEFT        ? clip::diveLeftHigh
                                  : state == GoalKeeper_State::JUMP_RIGHT     ? clip::diveRightHigh
                                  : state == GoalKeeper_State::JUMP_LEFT_DOWN ? clip::diveLeftLow
                                                                              : clip::diveRightLow;
    const float t = clips().normalizedTime(clip);
    glide(speed, low ? 0 : std::clamp(diveTo_->y - lyingCentre, 0.0F, leapMost), t);
    if (!clips().isPlaying(clip)) {
        state = inArea ? GoalKeeper_State::STOLE_BALL : GoalKeeper_State::GO_ORIGIN;
        diveTo_.reset();
        setCapsuleAxis(1);
        object().setPosition({object().position().x, diveFrom_.y, object().position().z});
    }
}

void GoalKeeper_Script::glide(float speed, float leap, float t) {
    // Across towards where the ball will pass, as far as his flight takes him and no farther than the ball.
    const float across = glm::dot(object().position() - diveFrom_, object().right());
    const float wanted = std::clamp(diveTo_->x, -spring_, spring_);
    const float step = std::min(std::abs(wanted - across), speed * clock().delta());
    if (t < diveGlide && step > 0 && reaction_ <= 0) {
        steering::move(object(), object().right() * (wanted > across ? step : -step));
    }
    const float up = t < leapRise   ? leap * smooth(t / leapRise)
                     : t < leapFall ? leap
                     : t < leapDown ? leap * (1 - (t - leapFall) / (leapDown - leapFall))
                                    : 0;
    const Vec3 at = object().position();
    object().setPosition({at.x, diveFrom_.y + up, at.z});
}

bool GoalKeeper_Script::ballInArea(Vec3 ball) const {
    const auto* zone = area ? area->find<Collider>() : nullptr;
    if (!zone) {
        return true;
    }
    const Bounds box = zone->bounds();
    const auto within = [&box](Vec3 at, float edge) {
        return at.x >= box.min.x - edge && at.x <= box.max.x + edge && at.z >= box.min.z - edge &&
               at.z <= box.max.z + edge;
    };
    // The ball he meets counts while its edge is on the line; in his hands, turned to the pitch, it must stay in.
    Vec3 held = ball;
    if (hand_bone && centro_campo) {
        const Vec3 me = object().position();
        const Vec3 toHand = hand_bone->position() - me;
        const Vec3 toPitch = centro_campo->position() - me;
        held = me + normalized(Vec3{toPitch.x, 0, toPitch.z}) * glm::length(Vec3{toHand.x, 0, toHand.z});
    }
    return within(ball, Sphere::radius) && within(held, 0);
}

void GoalKeeper_Script::catchBall(const Contact& contact) {
    InGameState_Script* ref = referee();
    Object& ball = contact.other.object();
    if (!ref || !ball.hasTag(eleven_tag::ball)) {
        return;
    }
    if (ref->state != InGameState::PLAYING) {
        // Out of play he plays nothing, but a ball that has come to lie on his head he nods off.
        steering::nodOff(object(), ball, sphere->body());
        return;
    }
    if (holds() || state == GoalKeeper_State::GOAL_KICK) {
        return;
    }
    // A ball he pushes away in a dive is his touch too: one he turns over his line is a corner.
    ref->lastTouched = object();
    if (state >= GoalKeeper_State::JUMP_LEFT || !inArea || !ballInArea(ball.position())) {
        // Out of his area he may only kick or head it: a ball that comes to lie on his head he nods off.
        steering::nodOff(object(), ball, sphere->body());
        return;
    }
    // A low ball he gathers, and one that comes to lie on his head he reaches up for.
    if (steering::local(object(), ball.position()).y < lowBall || steering::liesOn(object(), ball, sphere->body())) {
        sphere->owner = nullptr;
        clips().play(clip::keeperTakeLow);
        state = GoalKeeper_State::GET_BALL_DOWN;
    }
}

void GoalKeeperJump::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(eleven_tag::ball) || !goalKeeper) {
        return;
    }
    Body* body = other.body();
    const Vec3 velocity = body ? body->velocity() : Vec3{0};
    GoalKeeper_Script& keeper = *goalKeeper;
    const float d = glm::dot(keeper.object().forward(), normalized(velocity));
    const float angle = std::acos(std::clamp(d, -1.0F, 1.0F)) * degreesPerRadianHere;
    const float speed = glm::length(velocity);
    if (!(angle > diveAngleLeast && angle < diveAngleMost && speed > diveSpeed && body && !body->kinematic())) {
        return;
    }
    const bool left = object().hasTag(eleven_tag::diveLeft);
    if (!left && !object().hasTag(eleven_tag::diveRight)) {
        return;
    }
    if (left) {
        keeper.state = low() ? GoalKeeper_State::JUMP_LEFT_DOWN : GoalKeeper_State::JUMP_LEFT;
        keeper.clips().play(low() ? clip::diveLeftLow : clip::diveLeftHigh);
    } else {
        keeper.state = low() ? GoalKeeper_State::JUMP_RIGHT_DOWN : GoalKeeper_State::JUMP_RIGHT;
        keeper.clips().play(low() ? clip::diveRightLow : clip::diveRightHigh);
    }
}

} // namespace chaman
