/*
 * Advances the physical world by one step and carries the result back to the scene. A step is cut
 * into equal substeps, as many as the fastest continuous body needs; each one moves the bodies,
 * then hands the contacts and overlaps it finds to touches. Only after the last are the pushes
 * cleared, the objects placed and the touches reported, in that order. Between steps, interpolate
 * blends the poses that the last step started from and ended at, which step and placeObjects leave
 * in each body.
 */
#include "platform/physics/world.h"

#include "platform/physics/convert.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace chaman {

using namespace bullet;

namespace {

// A continuous body moves at most this share of its thinnest part in one substep, so that no wall is ever
// crossed between two looks: the first look inside it still finds the side that it came from.
constexpr float shareOfThinness = 0.5F;
// However fast, a step is cut into no more pieces than this.
constexpr int mostSubsteps = 256;
// Shapes this close count as touching.
constexpr float touchingGap = 0.01F;

btTransform between(const btTransform& from, const btTransform& to, float progress) {
    return btTransform{from.getRotation().slerp(to.getRotation(), progress),
                       from.getOrigin().lerp(to.getOrigin(), progress)};
}

btVector3 velocityAt(const ColliderState& collider, const btVector3& point) {
    return collider.body ? collider.body->velocityAt(point) : btVector3{0, 0, 0};
}

/// Finds what overlaps one trigger.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    explicit Overlaps(const ColliderState& trigger) : trigger_(trigger) {}

    // Each collider once, though the test may bring several points for the same pair.
    std::vector<const ColliderState*> found;

    /// Leaves out, before the costly test, what the trigger cannot meet; the parts of a body are sorted out later.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == trigger_.alone.get()) {
            return false;
        }
        const ColliderState* other = colliderOf(object->getCollisionShape());
        return !other || meet(trigger_, *other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                             const btCollisionObjectWrapper* b, int /*partB*/, int /*indexB*/) override {
        // Bullet may pass the pair in either order, so the trigger's side has to be looked up.
        const btCollisionObjectWrapper* other = a->getCollisionObject() == trigger_.alone.get() ? b : a;
        const ColliderState* collider = colliderOf(other->getCollisionShape());
        // Bullet also brings points of shapes that are close but still apart; a distance above 0
        // is no overlap.
        if (point.getDistance() <= 0 && collider && counts(*collider) &&
            std::ranges::find(found, collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }

private:
    bool counts(const ColliderState& other) const {
        // A trigger ignores its own body, and a pair in which neither has one.
        const bool bodies = trigger_.body || other.body;
        return &other != &trigger_ && bodies && trigger_.body != other.body && meet(trigger_, other);
    }

    const ColliderState& trigger_;
};

} // namespace

void Physics::World::step(float seconds) {
    // A step of no length returns before the pushes are cleared, so they wait for the next real
    // one.
    if (!prepare() || !(seconds > 0)) {
        return;
    }
    for (BodyState* body : bodies) {
        if (body->inWorld) {
            btRigidBody& rigid = *body->rigid;
            // A kinematic body already has its new place as its world transform; the interpolation
            // transform still holds the one it had in Bullet's last step. A dynamic body starts
            // from where it is.
            body->from = body->dynamic() ? rigid.getWorldTransform() : rigid.getInterpolationWorldTransform();
            body->to = rigid.getWorldTransform();
            body->drawnFrom = fromBullet(body->from);
        }
    }
    const int count = substepsFor(seconds);
    for (int i = 1; i <= count; ++i) {
        substep(seconds / static_cast<float>(count), static_cast<float>(i) / static_cast<float>(count));
    }
    // Not before the loop ends, since each substep applies the same push again. Bodies outside the
    // world lose theirs too.
    for (BodyState* body : bodies) {
        body->force = body->torque = btVector3{0, 0, 0};
    }
    // The objects are placed first, so that callbacks find them where the step left them.
    placeObjects();
    touches.report(scene);
}

// The body that needs the most pieces decides for the whole world. With a thinness of 0.5, a speed
// of 30 and no pull, a step of 0.02 s covers 0.6; at most 0.25 is allowed at once, so 0.6 / 0.25 =
// 2.4 becomes 3 substeps.
int Physics::World::substepsFor(float seconds) const {
    int count = 1;
    for (const BodyState* body : bodies) {
        if (!body->inWorld || !body->dynamic() || !body->body.settings().continuous || body->thinness <= 0) {
            continue;
        }
        const btRigidBody& rigid = *body->rigid;
        const float pull = rigid.getGravity().length() + body->force.length() * rigid.getInvMass();
        // Counts the pull as if its whole gain in speed were there from the start, which errs
        // towards more pieces.
        const float travel = (rigid.getLinearVelocity().length() + pull * seconds) * seconds;
        const float pieces = std::ceil(travel / (body->thinness * shareOfThinness));
        // Limited while still a float, because converting a float too large for an int is
        // undefined.
        count = std::max(count, static_cast<int>(std::min(pieces, static_cast<float>(mostSubsteps))));
    }
    return count;
}

