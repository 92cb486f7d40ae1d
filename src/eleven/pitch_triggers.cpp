#include "eleven/pitch_triggers.h"

#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/player_script.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace chaman {
namespace {

constexpr float turnedBackFor = 0.5F;
constexpr float bulgeSoftening = 0.1F;
constexpr float keptBehind = 0.6F; // of the line: the whole ball inside the goal's trigger
constexpr float nearTheLine = 3;   // a ball farther out than this has been carried off, not knocked out

Sphere* onlySphere(Scene& scene) {
    Object* ball = scene.findByTag(eleven_tag::ball);
    return ball ? ball->find<Sphere>() : nullptr;
}

/// An outfield player without the ball who runs out of the pitch is sent back to his place: in play, and while a
/// restart waits too, so that nobody stands off the pitch to be thrown to. Only a restart's taker may be there.
void turnBack(Object& entering, const Sphere* sphere) {
    const bool outfield = entering.hasTag(eleven_tag::homePlayer) || entering.hasTag(eleven_tag::awayPlayer);
    if (!outfield || (sphere && sphere->owner == &entering)) {
        return;
    }
    auto& player = entering.get<Player_Script>();
    if (player.state == Player_State::THROW_IN || player.state == Player_State::CORNER_KICK) {
        return;
    }
    player.temporallyUnselectable = true;
    player.timeToBeSelectable = turnedBackFor;
    player.state = Player_State::GO_ORIGIN;
}

/// Turns back whoever crossed the line. The ball crossing it in open play is freed and the referee's hold-off
/// begins; that referee is returned, and null for anything else.
InGameState_Script* ballWentOut(Scene& scene, Collider& other, Sphere* sphere) {
    InGameState_Script* referee = refereeOf(scene);
    if (!referee) {
        return nullptr;
    }
    Object& entering = other.object();
    turnBack(entering, sphere);
    if (!entering.hasTag(eleven_tag::ball) || referee->state != InGameState::PLAYING || referee->ballHeld()) {
        return nullptr;
    }
    if (sphere) {
        sphere->owner = nullptr;
    }
    referee->timeToChangeState = InGameState_Script::holdOff;
    return referee;
}

/// A ball leaving the line's zone while the whistle's hold-off runs is stopped on the zone's edge, out of play.
void keepOut(Scene& scene, Collider& zoneCollider, Collider& other, Sphere* sphere) {
    const InGameState_Script* referee = refereeOf(scene);
    if (!sphere || !referee || !other.object().hasTag(eleven_tag::ball) || referee->timeToChangeState < 0) {
        return;
    }
    if (referee->state != InGameState::THROW_IN && referee->state != InGameState::CORNER) {
        return;
    }
    const Bounds zone = zoneCollider.bounds();
    const Vec3 at = other.object().position();
    const float inset = Sphere::radius;
    sphere->object().setPosition({std::clamp(at.x, zone.min.x + inset, zone.max.x - inset), at.y,
                                  std::clamp(at.z, zone.min.z + inset, zone.max.z - inset)});
    sphere->body().setVelocity(Vec3{0});
    sphere->body().setAngularVelocity(Vec3{0});
}

} // namespace

InGameState_Script* refereeOf(Scene& scene) {
    Object* camera = scene.findByTag(eleven_tag::referee);
    return camera ? camera->find<InGameState_Script>() : nullptr;
}

void Goal_Script::onCreate() {
    sphere = onlySphere(scene());
    if (red) {
        arrayOriginalVertices.clear();
        for (const Vertex& vertex : red->geometry().vertices) {
            arrayOriginalVertices.push_back(vertex.position);
        }
    }
}

bool Goal_Script::inMouth(Vec3 ball) const {
    if (!goalLine) {
        return true;
    }
    const Vec3 from = goalLine->position();
    const Vec3 off = ball - from;
    const float behind = from.z > 0 ? off.z : -off.z;
    return behind > Sphere::radius && std::abs(off.x) < mouth.x && off.y < mouth.y;
}

void Goal_Script::onTriggerEnter(Collider& other) {
    consider(other.object());
}

void Goal_Script::onTriggerExit(Collider& other) {
    if (other.object().hasTag(eleven_tag::ball)) {
        counted_ = false;
    }
}

void Goal_Script::consider(Object& ball) {
    InGameState_Script* referee = refereeOf(scene());
    // A ball out of play, or in a keeper's hands, is no goal whatever it passes through. One that has not yet wholly
    // crossed the line is looked at again in the next step.
    if (counted_ || !ball.hasTag(eleven_tag::ball) || !inMouth(ball.position()) ||
        (referee && (!referee->ballInPlay() || referee->ballHeld()))) {
        return;
    }
    counted_ = true;
    if (sphere) {
        sphere->owner = nullptr;
    }
    if (goalKeeper) {
        if (auto* keeper = goalKeeper->find<GoalKeeper_Script>()) {
            keeper->state = GoalKeeper_State::GOAL_KICK;
            keeper->clips().queue(clip::rest);
        }
        InGameState_Script* scorer = ingame ? ingame.get() : referee;
        if (scorer && scorer->state != InGameState::GOAL) {
            score(*scorer);
        }
    }
    if (referee) {
        referee->timeToChangeState = InGameState_Script::holdOff;
        referee->state = InGameState::GOAL;
    }
    holding_ = true;
    bulge();
}

