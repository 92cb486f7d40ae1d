/*
 * Checks how bodies move: falling, bouncing, locked axes, fast bodies, pushes, spin, speed limits,
 * gravity, drawing between steps and repeatability. Where a formula exists, the expected value is
 * worked out separately and compared with the simulation. Some tests run whole frames through the
 * game; those that need an exact number of steps call the physics directly. Several run the same
 * scene with a setting on and off, so that the second run proves the setting made the difference.
 */
#include "physics_fixture.h"

#include <algorithm>
#include <cmath>

namespace chaman {
namespace {

using namespace physics_test;

constexpr float g = 9.81F;

/// How fast a body that falls from rest through `height` arrives, slowed by `drag` as the rules have it.
float arrivalSpeed(float height, float drag) {
    // Fallen after t seconds: (g/k) t - (g/k^2) (1 - e^-kt). Found by halving.
    const auto fallen = [drag](float t) { return g / drag * t - g / (drag * drag) * (1 - std::exp(-drag * t)); };
    // The answer lies between early and late: at early the body has not yet fallen the height. Ten
    // seconds is far more than the falls used here need, and 60 halvings go beyond what a float
    // can tell apart.
    float early = 0;
    float late = 10;
    for (int i = 0; i < 60; ++i) {
        const float middle = (early + late) / 2;
        (fallen(middle) < height ? early : late) = middle;
    }
    // Speed after t seconds is (g/k)(1 - e^-kt). For 4.5 m and a drag of 0.1 it is about 9.1 m/s,
    // against 9.4 without drag.
    return g / drag * (1 - std::exp(-drag * early));
}

/// How high a body thrown up at `speed` rises, slowed by `drag`.
float riseOf(float speed, float drag) {
    // Found by following the rise until the speed is zero. At 0.85 * 9.1 = 7.7 m/s with a drag of
    // 0.1 it gives about 2.9 m. A drag of zero would divide by zero.
    return speed / drag - g / (drag * drag) * std::log(1 + drag * speed / g);
}

TEST(PhysicsMotion, ADroppedBallBouncesWithTheProductOfTheRestitutionsAndItsDrag) {
    const float dropHeight = 4.5F;
    struct Case {
        const char* what;
        Layers groundBouncesOff;
        float restitution;
    };
    // The ball's restitution is 1, so the ground's 0.85 is the product. In the second case the
    // ground bounces only what is on a layer the ball was not given.
    for (const Case& c : {Case{"bouncy ground", allLayers, 1 * 0.85F}, Case{"ground dead to the ball", 2, 0}}) {
        SCOPED_TRACE(c.what);
        TestGame game;
        Collider::Settings ground = groundCollider;
        ground.bouncesOff = c.groundBouncesOff;
        addGround(game, ground);
        Object& ball = addBall(game, {0, groundTop + ballRadius + dropHeight, 0});
        float lowest = ball.position().y;
        float apex = -100;
        bool rising = false;
        for (int frame = 0; frame < 3 * Clock::framesPerSecond; ++frame) {
            game.runFrame();
            const float y = ball.position().y;
            // Follows the ball down to its lowest point. The millimetre in the next branch keeps
            // tiny corrections at rest from passing for a bounce.
            if (y < lowest && !rising) {
                lowest = y;
            } else if (y > lowest + 1e-3F) {
                rising = true;
                apex = std::max(apex, y);
            }
            // The top of the first bounce has passed, so later bounces need not be run.
            if (rising && ball.get<Body>().velocity().y < -1) {
                break; // falling again
            }
        }
        const float arrival = arrivalSpeed(dropHeight, ballBody.drag);
        const float expected = riseOf(c.restitution * arrival, ballBody.drag);
        // The bounce happens at a step, somewhere within one step's travel of the ground.
        const float tolerance = arrival * step;
        // A ball that never rises leaves apex at -100, which the max turns into a height of 0.
        EXPECT_NEAR(std::max(apex - ballRadius - groundTop, 0.0F), expected, tolerance);
    }
}

TEST(PhysicsMotion, APlaneLockedBodyStaysInItsPlaneOnASlopeThatWouldTurnItAside) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        TestGame game;
        // Tilted about x and z, the slope sends what lands on it along both.
        Object& slope = addGround(game);
        slope.setLocalEuler({20, 0, 20});
        Body::Settings settings = ballBody;
        if (locked) {
            // One free axis is marked 1 and a locked one 0: the body moves in x and y and turns
            // about z.
            settings.freeMovement = {1, 1, 0};
            settings.freeRotation = {0, 0, 1};
        }
        Object& ball = addBall(game, {0, 1, 0}, settings);
        game.wait(1.5F);
        EXPECT_GT(std::abs(ball.position().x), 0.5F);
        if (locked) {
            // Exactly 0, not nearly: a locked axis must gather no drift at all.
            EXPECT_EQ(ball.position().z, 0);
            EXPECT_EQ(ball.get<Body>().velocity().z, 0);
            EXPECT_NEAR(glm::distance(ball.forward(), axis::forward), 0, 1e-6); // it turns about z alone
        } else {
            // The free ball does leave the plane, which shows that the lock had something to hold
            // back.
            EXPECT_GT(std::abs(ball.position().z), 0.5F);
        }
    }
}

