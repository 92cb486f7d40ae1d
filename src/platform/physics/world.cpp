/*
 * Keeps Bullet's objects in line with the scene's bodies and colliders. Components that come,
 * change or go mostly just update their state and set regroupDue; the work waits for prepare,
 * which regroups, follows objects that were moved, regroups again for what that turned up, and
 * places the triggers that bodies carry. A solid collider under a running body becomes part of
 * that body's shape, while the others get a static collision object of their own. Bullet holds
 * plain pointers to shapes and objects owned here, so the order of removing, replacing and
 * destroying matters throughout.
 */
#include "platform/physics/world.h"

#include "platform/physics/convert.h"
#include "platform/physics/shapes.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace chaman {

using namespace bullet;

namespace {

// Rebuilding a shape for a change of scale that nobody can see would cost more than it gives.
constexpr float sameScale = 1e-5F;
// Below this, two offsets of a collider from its body are the same.
constexpr float sameOffset = 1e-6F;
// A body with no solid collider still turns: it spins like a ball of this radius.
constexpr float emptyRadius = 1;

Pose poseOf(const Object& object) {
    return {object.position(), object.rotation()};
}

// The lengths of the matrix's columns, so the result is never negative: a mirrored scale of -2
// reads as 2.
Vec3 scaleOf(const Object& object) {
    const Mat4& m = object.matrix();
    return {glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})};
}

bool close(const btTransform& a, const btTransform& b) {
    // Distances are compared squared to spare the root. A quaternion and its negative are the same
    // turn, hence the absolute value of the dot product.
    return a.getOrigin().distance2(b.getOrigin()) < sameOffset * sameOffset &&
           btFabs(btFabs(a.getRotation().dot(b.getRotation())) - 1) < sameOffset;
}

// Bullet takes damping as the share of speed lost in a second, from 0 to 1. This turns a drag into
// that share so that speed falls as exp(-drag * t): drag 0 loses nothing, drag 1 about 0.63 a
// second.
float damping(float drag) {
    return 1 - std::exp(-drag);
}

/// The collider's frame in the world: its object's, moved to its centre.
btTransform frameOf(const ColliderState& collider) {
    // A pose carries no scale, so the centre has to be scaled by hand before it is turned and
    // moved.
    const Vec3 centre = collider.collider.settings().centre * collider.scale;
    return toBullet(poseOf(collider.collider.object())) * btTransform{btQuaternion::getIdentity(), toBullet(centre)};
}

btTransform offsetFrom(const BodyState& body, const ColliderState& collider) {
    const Object& object = collider.collider.object();
    // On the body's own object only the centre counts. Leaving the poses out gives an exact
    // identity turn, free of rounding, so a centred collider passes the test in rebuild for using
    // its shape directly.
    if (&object == &body.body.object()) {
        const Vec3 centre = collider.collider.settings().centre * collider.scale;
        return btTransform{btQuaternion::getIdentity(), toBullet(centre)};
    }
    return toBullet(poseOf(body.body.object())).inverseTimes(frameOf(collider));
}

// The volume of the shape's bounding box, not of the shape: a ball of radius 1 counts as 8. It
// serves only to share out mass. The floor keeps a flat shape from giving zero, by which inertiaOf
// would divide.
float volumeOf(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), SIMD_EPSILON);
}

/// The inertia of the body's parts about its origin, each weighing its share of the mass.
btVector3 inertiaOf(const BodyState& body, float mass) {
    btVector3 inertia{0, 0, 0};
    if (body.parts.empty()) {
        // A solid ball has 2/5 of mass times radius squared: with mass 5 and radius 1 that is 2
        // about each axis.
        const float ball = 0.4F * mass * emptyRadius * emptyRadius;
        return {ball, ball, ball};
    }
    float volume = 0;
    for (const ColliderState* part : body.parts) {
        volume += volumeOf(*part->shape);
    }
    for (const ColliderState* part : body.parts) {
        // Parts of volume 1 and 3 in a body of mass 8 weigh 2 and 6.
        const float share = mass * volumeOf(*part->shape) / volume;
        btVector3 own;
        part->shape->calculateLocalInertia(share, own);
        const btMatrix3x3& turn = part->offset.getBasis();
        // The part's own inertia is turned into the body's axes. Only the diagonal is used below,
        // as Bullet keeps a body's local inertia as three numbers.
        const btMatrix3x3 turned = turn.scaled(own) * turn.transpose();
        const btVector3& d = part->offset.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            // The parallel axis rule: a part away from the origin adds its mass times its squared
            // distance from the axis. With d = (3, 4, 0) and a share of 2, the x axis gains 2 *
            // (25 - 9) = 32.
            inertia[axis] += turned[axis][axis] + share * (d.length2() - d[axis] * d[axis]);
        }
    }
    return inertia;
}

} // namespace

