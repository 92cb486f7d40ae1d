#pragma once

#include "art/figure_pose.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

#include <optional>

namespace chaman {
class Body;
}

namespace chaman::art {

/// Poses a figure from the booleans that the rules set: "Shoot" kicks, "Jump" hops for joy, "ForwardRun" and
/// "BackRun" run, anything else stands. A body, if it has one, tells it when it is in the air and how fast it runs.
class FigureAnimator : public Animator {
public:
    struct Parts {
        Ref<Object> spine;
        Ref<Object> armLeft;
        Ref<Object> armRight;
        Ref<Object> legLeft;
        Ref<Object> legRight;
        Ref<Body> body;
        float facing = 1; ///< +1 facing +x, -1 facing -x.
    };

    explicit FigureAnimator(Parts parts) : parts_(std::move(parts)) {}

    /// Holds a pose whatever the booleans say, as menus and celebrations do; none gives the rules back.
    void hold(std::optional<PoseKind> pose);
    PoseKind current() const { return kind_; }

    void onAnimate() override;

    static constexpr float blendRate = 14;
    static constexpr float kickBlendRate = 60;
    static constexpr float airborneSpeed = 0.6F;
    static constexpr float fullRunSpeed = 8;

private:
    PoseKind choose(PoseParams& params);
    void apply(const JointAngles& angles);

    Parts parts_;
    std::optional<PoseKind> held_;
    PoseKind kind_ = PoseKind::idle;
    float time_ = 0;
    float poseTime_ = 0;
    float kickTime_ = -1; ///< Into the latest kick, or below 0 if none plays.
    JointAngles shown_;
};

} // namespace chaman::art
