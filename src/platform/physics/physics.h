#pragma once

#include "platform/physics/collider.h"

#include <limits>
#include <memory>
#include <optional>

namespace chaman {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// A scene's physical world. Until a collider or a body runs it costs nothing.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    explicit Physics(Scene& scene);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    /// 9.81 downwards unless set.
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    /// The nearest collider or trigger that catches rays, where it stands now, even during a pause.
    /// One that the ray starts inside is not hit.
    std::optional<RayHit> castRay(const Ray& ray, float range = unlimited, Layers layers = allLayers);
    /// The plane's query: the first collider, looking along +z, that covers this x and y.
    Collider* colliderAt(Vec2 point, Layers layers = allLayers);

    /// Simulates, moves the bodies' objects, then reports contacts and triggers.
    void step(float seconds);
    /// Gives each moving body a drawn pose between its last two steps.
    void interpolate(float progress);

private:
    friend class Body;
    friend class Collider;

    struct World;
    std::unique_ptr<World> world_;
};

} // namespace chaman