// Needs a collider that has been placed: with Place::none there is neither a body nor an object to
// ask.
btTransform ColliderState::transform() const {
    return place == Place::part ? body->rigid->getWorldTransform() * offset : alone->getWorldTransform();
}

// The linear velocity plus the spin's part, which grows with the distance from the body's origin.
btVector3 BodyState::velocityAt(const btVector3& point) const {
    return velocityBefore + spinBefore.cross(point - rigid->getWorldTransform().getOrigin());
}

// Everything leaves Bullet's world while both still exist, and only then does the world go. If the
// world was never made, no collider is placed and no body is in it, so neither loop touches the
// null pointer.
Physics::World::~World() {
    for (ColliderState* collider : colliders) {
        leave(*collider);
    }
    for (BodyState* body : bodies) {
        if (body->inWorld) {
            removeFromWorld(*body);
        }
    }
    bullet.reset();
}

// Components come, change and go.

void Physics::World::attach(Body& body) {
    auto state = std::make_unique<BodyState>(body, ++serials);
    bodies.push_back(state.get());
    bodyStates.emplace(&body, std::move(state));
    refresh(body);
}

void Physics::World::refresh(Body& body) {
    BodyState& state = this->state(body);
    if (state.running == body.running()) {
        return;
    }
    state.running = body.running();
    // The rigid body is made once and kept when the body stops; regroup then only takes it out of
    // the world.
    if (state.running && !state.rigid) {
        makeRigid(state);
    }
    regroupDue = true;
}

void Physics::World::detach(Body& body) {
    BodyState& state = this->state(body);
    for (ColliderState* collider : colliders) {
        if (collider->body == &state) {
            // The body is going, so its parts are just cut loose, with no need to edit its list or
            // have it rebuilt. A trigger it carries has an object in Bullet's world and must leave
            // properly.
            if (collider->place == ColliderState::Place::part) {
                collider->place = ColliderState::Place::none;
                collider->body = nullptr;
            } else {
                leave(*collider);
            }
            regroupDue = true;
        }
    }
    if (state.inWorld) {
        removeFromWorld(state);
    }
    std::erase(bodies, &state);
    bodyStates.erase(&body);
}

void Physics::World::attach(Collider& collider) {
    auto state = std::make_unique<ColliderState>(collider, ++serials);
    colliders.push_back(state.get());
    colliderStates.emplace(&collider, std::move(state));
    refresh(collider);
}

void Physics::World::refresh(Collider& collider) {
    ColliderState& state = this->state(collider);
    state.running = collider.running();
    regroupDue = true;
}

void Physics::World::reshape(Collider& collider) {
    ColliderState& state = this->state(collider);
    // No real scale is this small, so the next regroup finds the shape stale and makes it anew: at
    // scale 1 the difference is 1 against a tolerance of 1e-5.
    state.scale = Vec3{0};
    regroupDue = true;
}

void Physics::World::detach(Collider& collider) {
    ColliderState& state = this->state(collider);
    // Read before leave clears it. The body must be rebuilt at once, not at the next regroup,
    // because its Bullet shape still points at the collider's shape, which dies with the state
    // below.
    BodyState* body = state.place == ColliderState::Place::part ? state.body : nullptr;
    leave(state);
    if (body) {
        rebuild(*body);
    }
    std::erase(colliders, &state);
    colliderStates.erase(&collider);
}

// Who carries whom.

void Physics::World::regroup() {
    if (!regroupDue) {
        return;
    }
    regroupDue = false;
    if (!bullet) {
        // Bullet's world is made only when something runs. Until then a scene without running
        // physics costs nothing more than this check.
        const bool anything = std::ranges::any_of(bodies, [](const BodyState* b) { return b->running; }) ||
                              std::ranges::any_of(colliders, [](const ColliderState* c) { return c->running; });
        if (!anything) {
            return;
        }
        bullet = std::make_unique<BulletWorld>(gravity);
    }
    // Colliders go first, since joining and leaving mark bodies for reshaping. The bodies are then
    // rebuilt before they enter the world, so they enter with their shape and mass settled.
    for (ColliderState* collider : colliders) {
        regroup(*collider);
    }
    for (BodyState* body : bodies) {
        if (body->reshape) {
            rebuild(*body);
        }
        if (body->running && !body->inWorld) {
            addToWorld(*body);
        } else if (!body->running && body->inWorld) {
            removeFromWorld(*body);
        }
    }
    // By now every marked body has been rebuilt, so no compound refers to the old shapes.
    retired.clear();
}

