/*
 * Checks that a hinge's spring turns its object gradually to a target angle, first one way and
 * then the other, and stays there.
 */
#include "platform/physics/hinge.h"
#include "platform/scene/object.h"

#include "support/test_game.h"

namespace chaman {
namespace {

TEST(PhysicsHinge, ItsSpringSettlesAtTheTargetAboutItsParentsAxis) {
    TestGame game;
    Object& player = game.add("player");
    Object& head = player.addChild("head", {0, 1, 0}).setLocalEuler({0, 30, 0});
    const Quat rest = head.localRotation();
    Hinge& hinge = head.add<Hinge>({.axis = axis::forward});
    for (const float target : {15.0F, -15.0F}) {
        hinge.setTarget(target);
        game.wait(0.1F);
        EXPECT_GT(std::abs(hinge.angle() - target), 1); // it takes time
        game.wait(2);
        EXPECT_NEAR(hinge.angle(), target, 0.01);
        // The hinge's turn is applied after the rest rotation, so the axis is the parent's and not
        // the head's, which is turned by 30 degrees.
        const Quat expected = rotationAbout(axis::forward, target) * rest;
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(head.localRotation(), expected)), 1, 1e-6);
    }
}

} // namespace
} // namespace chaman