void Physics::World::substep(float seconds, float progress) {
    for (BodyState* body : bodies) {
        if (!body->inWorld) {
            continue;
        }
        btRigidBody& rigid = *body->rigid;
        if (body->dynamic()) {
            // Bullet forgets forces after each of its steps; a push lasts the whole of ours.
            if (!body->force.isZero() || !body->torque.isZero()) {
                rigid.applyCentralForce(body->force);
                rigid.applyTorque(body->torque);
                // A sleeping body would not be moved by the force.
                rigid.activate();
            }
        } else {
            // A kinematic body goes where its object went, a piece of the way each substep.
            const btTransform there = between(body->from, body->to, progress);
            btVector3 velocity;
            btVector3 spin;
            // The velocity that covers this piece of the way in one substep. Bullet needs it to
            // shove what the body runs into; a changed transform alone would act like a jump.
            btTransformUtil::calculateVelocity(rigid.getInterpolationWorldTransform(), there, seconds, velocity, spin);
            rigid.setWorldTransform(there);
            rigid.setLinearVelocity(velocity);
            rigid.setAngularVelocity(spin);
        }
        // Taken before the simulation, in which collisions change the velocities.
        body->velocityBefore = rigid.getLinearVelocity();
        body->spinBefore = rigid.getAngularVelocity();
    }
    // With 0 as the most substeps, Bullet advances by exactly this time in one go instead of
    // cutting it into fixed steps of its own.
    bullet->world.stepSimulation(seconds, 0);
    capSpeeds();
    bullet->world.updateAabbs();
    for (ColliderState* collider : colliders) {
        placeAlone(*collider);
    }
    // Gathered in every substep, so that a touch that begins and ends within one step is not
    // missed.
    gatherContacts();
    gatherOverlaps();
}

void Physics::World::capSpeeds() {
    for (BodyState* body : bodies) {
        const float most = body->body.settings().maxSpeed;
        if (body->inWorld && body->dynamic() && most > 0) {
            const btVector3 velocity = body->rigid->getLinearVelocity();
            // Since the limit is above 0 here, the division never meets a length of 0. A speed of
            // 10 with a limit of 4 is scaled by 0.4 and keeps its direction.
            if (velocity.length() > most) {
                body->rigid->setLinearVelocity(velocity * (most / velocity.length()));
            }
        }
    }
}

void Physics::World::gatherContacts() {
    btDispatcher& dispatcher = bullet->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A manifold can keep points whose shapes have drawn slightly apart. The small gap
            // lets a resting body go on touching: 0.004 counts, 0.02 does not. The deepest point
            // stands for the whole manifold.
            if (point.getDistance() <= touchingGap && (!deepest || point.getDistance() < deepest->getDistance())) {
                deepest = &point;
            }
        }
        if (!deepest) {
            continue;
        }
        // For a body of several colliders the index tells which part was touched; for a single
        // shape it is ignored.
        const ColliderState* a = colliderOf(manifold.getBody0(), deepest->m_index0);
        const ColliderState* b = colliderOf(manifold.getBody1(), deepest->m_index1);
        if (!a || !b) {
            continue;
        }
        const btVector3 point = (deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) / 2;
        const btVector3 relative = velocityAt(*b, point) - velocityAt(*a, point);
        // Told as a sees it: the normal on b points towards a, so away from the other, and the
        // velocity is b's less a's.
        touches.contact(*a, *b, fromBullet(point), fromBullet(deepest->m_normalWorldOnB), fromBullet(relative));
    }
}

void Physics::World::gatherOverlaps() {
    for (const ColliderState* trigger : colliders) {
        if (trigger->place != ColliderState::Place::alone || !trigger->trigger()) {
            continue;
        }
        Overlaps overlaps{*trigger};
        bullet->world.contactTest(trigger->alone.get(), overlaps);
        for (const ColliderState* other : overlaps.found) {
            // Two triggers that stand alone can find each other, so the same pair may come in both
            // ways round.
            touches.overlap(*trigger, *other);
        }
    }
}

void Physics::World::placeObjects() {
    for (BodyState* body : bodies) {
        if (!body->inWorld || !body->dynamic()) {
            continue;
        }
        Object& object = body->body.object();
        const Pose pose = fromBullet(body->rigid->getWorldTransform());
        body->drawnTo = pose;
        // A body at rest leaves its object untouched.
        if (pose.position != body->placed.position || pose.rotation != body->placed.rotation) {
            object.setPosition(pose.position);
            object.setRotation(pose.rotation);
            body->placed = pose;
        }
        // Read after the setters, so that it takes in the move just made here.
        body->revision = object.placeRevision();
    }
    // Colliders below a body have moved with it, not by hand.
    for (ColliderState* collider : colliders) {
        // A pass of its own, because a collider's object has its final place only once all the
        // bodies are placed.
        if (collider->body && collider->body->dynamic() && collider->place != ColliderState::Place::none) {
            collider->revision = collider->collider.object().placeRevision();
        }
    }
}

// A progress of 0 gives the pose before the last step and 1 the pose after it; from x = 1 to x =
// 2, 0.25 draws the body at 1.25.
void Physics::World::interpolate(float progress) {
    for (BodyState* body : bodies) {
        const bool moving =
            body->inWorld && body->dynamic() &&
            (body->drawnFrom.position != body->drawnTo.position || body->drawnFrom.rotation != body->drawnTo.rotation);
        if (moving) {
            const Pose& from = body->drawnFrom;
            const Pose& to = body->drawnTo;
            body->body.object().setDrawnPose(
                Pose{lerp(from.position, to.position, progress), glm::slerp(from.rotation, to.rotation, progress)});
            body->drawn = true;
        } else if (body->drawn) {
            // Once a body stops, its drawn pose is taken away a single time; the flag spares
            // resting bodies the call after that.
            body->body.object().setDrawnPose(std::nullopt);
            body->drawn = false;
        }
    }
}

} // namespace chaman