void Physics::World::regroup(ColliderState& collider) {
    using Place = ColliderState::Place;
    BodyState* carrier = collider.running ? carrierOf(collider) : nullptr;
    // A trigger stands alone even under a running body, but still keeps that body as its carrier
    // so that it can move along.
    const Place wanted = !collider.running ? Place::none : carrier && !collider.trigger() ? Place::part : Place::alone;
    const Vec3 scale = scaleOf(collider.collider.object());
    // The tolerance is relative above scale 1 and fixed below it: 1e-3 at scale 100, 1e-5 at scale
    // 0.5.
    const bool stale = !collider.shape || glm::any(glm::greaterThan(glm::abs(scale - collider.scale),
                                                                    Vec3{sameScale} * glm::max(scale, 1.0F)));
    if (wanted == collider.place && carrier == collider.body && !stale) {
        return;
    }
    leave(collider);
    if (wanted == Place::none) {
        return;
    }
    if (stale) {
        // The old shape may still be in its carrier's compound until the carrier is rebuilt.
        if (collider.shape) {
            retired.push_back(std::move(collider.shape));
        }
        collider.shape = makeShape(collider.collider.settings().shape, scale);
        collider.shape->setUserPointer(&collider);
        collider.scale = scale;
    }
    join(collider, carrier);
}

BodyState* Physics::World::carrierOf(const ColliderState& collider) const {
    const Body* body = collider.collider.body();
    if (!body) {
        return nullptr;
    }
    BodyState& state = this->state(*body);
    // A body that is not running carries nobody; its solid colliders then stand alone as static
    // ones.
    return state.running ? &state : nullptr;
}

// Leaves the shape with the collider, so it can be used again if the scale holds. A former
// carrier's Bullet shape still contains it until rebuild runs, which is what the reshape mark asks
// for.
void Physics::World::leave(ColliderState& collider) {
    switch (collider.place) {
    case ColliderState::Place::part:
        std::erase(collider.body->parts, &collider);
        collider.body->reshape = true;
        break;
    case ColliderState::Place::alone:
        // Out of the world first, then destroyed, as Bullet keeps only the pointer.
        bullet->world.removeCollisionObject(collider.alone.get());
        collider.alone.reset();
        break;
    case ColliderState::Place::none:
        break;
    }
    collider.place = ColliderState::Place::none;
    collider.body = nullptr;
    collider.child = -1;
}