void Goal_Script::score(InGameState_Script& scorer) {
    if (goalKeeper->hasTag(eleven_tag::awayKeeper)) {
        ++scorer.score_local;
        scorer.scoredbylocal = true;
        scorer.scoredbyvisiting = false;
    } else if (goalKeeper->hasTag(eleven_tag::homeKeeper)) {
        ++scorer.score_visiting;
        scorer.scoredbylocal = false;
        scorer.scoredbyvisiting = true;
    }
}

void Goal_Script::onUpdate() {
    const InGameState_Script* referee = refereeOf(scene());
    if (!holding_ || !referee || referee->state != InGameState::GOAL || !sphere) {
        holding_ = false;
        return;
    }
    // The net takes the ball's pace, so that it drops inside and does not roll back out over the line; whatever
    // knocks it towards the pitch, it stays behind the line until the referee takes it out for the kick-off.
    Body& body = sphere->body();
    Vec3 v = body.velocity();
    v = {v.x * netHold, v.y, v.z * netHold};
    if (goalLine) {
        const float line = goalLine->position().z;
        const float inwards = line > 0 ? 1.0F : -1.0F;
        Vec3 at = sphere->object().position();
        const float behind = (at.z - line) * inwards;
        if (behind < -nearTheLine) {
            holding_ = false; // the referee has taken it out for the kick-off
            return;
        }
        if (behind < keptBehind) {
            at.z = line + inwards * keptBehind;
            sphere->object().setPosition(at);
        }
        v.z = v.z * inwards < 0 ? 0 : v.z;
    }
    body.setVelocity(v);
}

void Goal_Script::onTriggerStay(Collider& other) {
    if (other.object().hasTag(eleven_tag::ball)) {
        consider(other.object());
        bulge();
    }
}

void Goal_Script::bulge() {
    if (!red || !sphere || arrayOriginalVertices.empty()) {
        return;
    }
    const Object& place = net ? *net : object();
    const Vec3 ball = sphere->object().position();
    const Vec3 ballHere = place.toLocal(ball);
    Geometry& geometry = red->edit();
    const std::size_t count = std::min(geometry.vertices.size(), arrayOriginalVertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 original = arrayOriginalVertices[i];
        const float distance = glm::length(ball - place.toWorld(original));
        Vec3 shaped = original;
        if (distance < bulgeReach) {
            const Vec3 offset = ballHere - original;
            if (glm::dot(offset, geometry.vertices[i].normal) > 0) {
                shaped = original + offset / (distance + bulgeSoftening);
            }
        }
        geometry.vertices[i].position = shaped;
    }
}

void Corner_Script::onCreate() {
    sphere = onlySphere(scene());
}

void Corner_Script::onTriggerEnter(Collider& other) {
    crossed(other);
}

void Corner_Script::onTriggerStay(Collider& other) {
    if (other.object().hasTag(eleven_tag::ball)) {
        crossed(other);
    }
}

void Corner_Script::onTriggerExit(Collider& other) {
    if (auto* zone = object().find<Collider>()) {
        keepOut(scene(), *zone, other, sphere.get());
    }
}

void Corner_Script::crossed(Collider& other) {
    InGameState_Script* referee = ballWentOut(scene(), other, sphere.get());
    if (!referee) {
        return;
    }
    referee->areaCorner = area;
    referee->goal_kick = point_goalkick;
    referee->goalKeeper = goalKeeper;
    referee->cornerTrigger = object();
    const Vec3 ball = other.object().position();
    const bool down = !upPosition || (downPosition && glm::length(ball - downPosition->position()) <=
                                                          glm::length(ball - upPosition->position()));
    referee->cornerSource = down ? downPosition : upPosition;
    referee->state = InGameState::CORNER;
}

void Banda_Script::onCreate() {
    sphere = onlySphere(scene());
}

void Banda_Script::onTriggerEnter(Collider& other) {
    crossed(other);
}

void Banda_Script::onTriggerStay(Collider& other) {
    if (other.object().hasTag(eleven_tag::ball)) {
        crossed(other);
    }
}

void Banda_Script::onTriggerExit(Collider& other) {
    if (auto* zone = object().find<Collider>()) {
        keepOut(scene(), *zone, other, sphere.get());
    }
}

void Banda_Script::crossed(Collider& other) {
    InGameState_Script* referee = ballWentOut(scene(), other, sphere.get());
    if (!referee) {
        return;
    }
    referee->state = InGameState::THROW_IN;
    // Where it crossed, on the edge of the line nearest the pitch, so that the throw is taken from the line.
    const Vec3 ball = other.object().position();
    const auto* zone = object().find<Collider>();
    if (!zone) {
        referee->positionSide = ball;
        return;
    }
    const Bounds edge = zone->bounds();
    const float line = std::abs(edge.min.x) < std::abs(edge.max.x) ? edge.min.x : edge.max.x;
    referee->positionSide = {line, ball.y, std::clamp(ball.z, edge.min.z, edge.max.z)};
}

namespace {

GoalKeeper_Script* keeperOf(Collider& other) {
    Object& figure = other.object();
    const bool keeper = figure.hasTag(eleven_tag::homeKeeper) || figure.hasTag(eleven_tag::awayKeeper);
    return keeper ? figure.find<GoalKeeper_Script>() : nullptr;
}

} // namespace

void Area_Script::onTriggerEnter(Collider& other) {
    if (auto* keeper = keeperOf(other)) {
        keeper->inArea = true;
    }
}

void Area_Script::onTriggerExit(Collider& other) {
    if (auto* keeper = keeperOf(other)) {
        keeper->inArea = false;
        keeper->state = GoalKeeper_State::GO_ORIGIN;
    }
}

} // namespace chaman
