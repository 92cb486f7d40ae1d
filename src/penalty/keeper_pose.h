#pragma once

#include "platform/animation/state_animator.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace chaman {

/// Where the keeper's joints are, about the point between his feet, in the world's axes. He faces -z, so his left
/// is +x.
struct KeeperJoints {
    Vec3 pelvis, neck, head;
    Vec3 shoulderLeft, elbowLeft, handLeft;
    Vec3 shoulderRight, elbowRight, handRight;
    Vec3 hipLeft, kneeLeft, footLeft;
    Vec3 hipRight, kneeRight, footRight;
};

/// The pose as a function of the state, its time and the three floats of the keeper's animator, before the hands
/// reach for anything.
KeeperJoints keeperPose(std::string_view state, float normalizedTime, float direction, float distance, float height);

/// Places the keeper's body parts every frame from his animator, hands reaching for their goals. The parts carry
/// the colliders and the look, so what is drawn is what saves.
class KeeperPose : public Component {
public:
    struct Parts {
        Ref<Object> torso, head;
        Ref<Object> upperArmLeft, foreArmLeft, handLeft;
        Ref<Object> upperArmRight, foreArmRight, handRight;
        Ref<Object> thighLeft, shinLeft, thighRight, shinRight;
    };

    static constexpr float upperArm = 0.3F;
    static constexpr float foreArm = 0.3F;
    static constexpr float thigh = 0.45F;
    static constexpr float shin = 0.45F;

    explicit KeeperPose(Parts parts) : parts_(std::move(parts)) {}

    const KeeperJoints& joints() const { return joints_; }
    /// Puts the body in a pose given from outside, as a replay does after this frame's own pose.
    void hold(const KeeperJoints& joints);

    void onAnimate() override;

private:
    void reachFor(StateAnimator::Hand hand, const StateAnimator& animator);
    void place();

    Parts parts_;
    KeeperJoints joints_{};
    KeeperJoints lastDive_{};
    bool wasDiving_ = false;
};

} // namespace chaman
