#include "eleven/steering.h"

#include "platform/physics/body.h"

#include <cmath>

namespace chaman::steering {
namespace {

constexpr float tooNear = 1e-5F;
constexpr float aboutTurn = 10;
// Turns closer than this to the present one are skipped: a man who already faces the ball stays as he is, and
// neither his figure nor his body has to be placed again.
constexpr float sameTurn = 1e-7F;
constexpr float shoulders = 1.5F; // a ball touching him higher than this is on top of him, not against him
constexpr float lying = 1.5F;     // slower up or down than this, it lies there rather than bouncing off
constexpr float crown = 0.3F;     // nearer his middle than this, along the ground, it lies on him
constexpr float carried = 6;      // no faster along than a man runs: a struck ball is never stopped dead
// A ball nodded off flies on faster than a man runs, and high enough to clear his shoulders: the man who runs on
// after it does not get back under it.
constexpr float nodForward = 6;
constexpr float nodUp = 2.5F;

} // namespace

Vec3 local(const Object& self, Vec3 point) {
    return glm::inverse(self.rotation()) * (point - self.position());
}

float value(const Object& self, Vec3 target, bool behindRule) {
    const Vec3 there = local(self, target);
    const float distance = glm::length(there);
    if (distance < tooNear) {
        return 0;
    }
    const float share = there.x / distance;
    return behindRule && share == 0 && there.z < 0 ? aboutTurn : share;
}

void turn(Object& self, float degrees) {
    if (degrees != 0) {
        self.setRotation(self.rotation() * rotationAbout(axis::up, degrees));
    }
}

void faceFlat(Object& self, Vec3 point) {
    const Vec3 at = self.position();
    const Vec3 way{point.x - at.x, 0, point.z - at.z};
    if (glm::length(way) <= tooNear) {
        return;
    }
    const Quat facing = lookRotation(way);
    if (1 - std::abs(glm::dot(facing, self.rotation())) > sameTurn) {
        self.setRotation(facing);
    }
}

void move(Object& self, Vec3 offset) {
    if (offset != Vec3{0}) {
        self.setPosition(self.position() + offset);
    }
}

bool liesOn(const Object& self, const Object& ball, const Body& body) {
    const Vec3 at = local(self, ball.position());
    const Vec3 v = body.velocity();
    const bool onTop = at.y > shoulders && glm::length(Vec3{at.x, 0, at.z}) < crown;
    return onTop && std::abs(v.y) <= lying && glm::length(Vec3{v.x, 0, v.z}) <= carried && !body.kinematic();
}

bool nodOff(const Object& self, Object& ball, Body& body) {
    if (!liesOn(self, ball, body)) {
        return false;
    }
    body.setVelocity(self.forward() * nodForward + axis::up * nodUp);
    return true;
}

} // namespace chaman::steering
