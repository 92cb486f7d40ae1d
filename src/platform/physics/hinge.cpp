#include "platform/physics/hinge.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace chaman {

void Hinge::onStep() {
    const float seconds = clock().delta();
    if (!(seconds > 0)) {
        return;
    }
    if (!rest_) {
        rest_ = object().localRotation();
    }
    // Stepped implicitly, the spring settles for any strength and any step.
    const float pull = spring_.strength * (spring_.target - angle_);
    speed_ = (speed_ + seconds * pull) / (1 + seconds * spring_.damper + seconds * seconds * spring_.strength);
    angle_ += speed_ * seconds;
    object().setLocalRotation(rotationAbout(normalized(axis_), angle_) * *rest_);
}

} // namespace chaman
