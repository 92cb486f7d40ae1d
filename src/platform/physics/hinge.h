#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

#include <optional>

namespace chaman {

/// Turns its object about one of its parent's axes, pulled towards a target angle by a damped spring.
class Hinge : public Component {
public:
    struct Spring {
        float strength = 200;
        float damper = 14;
        float target = 0;
    };
    struct Settings {
        Vec3 axis = axis::forward;
        Spring spring;
    };

    explicit Hinge(const Settings& settings) : axis_(settings.axis), spring_(settings.spring) {}

    const Spring& spring() const { return spring_; }
    void setTarget(float degrees) { spring_.target = degrees; }
    float angle() const { return angle_; }

    void onStep() override;

private:
    Vec3 axis_;
    Spring spring_;
    std::optional<Quat> rest_; ///< The object's turn at an angle of 0, taken at the first step.
    float angle_ = 0;
    float speed_ = 0;
};

} // namespace chaman
