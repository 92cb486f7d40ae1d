/*
 * Passes a body's speeds, pushes and settings on to its Bullet rigid body, converting vectors and
 * turns on the way. The physics world keeps a BodyState for the body, from onAttach() until the
 * destructor, and nearly every method works through it. The state may have no rigid body: speeds
 * are then kept in the state itself, while pushes and twists are dropped. Impulses act at once,
 * whereas forces and torques only add up in the state.
 */
#include "platform/physics/body.h"

#include "platform/physics/convert.h"
#include "platform/physics/world.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <cmath>
#include <utility>

namespace chaman {

using namespace bullet;

namespace {

float damping(float drag) {
    // Bullet takes the share of speed lost in a second, and this makes the loss exponential: drag
    // 1 gives about 0.63, so 0.37 of the speed is left after one second. Drag 0 loses nothing.
    return 1 - std::exp(-drag);
}

/// The world's inertia tensor times a turn: what turns the body by that much.
btVector3 withInertia(const btRigidBody& rigid, const btVector3& turn) {
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    // The local inertia holds only for the body's own axes, so the turn goes into them, is scaled
    // there and comes back to the world's.
    return basis.scaled(rigid.getLocalInertia()) * basis.transpose() * turn;
}

/// What the speed limit leaves of a velocity.
btVector3 capped(const btVector3& velocity, float most) {
    // A limit of zero or less means none. The direction stays: (6, 0, 8) with a limit of 5 becomes
    // (3, 0, 4).
    return most > 0 && velocity.length() > most ? velocity * (most / velocity.length()) : velocity;
}

} // namespace

Body::Body(Settings settings) : settings_(std::move(settings)) {}

Body::~Body() {
    // Reaches the world through the scene, so both must still exist when the body is destroyed.
    scene().physics().world_->detach(*this);
}

void Body::onAttach() {
    scene().physics().world_->attach(*this);
}

void Body::onRunningChanged() {
    scene().physics().world_->refresh(*this);
}

BodyState& Body::state() const {
    return scene().physics().world_->state(*this);
}

Vec3 Body::velocity() const {
    const BodyState& state = this->state();
    return state.rigid ? fromBullet(state.rigid->getLinearVelocity()) : state.velocity;
}

void Body::setVelocity(Vec3 velocity) {
    BodyState& state = this->state();
    state.velocity = velocity;
    if (state.rigid && !kinematic()) {
        // The linear factor takes out movement along locked axes before the limit is applied.
        state.rigid->setLinearVelocity(capped(toBullet(velocity) * state.rigid->getLinearFactor(), settings_.maxSpeed));
        // Bullet does not move a sleeping body, so a new speed would have no effect without waking
        // it.
        state.rigid->activate();
    }
}

Vec3 Body::angularVelocity() const {
    const BodyState& state = this->state();
    return state.rigid ? turnFromBullet(state.rigid->getAngularVelocity()) : state.spin;
}

void Body::setAngularVelocity(Vec3 velocity) {
    BodyState& state = this->state();
    state.spin = velocity;
    if (state.rigid && !kinematic()) {
        state.rigid->setAngularVelocity(turnToBullet(velocity) * state.rigid->getAngularFactor());
        state.rigid->activate();
    }
}

void Body::push(Vec3 amount, Push kind) {
    BodyState& state = this->state();
    if (!state.rigid || kinematic()) {
        return;
    }
    btRigidBody& rigid = *state.rigid;
    const btVector3 push = toBullet(amount);
    switch (kind) {
    case Push::force:
        state.force += push;
        break;
    case Push::acceleration:
        // Bullet divides by the mass later, so multiplying here makes the result the same for
        // light and heavy bodies.
        state.force += push * settings_.mass;
        break;
    case Push::impulse:
        rigid.applyCentralImpulse(push);
        break;
    case Push::velocityChange:
        // For a mass of 2, a change of 3 needs an impulse of 6.
        rigid.applyCentralImpulse(push * settings_.mass);
        break;
    }
    // Only an impulse has changed the speed by now; what a gathered force will add is not capped
    // here.
    rigid.setLinearVelocity(capped(rigid.getLinearVelocity(), settings_.maxSpeed));
    rigid.activate();
}

void Body::twist(Vec3 amount, Push kind) {
    BodyState& state = this->state();
    if (!state.rigid || kinematic()) {
        return;
    }
    btRigidBody& rigid = *state.rigid;
    const btVector3 twist = turnToBullet(amount);
    switch (kind) {
    case Push::force:
        state.torque += twist;
        break;
    case Push::acceleration:
        // Multiplying by the inertia cancels Bullet's division by it, as the mass does in push().
        state.torque += withInertia(rigid, twist);
        break;
    case Push::impulse:
        rigid.applyTorqueImpulse(twist);
        break;
    case Push::velocityChange:
        rigid.applyTorqueImpulse(withInertia(rigid, twist));
        break;
    }
    rigid.activate();
}

void Body::setKinematic(bool kinematic) {
    if (kinematic == settings_.kinematic) {
        return;
    }
    settings_.kinematic = kinematic;
    BodyState& state = this->state();
    state.velocity = state.spin = Vec3{0};
    if (state.rigid) {
        scene().physics().world_->setKinematic(state, kinematic);
    }
}

void Body::setGravity(bool gravity) {
    settings_.gravity = gravity;
    BodyState& state = this->state();
    if (state.rigid) {
        scene().physics().world_->applyGravity(state);
        state.rigid->activate();
    }
}

void Body::setDrag(float drag) {
    settings_.drag = drag;
    if (BodyState& state = this->state(); state.rigid) {
        // Bullet sets both dampings in one call, so the angular one has to be passed again
        // unchanged.
        state.rigid->setDamping(damping(drag), damping(settings_.angularDrag));
    }
}

void Body::setAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (BodyState& state = this->state(); state.rigid) {
        state.rigid->setDamping(damping(settings_.drag), damping(drag));
    }
}

void Body::sleep() {
    BodyState& state = this->state();
    state.velocity = state.spin = Vec3{0};
    if (state.rigid && !kinematic()) {
        // Goes to Bullet directly, because setVelocity() and setAngularVelocity() would wake the
        // body.
        state.rigid->setLinearVelocity({0, 0, 0});
        state.rigid->setAngularVelocity({0, 0, 0});
        state.rigid->setActivationState(ISLAND_SLEEPING);
    }
}

void Body::setSleepThreshold(float energy) {
    // Kinetic energy for each unit of mass is half the speed squared.
    BodyState& state = this->state();
    // Solves energy = speed² / 2 for the speed: 0.005 gives 0.1. Negative energies count as zero,
    // which keeps the root real.
    state.sleepSpeed = std::sqrt(2 * std::max(energy, 0.0F));
    if (state.rigid) {
        state.rigid->setSleepingThresholds(state.sleepSpeed, state.sleepSpeed);
    }
}

} // namespace chaman
