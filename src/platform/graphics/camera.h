#pragma once

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/component.h"

#include <optional>

namespace chaman {

/// One sun, a light from all round and a rim. `scene.state<Lighting>()` lights the world.
struct Lighting {
    Vec3 sunDirection{0.35F, -0.75F, 0.55F}; ///< The way that the light travels.
    Color sun{0.45F, 0.43F, 0.38F};
    Color ambient{0.66F, 0.68F, 0.74F};
    Color rim{0.22F, 0.25F, 0.3F};
};

struct Lens {
    float fieldOfView = 60; ///< Vertical.
    bool orthographic = false;
    float halfHeight = 5; ///< Of an orthographic view.
    float nearPlane = 0.3F;
    float farPlane = 500;
};

/// Looks along its object's +z. Of those that are running, the one added last shows the world.
class Camera : public Component {
public:
    struct Settings {
        Lens lens;
        Color background = black;
    };

    static constexpr float aspect = 16.0F / 9;

    explicit Camera(Settings settings) : lens(settings.lens), background(settings.background) {}

    /// Null if none is running.
    static Camera* main(Scene& scene);

    /// Through a pixel, counted from the picture's bottom left.
    Ray rayThrough(Vec2 pixel) const;
    /// The point that shows at a pixel, `depth` in front of the camera.
    Vec3 toWorld(Vec2 pixel, float depth) const;
    /// The pixel at which a point shows, and as z how far in front of the camera it is.
    Vec3 toScreen(Vec3 point) const;

    void onAttach() override;

    Lens lens;
    Color background;
};

} // namespace chaman