TEST(PhysicsMotion, AFastSmallBallTunnelsThroughAThinWallOnlyWhenNotContinuous) {
    for (const bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        TestGame game;
        // In steps of 1.2 m the ball's centre goes 2.4, then 3.6. Its edge is at 2.545 before and
        // 3.455 after, so at no step does it overlap the wall around x = 3.
        Object& wall = game.add("wall", {3, 0, 0});
        wall.add<Collider>({.shape = BoxShape{{0.05F, 4, 4}}, .restitution = 0.5F});
        // A penalty ball: at 60 m/s it goes 1.2 m in a step, eight times its width.
        Object& ball = addBall(game, {0, 0, 0}, {.mass = 0.43F, .gravity = false, .continuous = continuous},
                               {.shape = SphereShape{0.145F}, .restitution = 1});
        ball.get<Body>().setVelocity({60, 0, 0});
        game.wait(0.5F);
        if (continuous) {
            EXPECT_LT(ball.position().x, 3);
            // The product of the restitutions is 1 * 0.5, so 60 m/s comes back as 30.
            EXPECT_NEAR(ball.get<Body>().velocity().x, -30, 1); // and it kept its bounce
        } else {
            EXPECT_GT(ball.position().x, 3);
        }
    }
}

TEST(PhysicsMotion, PushesChangeTheVelocityAsTheirKindSays) {
    const float mass = 4;
    const Vec3 amount{2, -6, 8};
    struct Case {
        Push kind;
        Vec3 change;
    };
    // Force and impulse are divided by the mass; force and acceleration also act for one step's
    // time. With x = 2, mass 4 and a step of 0.02 the changes are 0.01, 0.04, 0.5 and 2.
    for (const Case& c : {Case{Push::force, amount / mass * step}, Case{Push::acceleration, amount * step},
                          Case{Push::impulse, amount / mass}, Case{Push::velocityChange, amount}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        TestGame game;
        Object& box = game.add("box");
        Body& body = box.add<Body>({.mass = mass, .gravity = false});
        box.add<Collider>({.shape = BoxShape{}});
        // Already moving, so a push that replaced the velocity instead of adding to it would show.
        body.setVelocity({1, 0, 0});
        body.push(amount, c.kind);
        // Exactly one step, since a frame may hold none or several.
        game.scene()->physics().step(step);
        const Vec3 change = body.velocity() - Vec3{1, 0, 0};
        EXPECT_NEAR(glm::distance(change, c.change), 0, 1e-4) << change.x << " " << change.y << " " << change.z;
    }
}

TEST(PhysicsMotion, SpinTurnsTheObjectTheWayTheWorldTurnsAboutThatAxis) {
    for (const Vec3& axis : {axis::right, axis::up, axis::forward}) {
        TestGame game;
        Object& box = game.add("box");
        Body& body = box.add<Body>({.angularDrag = 0, .gravity = false});
        box.add<Collider>({.shape = BoxShape{}});
        body.setAngularVelocity(axis * 0.5F);
        // 50 steps of 0.02 s make one second, so 0.5 rad/s turns the box by 0.5 rad, about 28.6
        // degrees. Angular drag is 0, so the spin must not fade.
        for (int i = 0; i < 50; ++i) {
            game.scene()->physics().step(step);
        }
        const Quat expected = rotationAbout(axis, glm::degrees(0.5F));
        EXPECT_NEAR(std::abs(glm::dot(box.rotation(), expected)), 1, 1e-5);
        EXPECT_NEAR(glm::distance(body.angularVelocity(), axis * 0.5F), 0, 1e-5);
    }
}

TEST(PhysicsMotion, MaxSpeedCapsWhatAKickGives) {
    TestGame game;
    Object& ball = addBall(game, {0, 5, 0});
    // A velocity change ignores the mass, so the kick asks for 40 m/s against a limit of 15.
    ball.get<Body>().push({40, 0, 0}, Push::velocityChange);
    for (int frame = 0; frame < 10; ++frame) {
        game.runFrame();
        EXPECT_LE(glm::length(ball.get<Body>().velocity()), ballBody.maxSpeed + 1e-4F);
    }
    // The limit slows the ball but must not stop it.
    EXPECT_GT(ball.position().x, 1.5F);
}

TEST(PhysicsMotion, GravityCanBeSwitchedOffForABodyAndChangedForTheWorld) {
    TestGame game;
    Physics& physics = game.scene()->physics();
    // These settings replace ballBody as a whole, so this ball has none of its mass, drag or speed
    // limit.
    Object& floating = addBall(game, {0, 5, 0}, {.gravity = false});
    Object& falling = addBall(game, {5, 5, 0});
    game.wait(0.5F);
    EXPECT_EQ(floating.position().y, 5);
    EXPECT_LT(falling.position().y, 4);

    floating.get<Body>().setGravity(true);
    // Gravity now points along x, so the floating ball should gain x and keep its height. That
    // also shows the switch takes effect on a body already in the world.
    physics.setGravity({9.81F, 0, 0});
    EXPECT_EQ(physics.gravity(), Vec3(9.81F, 0, 0));
    game.wait(0.5F);
    EXPECT_GT(floating.position().x, 0.5F);
    EXPECT_NEAR(floating.position().y, 5, 1e-4);
}

TEST(PhysicsMotion, WhatIsDrawnMovesSmoothlyBetweenSlowMotionSteps) {
    TestGame game;
    game.scene()->clock().setScale(0.1F);
    game.scene()->clock().setStep(0.008F);
    Object& ball = addBall(game, {0, 5, 0}, {.gravity = false});
    ball.get<Body>().setVelocity({10, 0, 0});
    // Waits for the first step that moves the ball, as before it there is nothing to draw between.
    while (ball.position().x == 0) {
        game.runFrame();
    }
    float drawn = ball.drawnPosition().x;
    int moves = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.position().x;
        game.runFrame();
        moves += ball.position().x != before ? 1 : 0;
        // Twelve and a half steps a second: most frames see no step, yet every one draws the ball farther on.
        EXPECT_GT(ball.drawnPosition().x, drawn);
        EXPECT_LE(ball.drawnPosition().x, ball.position().x);
        // The drawn place trails the simulated one by at most one step's travel, 10 * 0.008 = 0.08
        // m.
        EXPECT_GE(ball.drawnPosition().x, ball.position().x - 10 * 0.008F - 1e-5F);
        drawn = ball.drawnPosition().x;
    }
    // Few frames moved the body, so the smooth drawing above cannot have come from the steps
    // themselves.
    EXPECT_LT(moves, 10);
}

