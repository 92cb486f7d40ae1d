#include "eleven/clips.h"
#include "platform/animation/clip_player.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/eleven/match_look.h"

#include <cmath>

namespace chaman {
namespace {

/// A figure this far beyond the picture's edges, as a share of its size, is not posed: it cannot be seen.
constexpr float offScreenMargin = 0.2F;

bool inView(const Object& player) {
    Scene& scene = player.scene();
    const Camera* camera = Camera::main(scene);
    if (!camera) {
        return true;
    }
    // The picture, which keeps its shape in a window of another, with bands beside it or above and below.
    const Letterbox picture = Letterbox::in(scene.game().input().screenSize());
    const Vec3 seen = camera->toScreen(player.position());
    const Vec2 at = Vec2{seen} - picture.origin;
    const Vec2 size = picture.size;
    const Vec2 margin = size * offScreenMargin;
    return seen.z > 0 && at.x > -margin.x && at.x < size.x + margin.x && at.y > -margin.y && at.y < size.y + margin.y;
}

/// However the rules turn the head bone, the figure's neck turns no further than this.
constexpr float mostHeadTurn = 70;

using Angles = ClipPose::Angles;

float ease(float t) {
    const float s = std::clamp(t, 0.0F, 1.0F);
    return s * s * (3 - 2 * s);
}

Angles stride(float phase, float reach, float lean) {
    const float swing = std::sin(phase * 2 * pi);
    return {.lean = lean,
            .armLeft = reach * swing,
            .armRight = -reach * swing,
            .legLeft = -reach * swing,
            .legRight = reach * swing};
}

Angles kick(float t, float power) {
    const float back = ease(t / 0.45F);
    const float through = ease((t - 0.45F) / 0.3F);
    return {.lean = -8 * through,
            .armLeft = 30 * through,
            .armRight = -20,
            .spread = 25,
            .legLeft = -10,
            .legRight = -45 * back * (1 - through) + power * through};
}

Angles dive(float t, float side) {
    const float out = ease(t / 0.45F);
    return {.roll = side * 80 * out,
            .drop = -0.35F * out,
            .armLeft = 170 * out,
            .armRight = 170 * out,
            .legLeft = 10,
            .legRight = -10};
}

Angles outfieldPose(std::string_view clip, float time, float t) {
    using namespace chaman::clip;
    if (clip == running || clip == runningBall || clip == starting || clip == startingBall) {
        return stride(time / 0.7F, 38, 10);
    }
    if (clip == stepBack || clip == backwards) {
        return stride(time / 0.5F, 18, -6);
    }
    if (clip == pass) {
        return kick(t, 55);
    }
    if (clip == shoot || clip == cornerKick) {
        return kick(t, 85);
    }
    if (clip == tackle) {
        const float slide = ease(t / 0.2F) * (1 - ease((t - 0.8F) / 0.2F));
        return {.lean = -55 * slide,
                .drop = -0.55F * slide,
                .armLeft = -40 * slide,
                .armRight = 60 * slide,
                .legLeft = 20 * slide,
                .legRight = 75 * slide};
    }
    if (clip == throwIn) {
        const float arms = t < 0.5F ? 175 : 175 - 110 * ease((t - 0.5F) / 0.2F);
        return {.lean = t < 0.5F ? -10.0F : 12.0F, .armLeft = arms, .armRight = arms, .legLeft = 12, .legRight = -8};
    }
    if (clip == turn) {
        return {.lean = 15 * std::sin(t * pi), .armLeft = 20, .armRight = -20, .spread = 20};
    }
    return {.spread = 6};
}

Angles keeperPose(std::string_view clip, float time, float t) {
    using namespace chaman::clip;
    if (clip == diveLeftHigh || clip == diveLeftLow) {
        return dive(t, -1);
    }
    if (clip == diveRightHigh || clip == diveRightLow) {
        return dive(t, 1);
    }
    if (clip == keeperTakeLow || clip == keeperCatch) {
        return {.lean = 25, .drop = -0.2F, .armLeft = 70, .armRight = 70, .legLeft = 25, .legRight = 25};
    }
    if (clip == keeperThrow) {
        const float arm = t < 0.65F ? -60 + 40 * t : 200 * ease((t - 0.65F) / 0.2F) - 40;
        return {.lean = t < 0.65F ? -10.0F : 15.0F, .armLeft = 20, .armRight = arm, .spread = 10, .legLeft = 15};
    }
    if (clip == keeperRest) {
        const float sway = std::sin(time * 2 * pi / 2);
        return {.lean = 12,
                .drop = -0.08F,
                .armLeft = 25,
                .armRight = 25,
                .spread = 28 + 4 * sway,
                .legLeft = 12,
                .legRight = -12};
    }
    return outfieldPose(clip, time, t);
}

/// Degrees to his left of straight ahead that the rules' head bone looks; its rest roll leaves its forward ahead.
float headTurnOf(const Object& player, const Object* bone) {
    if (!bone) {
        return 0;
    }
    const Vec3 look = glm::inverse(player.rotation()) * (bone->rotation() * axis::forward);
    if (std::abs(look.x) + std::abs(look.z) < 1e-4F) {
        return 0;
    }
    return std::clamp(glm::degrees(std::atan2(look.x, look.z)), -mostHeadTurn, mostHeadTurn);
}

void turn(const Ref<Object>& part, Vec3 degrees) {
    if (Object* found = part.get()) {
        found->setLocalRotation(euler(degrees));
    }
}

} // namespace

void ClipPose::onCreate() {
    clips_ = object().find<ClipPlayer>();
}

void ClipPose::onAnimate() {
    // A figure out of view keeps its last pose and costs nothing; it takes up its clip again as it comes back.
    if (!clips_ || !inView(object())) {
        return;
    }
    const std::string_view playing = clips_->current();
    const float time = playing.empty() ? 0 : clips_->time(playing);
    const float t = playing.empty() ? 0 : clips_->normalizedTime(playing);
    Angles a = parts_.keeper ? keeperPose(playing, time, t) : outfieldPose(playing, time, t);
    a.headTurn = headTurnOf(object(), parts_.headBone.get());
    // A figure that stands still keeps its pose at no cost.
    if (shown_ && *shown_ == a) {
        return;
    }
    shown_ = a;
    if (Object* body = parts_.body.get()) {
        body->setLocalPosition({0, a.drop / parts_.scale, 0});
        body->setLocalRotation(euler({a.lean, 0, -a.roll}));
    }
    // A swing forwards turns a hanging limb towards +z, which is a negative turn about x.
    turn(parts_.armLeft, {-a.armLeft, 0, -a.spread});
    turn(parts_.armRight, {-a.armRight, 0, a.spread});
    turn(parts_.legLeft, {-a.legLeft, 0, 0});
    turn(parts_.legRight, {-a.legRight, 0, 0});
    turn(parts_.head, {0, a.headTurn, 0});
}

} // namespace chaman
