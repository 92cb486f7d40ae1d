#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace chaman {

struct BodyState;

enum class Push {
    force,        ///< For the next step.
    acceleration, ///< The same, whatever the mass.
    impulse,
    velocityChange,
};

/// A rigid body, made of the colliders on and below its object. To teleport it, move the object.
/// A kinematic body moves only with its object, shoves dynamic bodies aside and ignores pushes.
class Body : public Component {
public:
    struct Settings {
        float mass = 1;
        float drag = 0; ///< Velocity falls by the factor e^-drag each second.
        float angularDrag = 0.05F;
        bool gravity = true;
        bool kinematic = false;
        bool continuous = false; ///< Never tunnels, however fast.
        Vec3 freeMovement{1};    ///< 0 locks that axis of the world.
        Vec3 freeRotation{1};
        float maxSpeed = 0; ///< 0 for no limit.
    };

    explicit Body(Settings settings);
    ~Body() override;

    const Settings& settings() const { return settings_; }
    float mass() const { return settings_.mass; }

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    void push(Vec3 amount, Push kind);
    void twist(Vec3 amount, Push kind);

    bool kinematic() const { return settings_.kinematic; }
    /// Becoming kinematic stops the body.
    void setKinematic(bool kinematic);
    bool gravity() const { return settings_.gravity; }
    void setGravity(bool gravity);
    void setDrag(float drag);
    void setAngularDrag(float drag);

    /// Stops the body until something touches, moves or pushes it.
    void sleep();
    /// The kinetic energy for each unit of mass below which a resting body may fall asleep.
    void setSleepThreshold(float energy);

    void onAttach() override;
    void onRunningChanged() override;

private:
    BodyState& state() const;

    Settings settings_;
};

} // namespace chaman