TEST(PhysicsMotion, TheSameInputsGiveTheSamePositions) {
    // A full game with its own scene. Two of them are built and fed alike, so any difference at
    // the end comes from the simulation.
    struct Match {
        TestGame game;
        std::vector<Object*> things;

        Match() {
            addGround(game);
            for (int i = 0; i < 6; ++i) {
                // Staggered by 0.7 m across and 1.3 m up, less than a ball's width sideways, so
                // the balls can fall onto one another.
                things.push_back(&addBall(game, {i * 0.7F - 2, 2 + i * 1.3F, 0}));
            }
            Object& player = game.add("player", {-5, 0.5F, 0});
            player.add<Body>({.mass = 30, .drag = 0.7F, .freeMovement{1, 1, 0}, .freeRotation{0, 0, 0}});
            player.add<Collider>({.shape = CapsuleShape{0.9F, 2.4F}, .restitution = 0.6F, .friction = 0});
            // Added last on purpose: play() finds the player with back() and the first ball with
            // front().
            things.push_back(&player);
        }
        void play(int frame) {
            // Pushes right for 20 frames, then left for 20. 300 on a mass of 30 is an acceleration
            // of 10.
            things.back()->get<Body>().push({frame % 40 < 20 ? 300.0F : -300.0F, 0, 0}, Push::force);
            if (frame % 25 == 0) {
                things.front()->get<Body>().push({1, 2, 0}, Push::impulse);
            }
            game.runFrame();
        }
    };
    Match one;
    Match other;
    for (int frame = 0; frame < 240; ++frame) {
        one.play(frame);
        other.play(frame);
    }
    for (std::size_t i = 0; i < one.things.size(); ++i) {
        // Exact equality, since even the smallest rounding difference would grow with each
        // collision.
        EXPECT_EQ(one.things[i]->position(), other.things[i]->position()) << i;
        EXPECT_EQ(one.things[i]->rotation(), other.things[i]->rotation()) << i;
    }
    // Guards against two worlds that agree merely because nothing moved.
    EXPECT_NE(one.things.back()->position().x, -5);
}

} // namespace
} // namespace chaman
