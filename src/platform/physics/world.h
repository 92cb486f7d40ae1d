#pragma once

// The Bullet side of a scene's physics. Only this folder includes it.

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/touches.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace chaman {

struct BodyState;

/// A collider as Bullet knows it.
struct ColliderState {
    enum class Place {
        none,  ///< Not in Bullet's world.
        part,  ///< In its body's shape.
        alone, ///< With an object of its own: a trigger, or a collider without a running body.
    };

    ColliderState(Collider& collider, std::uint64_t serial) : collider(collider), serial(serial) {}

    Collider& collider;
    const std::uint64_t serial; ///< Orders pairs the same way every run.
    bool running = false;
    std::unique_ptr<btCollisionShape> shape; ///< Scaled, about the collider's centre.
    Vec3 scale{0};                           ///< That the shape was made for.
    Place place = Place::none;
    BodyState* body = nullptr; ///< The running body that carries it.
    int child = -1;            ///< In the body's compound shape.
    /// From the body's frame, or from the world's when there is no body.
    btTransform offset = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> alone;
    unsigned revision = 0; ///< Of the object's place when the offset was taken.

    bool trigger() const { return collider.settings().trigger; }
    /// Where the shape stands in Bullet's world now.
    btTransform transform() const;
};

/// A body as Bullet knows it.
struct BodyState {
    BodyState(Body& body, std::uint64_t serial) : body(body), serial(serial) {}

    Body& body;
    const std::uint64_t serial;
    bool running = false;
    std::unique_ptr<btRigidBody> rigid; ///< Made when the body first runs.
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> parts;
    bool inWorld = false;
    bool reshape = false;    ///< Its parts have changed since its shape was made.
    bool partsMoved = false; ///< Parts have moved within the shape, whose bounds are due again.
    float thinness = 0;
    unsigned revision = 0; ///< Of the object's place when physics last placed it or read it.
    Pose placed;           ///< What physics last gave the object.

    // One step.
    btTransform from = btTransform::getIdentity(); ///< Where the step began.
    btTransform to = btTransform::getIdentity();   ///< Where a kinematic body must end it.
    btVector3 force{0, 0, 0};
    btVector3 torque{0, 0, 0};
    btVector3 velocityBefore{0, 0, 0}; ///< Before the running substep.
    btVector3 spinBefore{0, 0, 0};

    // What is set before the body first runs.
    Vec3 velocity{0};
    Vec3 spin{0};
    float sleepSpeed = 0.1F; ///< Below which, linear or angular, it may fall asleep.

    // Drawing between steps.
    Pose drawnFrom;
    Pose drawnTo;
    bool drawn = false;

    bool dynamic() const { return !body.kinematic(); }
    /// How fast a point that moves with the body went before the running substep.
    btVector3 velocityAt(const btVector3& point) const;
};

/// Bullet's objects, made when the first collider or body runs.
struct BulletWorld {
    explicit BulletWorld(Vec3 gravity);
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;
};

struct Physics::World {
    explicit World(Scene& scene) : scene(scene) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Components come, change and go.
    void attach(Body& body);
    void refresh(Body& body);
    void detach(Body& body);
    void attach(Collider& collider);
    void refresh(Collider& collider);
    void reshape(Collider& collider);
    void detach(Collider& collider);
    BodyState& state(const Body& body) const { return *bodyStates.at(&body); }
    ColliderState& state(const Collider& collider) const { return *colliderStates.at(&collider); }

    void setKinematic(BodyState& body, bool kinematic);
    void setGravity(Vec3 value);
    void applyGravity(BodyState& body) const;

    /// Brings Bullet up to date with the scene: what runs, what carries what, and where all stands now.
    /// False while nothing runs.
    bool prepare();
    void step(float seconds);
    void interpolate(float progress);
    std::optional<RayHit> castRay(const Ray& ray, float range, Layers layers);
    Collider* colliderAt(Vec2 point, Layers layers);

    Scene& scene;
    Vec3 gravity{0, -9.81F, 0};
    std::unique_ptr<BulletWorld> bullet;
    btEmptyShape nothing; ///< The shape of a body without solid colliders.
    std::unordered_map<const Body*, std::unique_ptr<BodyState>> bodyStates;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderState>> colliderStates;
    std::vector<BodyState*> bodies;                         ///< In the order they came.
    std::vector<ColliderState*> colliders;                  ///< In the order they came.
    std::vector<std::unique_ptr<btCollisionShape>> retired; ///< Kept until nothing in Bullet points at them.
    std::uint64_t serials = 0;
    bool regroupDue = false;
    Touches touches;

private:
    void regroup();
    /// Puts one collider where it now belongs: in its carrier's shape, alone, or out of the world.
    void regroup(ColliderState& collider);
    void makeRigid(BodyState& body);
    BodyState* carrierOf(const ColliderState& collider) const;
    void leave(ColliderState& collider);
    void join(ColliderState& collider, BodyState* carrier);
    void rebuild(BodyState& body);
    void weigh(BodyState& body);
    void addToWorld(BodyState& body);
    void removeFromWorld(BodyState& body);
    void follow(BodyState& body);
    void follow(ColliderState& collider);
    void placeAlone(ColliderState& collider);

    int substepsFor(float seconds) const;
    void substep(float seconds, float progress);
    void capSpeeds();
    void gatherContacts();
    void gatherOverlaps();
    void placeObjects();
    /// How far a ray from `origin` may go before it has left everything behind.
    float reach(Vec3 origin) const;
};

/// The collider whose shape this is, or null for a compound shape or one of nobody's.
ColliderState* colliderOf(const btCollisionShape* shape);
/// The collider that a contact or a ray found: for a compound shape, its child of that index.
ColliderState* colliderOf(const btCollisionObject* object, int child);
/// Whether each one's layers are among those the other meets.
bool meet(const ColliderState& a, const ColliderState& b);

} // namespace chaman
