#include "art/figure_animator.h"

#include "platform/physics/body.h"
#include "platform/scene/clock.h"

#include <cmath>

namespace chaman::art {

namespace {
/// A kick shows whole even when "Shoot" is set for a single step, and holds its follow-through a moment.
constexpr float kickHold = 0.12F;
constexpr float slowestRun = 0.5F;
constexpr float fastestRun = 1.4F;
/// A body that moves this fast runs, whatever the booleans say: a mascot has none.
constexpr float driftSpeed = 1.2F;
} // namespace

void FigureAnimator::hold(std::optional<PoseKind> pose) {
    held_ = pose;
}

PoseKind FigureAnimator::choose(PoseParams& params) {
    if (held_) {
        return *held_;
    }
    // Each press kicks once, played whole; a "Shoot" that stays set, as the computer's does while the ball is at
    // its feet, kicks again as soon as the last kick is over.
    if (getBool("Shoot") && kickTime_ < 0) {
        kickTime_ = 0;
    }
    if (kickTime_ >= 0) {
        return PoseKind::kick;
    }
    if (getBool("Jump")) {
        return PoseKind::cheer;
    }
    const Body* body = parts_.body.get();
    const Vec3 velocity = body != nullptr ? body->velocity() : Vec3{0};
    if (body != nullptr && std::abs(velocity.y) > airborneSpeed) {
        return PoseKind::jump;
    }
    const bool drifting = body != nullptr && std::abs(velocity.x) > driftSpeed;
    if (getBool("ForwardRun") || getBool("BackRun") || drifting) {
        if (body != nullptr) {
            params.speed = glm::clamp(std::abs(velocity.x) / fullRunSpeed * fastestRun, slowestRun, fastestRun);
            params.direction = velocity.x * parts_.facing < 0 ? -1.0F : 1.0F;
        }
        return PoseKind::run;
    }
    return PoseKind::idle;
}

void FigureAnimator::onAnimate() {
    const float delta = clock().delta();
    time_ += delta;
    if (kickTime_ >= 0) {
        kickTime_ += delta;
        if (kickTime_ > kickSeconds + kickHold) {
            kickTime_ = -1;
        }
    }
    PoseParams params;
    const PoseKind kind = choose(params);
    if (kind != kind_) {
        kind_ = kind;
        poseTime_ = 0;
    }
    poseTime_ += delta;
    const float into = kind == PoseKind::kick ? kickTime_ : kind == PoseKind::run ? time_ : poseTime_;
    const JointAngles wanted = figurePose(kind, into, params);
    // A kick is followed closely: its whip is what strikes the ball.
    const float rate = kind == PoseKind::kick ? kickBlendRate : blendRate;
    shown_ = blend(shown_, wanted, 1 - std::exp(-rate * delta));
    apply(shown_);
}

void FigureAnimator::apply(const JointAngles& angles) {
    if (Object* spine = parts_.spine.get()) {
        spine->setLocalPosition({0, angles.rise, 0});
        spine->setLocalEuler({angles.lean, 0, -angles.roll});
    }
    // Limbs hang along -y from their pivots; a forward swing carries the hand or foot towards +z.
    const auto swing = [](const Ref<Object>& limb, float forwards, float out) {
        if (Object* pivot = limb.get()) {
            pivot->setLocalEuler({-forwards, 0, out});
        }
    };
    swing(parts_.armLeft, angles.armLeft, -angles.armSpread);
    swing(parts_.armRight, angles.armRight, angles.armSpread);
    swing(parts_.legLeft, angles.legLeft, 0);
    swing(parts_.legRight, angles.legRight, 0);
}

} // namespace chaman::art
