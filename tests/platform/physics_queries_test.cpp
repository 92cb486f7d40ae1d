/*
 * Places colliders by hand and checks what the scene's physics answers to ray casts and to the
 * plane query. The tests build a TestGame, add objects with colliders, ask, and compare the
 * collider found and, for rays, its distance. Distances are measured to surfaces, not centres: a
 * default box reaches half a unit from its centre, and a size of 4 means 2 to either side.
 */
#include "physics_fixture.h"

namespace chaman {
namespace {

using namespace physics_test;

const Ray down{{5, 10, 0}, -axis::up};

TEST(PhysicsQueries, ARayCastDuringAPauseSeesACollidersWhereItWasJustMoved) {
    struct Case {
        const char* what;
        std::optional<Body::Settings> body;
    };
    for (const Case& c : {Case{"standing still", std::nullopt}, Case{"kinematic", Body::Settings{.kinematic = true}},
                          Case{"dynamic", Body::Settings{.gravity = false}}}) {
        SCOPED_TRACE(c.what);
        TestGame game;
        game.scene()->clock().setScale(0);
        Object& box = game.add("box");
        if (c.body) {
            box.add<Body>(*c.body);
        }
        const Collider& collider = box.add<Collider>({.shape = BoxShape{}});
        game.runFrames(2);
        // No frame runs between this move and the cast, and the clock is stopped, so the query
        // itself has to take up the new position.
        box.setPosition({5, 0, 0});
        const std::optional<RayHit> hit = game.scene()->physics().castRay(down);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        // The ray starts at y = 10 and the top of the box is at 0.5, so 10 - 0.5 = 9.5.
        EXPECT_NEAR(hit->distance, 9.5F, 1e-4);
        EXPECT_NEAR(glm::distance(hit->point, Vec3{5, 0.5F, 0}), 0, 1e-4);
        EXPECT_NEAR(glm::distance(hit->normal, axis::up), 0, 1e-4);
        EXPECT_FALSE(game.scene()->physics().castRay({{0, 10, 0}, -axis::up}));
    }
}

TEST(PhysicsQueries, ARayFindsTheNearestColliderThatItMayHit) {
    // Along z: a box on layer 1 at 0, one on layer 2 at 5, one that lets rays through at 10, a trigger at 20.
    TestGame game;
    const Collider& near = game.add("near").add<Collider>({.shape = BoxShape{}});
    const Collider& far = game.add("far", {0, 0, 5}).add<Collider>({.shape = BoxShape{}, .layer = 2});
    game.add("glass", {0, 0, 10}).add<Collider>({.shape = BoxShape{}, .catchesRays = false});
    const Collider& zone = game.add("zone", {0, 0, 20}).add<Collider>({.shape = BoxShape{}, .trigger = true});
    struct Case {
        const char* what;
        Ray ray;
        float range;
        Layers layers;
        const Collider* hit;
        float distance;
    };
    const Ray fromBehind{{0, 0, -10}, axis::forward};
    for (const Case& c : {
             // From z = -10 the near box begins at -0.5, which gives 9.5 and puts it beyond a
             // range of 9. From z = 7 the zone's face at 19.5 is 12.5 away.
             Case{"the nearest", fromBehind, Physics::unlimited, allLayers, &near, 9.5F},
             Case{"of the layers asked", fromBehind, Physics::unlimited, 2, &far, 14.5F},
             Case{"not the one it starts in", {{0, 0, 0}, axis::forward}, Physics::unlimited, allLayers, &far, 4.5F},
             Case{"within range", fromBehind, 9, allLayers, nullptr, 0},
             Case{"a trigger, not glass", {{0, 0, 7}, axis::forward}, 100, allLayers, &zone, 12.5F},
             Case{"backwards", {{0, 0, 2.5F}, -axis::forward}, Physics::unlimited, allLayers, &near, 2},
         }) {
        SCOPED_TRACE(c.what);
        const std::optional<RayHit> hit = game.scene()->physics().castRay(c.ray, c.range, c.layers);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-3);
        }
    }
}

TEST(PhysicsQueries, ThePlaneQueryFindsTheFirstColliderAlongZThatCoversThePoint) {
    TestGame game;
    const Collider& back = game.add("back", {0, 0, 3}).add<Collider>({.shape = BoxShape{{4, 4, 1}}});
    const Collider& front = game.add("front", {1, 0, -2}).add<Collider>({.shape = SphereShape{1}, .layer = 2});
    Physics& physics = game.scene()->physics();
    // The sphere spans z from -3 to -1 and the back box from 2.5 to 3.5. Both cover (1, 0), and
    // the lower z wins until the layers leave the sphere out.
    EXPECT_EQ(physics.colliderAt({1, 0}), &front);
    EXPECT_EQ(physics.colliderAt({1, 0}, defaultLayer), &back);
    EXPECT_EQ(physics.colliderAt({-1.5F, 1.5F}), &back);
    EXPECT_EQ(physics.colliderAt({3, 3}), nullptr);
}

} // namespace
} // namespace chaman