void Physics::World::join(ColliderState& collider, BodyState* carrier) {
    collider.body = carrier;
    // Noted together with the offset, so that follow acts only on moves made after this one.
    collider.revision = collider.collider.object().placeRevision();
    collider.offset = carrier ? offsetFrom(*carrier, collider) : frameOf(collider);
    if (carrier && !collider.trigger()) {
        collider.place = ColliderState::Place::part;
        carrier->parts.push_back(&collider);
        carrier->reshape = true;
        return;
    }
    collider.place = ColliderState::Place::alone;
    collider.alone = std::make_unique<btCollisionObject>();
    btCollisionObject& alone = *collider.alone;
    alone.setCollisionShape(collider.shape.get());
    alone.setUserPointer(&collider);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (collider.trigger()) {
        // Bullet still finds the contacts of such an object but pushes nothing apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    alone.setCollisionFlags(flags);
    alone.setWorldTransform(carrier ? carrier->rigid->getWorldTransform() * collider.offset : collider.offset);
    // Bullet by default passes over pairs whose objects are both inactive, so standing colliders
    // are not tested against each other.
    alone.setActivationState(ISLAND_SLEEPING);
    bullet->world.addCollisionObject(&alone);
}

void Physics::World::makeRigid(BodyState& body) {
    const Body::Settings& settings = body.body.settings();
    const btTransform start = toBullet(poseOf(body.body.object()));
    // No motion state is given, so poses are copied by hand, and no inertia, which weigh supplies
    // once the parts are known. The empty shape stands in until the rebuild asked for below.
    btRigidBody::btRigidBodyConstructionInfo info{settings.mass, nullptr, &nothing};
    info.m_startWorldTransform = start;
    info.m_linearDamping = damping(settings.drag);
    info.m_angularDamping = damping(settings.angularDrag);
    info.m_linearSleepingThreshold = body.sleepSpeed;
    info.m_angularSleepingThreshold = body.sleepSpeed;
    body.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body.rigid;
    rigid.setUserPointer(&body);
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (settings.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    if (settings.kinematic) {
        rigid.setActivationState(DISABLE_DEACTIVATION);
    }
    // A factor is the same on either side of the mirror.
    const Vec3& move = settings.freeMovement;
    const Vec3& turn = settings.freeRotation;
    rigid.setLinearFactor({move.x, move.y, move.z});
    rigid.setAngularFactor({turn.x, turn.y, turn.z});
    // Takes up the velocity set before the body first ran, less the locked axes: (2, 0, 3) with a
    // factor of (1, 1, 0) leaves (2, 0, 0).
    rigid.setLinearVelocity(toBullet(body.velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(turnToBullet(body.spin) * rigid.getAngularFactor());
    body.revision = body.body.object().placeRevision();
    body.placed = body.drawnFrom = body.drawnTo = fromBullet(start);
    body.reshape = true;
}

void Physics::World::rebuild(BodyState& body) {
    body.reshape = false;
    if (!body.rigid) {
        return;
    }
    const bool wasIn = body.inWorld;
    // Bullet keeps bounds and contact pairs worked out from the old shape; taking the body out and
    // putting it back drops them.
    if (wasIn) {
        removeFromWorld(body);
    }
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &nothing;
    // A single part sitting exactly on the body needs no compound. Its child index of -1 tells
    // follow that there is no child to move.
    if (body.parts.size() == 1 && close(body.parts.front()->offset, btTransform::getIdentity())) {
        body.parts.front()->child = -1;
        shape = body.parts.front()->shape.get();
    } else if (!body.parts.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
        for (ColliderState* part : body.parts) {
            // The count before adding is the index that the new child will get.
            part->child = compound->getNumChildShapes();
            compound->addChildShape(part->offset, part->shape.get());
        }
        shape = compound.get();
    }
    // The new shape is set before the old compound is destroyed by the assignment below, so the
    // rigid body never points at a dead one.
    body.rigid->setCollisionShape(shape);
    body.compound = std::move(compound);
    body.thinness = 0;
    for (const ColliderState* part : body.parts) {
        const float thin = thinness(*part->shape);
        // Keeps the thinnest part, with 0 meaning none so far: 0.5 and then 0.2 gives 0.2. A body
        // without parts stays at 0.
        body.thinness = body.thinness > 0 ? std::min(body.thinness, thin) : thin;
    }
    weigh(body);
    if (wasIn) {
        addToWorld(body);
    }
}

void Physics::World::weigh(BodyState& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.body.kinematic()) {
        // To Bullet, mass 0 means that nothing can push the body.
        rigid.setMassProps(0, {0, 0, 0});
    } else {
        const float mass = body.body.mass();
        rigid.setMassProps(mass, inertiaOf(body, mass));
    }
    // setMassProps changes only the local values; this works out the inertia in world axes for the
    // present rotation.
    rigid.updateInertiaTensor();
}

void Physics::World::addToWorld(BodyState& body) {
    bullet->world.addRigidBody(body.rigid.get());
    body.inWorld = true;
    // Must follow addRigidBody, which may give the body the world's gravity whatever its own
    // setting says.
    applyGravity(body);
}

void Physics::World::removeFromWorld(BodyState& body) {
    bullet->world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void Physics::World::setKinematic(BodyState& body, bool kinematic) {
    btRigidBody& rigid = *body.rigid;
    const bool wasIn = body.inWorld;
    if (wasIn) {
        // Bullet chooses a body's collision group when it is added, so the change of kind has to
        // happen outside the world.
        removeFromWorld(body);
    }
    const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags | (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    // Bullet derives a kinematic body's velocity from the difference between these two transforms;
    // making them equal keeps an old difference from turning into speed.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION.
    rigid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    // Asks the component whether it is kinematic, not this method's argument, so the component
    // must already give the new answer.
    weigh(body);
    body.drawnFrom = body.drawnTo = fromBullet(rigid.getWorldTransform());
    if (wasIn) {
        addToWorld(body);
    }
}

void Physics::World::setGravity(Vec3 value) {
    gravity = value;
    if (bullet) {
        bullet->world.setGravity(toBullet(value));
    }
    // Bullet's own setter passes over sleeping bodies, and those outside the world are unknown to
    // it, so each one is told here.
    for (BodyState* body : bodies) {
        if (body->rigid) {
            applyGravity(*body);
        }
    }
}

void Physics::World::applyGravity(BodyState& body) const {
    btRigidBody& rigid = *body.rigid;
    if (body.body.gravity()) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(toBullet(gravity));
    } else {
        // Without the flag, Bullet would overwrite the zero whenever the world's gravity is set.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity({0, 0, 0});
    }
}

// Where all stands now.

bool Physics::World::prepare() {
    regroup();
    if (!bullet) {
        return false;
    }
    for (BodyState* body : bodies) {
        if (body->inWorld) {
            follow(*body);
        }
    }
    for (ColliderState* collider : colliders) {
        if (collider->place != ColliderState::Place::none) {
            follow(*collider);
        }
    }
    // Following may have found a new carrier or a new scale; this settles it within the same call
    // and does nothing otherwise.
    regroup();
    for (BodyState* body : bodies) {
        if (body->reshape) {
            rebuild(*body);
        } else if (body->partsMoved && body->compound) {
            // A rebuild works out the bounds itself, so this is needed only where children were
            // moved in place.
            body->compound->recalculateLocalAabb();
        }
        body->partsMoved = false;
    }
    // Last, when the bodies and offsets that these places depend on are settled.
    for (ColliderState* collider : colliders) {
        placeAlone(*collider);
    }
    return true;
}

void Physics::World::follow(BodyState& body) {
    const Object& object = body.body.object();
    const unsigned revision = object.placeRevision();
    if (revision == body.revision) {
        return;
    }
    // Moved by hand: a dynamic body is there at once, a kinematic one gets there during the next step.
    body.revision = revision;
    body.placed = poseOf(object);
    btRigidBody& rigid = *body.rigid;
    const btTransform there = toBullet(body.placed);
    rigid.setWorldTransform(there);
    if (body.dynamic()) {
        // The interpolation transform moves too and the drawn poses are reset, so a moved body
        // jumps instead of sliding from its old place. Waking it lets it fall or collide from
        // there.
        rigid.setInterpolationWorldTransform(there);
        rigid.activate(true);
        body.drawnFrom = body.drawnTo = body.placed;
    }
    bullet->world.updateSingleAabb(&rigid);
}

void Physics::World::follow(ColliderState& collider) {
    const Object& object = collider.collider.object();
    const unsigned revision = object.placeRevision();
    if (revision == collider.revision) {
        return;
    }
    collider.revision = revision;
    // Given a new parent, it may belong to another body now.
    if (carrierOf(collider) != collider.body) {
        regroupDue = true;
        return;
    }
    if (glm::any(glm::greaterThan(glm::abs(scaleOf(object) - collider.scale),
                                  Vec3{sameScale} * glm::max(collider.scale, 1.0F)))) {
        // Zero makes sure that regroup agrees the shape is stale; its tolerance is taken from the
        // new scale, this one from the old.
        collider.scale = Vec3{0};
        regroupDue = true;
        return;
    }
    BodyState* body = collider.body;
    if (!body) {
        collider.offset = frameOf(collider);
        collider.alone->setWorldTransform(collider.offset);
        bullet->world.updateSingleAabb(collider.alone.get());
        return;
    }
    // Collider and body share an object, so they move as one, and the offset depends only on the
    // centre and scale.
    if (&object == &body->body.object()) {
        return;
    }
    const btTransform offset = offsetFrom(*body, collider);
    // A child object also counts as moved when its parent moves it. If it kept its place relative
    // to the body, there is nothing to do.
    if (close(offset, collider.offset)) {
        return;
    }
    collider.offset = offset;
    if (collider.place == ColliderState::Place::part) {
        if (collider.child >= 0) {
            // The bounds once for all the parts that moved, not once for each: a jointed figure moves a dozen.
            body->compound->updateChildTransform(collider.child, offset, false);
            body->partsMoved = true;
            body->rigid->activate(true);
        } else {
            // The shape was used directly, without a compound, and that holds no offset; a rebuild
            // is needed to make one.
            body->reshape = true;
        }
    }
}

void Physics::World::placeAlone(ColliderState& collider) {
    // Done each time without looking at revisions, since physics moves the body while the offset
    // stays the same. Colliders without a body were placed by follow or join.
    if (collider.place == ColliderState::Place::alone && collider.body) {
        collider.alone->setWorldTransform(collider.body->rigid->getWorldTransform() * collider.offset);
        bullet->world.updateSingleAabb(collider.alone.get());
    }
}

} // namespace chaman
