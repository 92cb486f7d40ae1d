#include "eleven/steering.h"

namespace chaman::steering {
namespace {

constexpr float tooNear = 1e-5F;
constexpr float aboutTurn = 10;

} // namespace

float value(const Object& self, Vec3 target, bool behindRule) {
    const Vec3 local = self.toLocal(target);
    const float distance = glm::length(local);
    if (distance < tooNear) {
        return 0;
    }
    const float share = local.x / distance;
    return behindRule && share == 0 && local.z < 0 ? aboutTurn : share;
}

void turn(Object& self, float degrees) {
    if (degrees != 0) {
        self.setRotation(self.rotation() * rotationAbout(axis::up, degrees));
    }
}

void faceFlat(Object& self, Vec3 point) {
    const Vec3 at = self.position();
    const Vec3 way{point.x - at.x, 0, point.z - at.z};
    if (glm::length(way) > tooNear) {
        self.setRotation(lookRotation(way));
    }
}

void move(Object& self, Vec3 offset) {
    self.setPosition(self.position() + offset);
}

} // namespace chaman::steering
