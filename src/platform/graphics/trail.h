#pragma once

#include "platform/color.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/component.h"

#include <deque>

namespace chaman {

class Renderer;

/// A fading ribbon behind a moving object, as long as the way it went in the last `length` game seconds.
/// Put it on an object of its own at the world's origin: the ribbon is built in world space and turned
/// towards the camera.
class Trail : public Component {
public:
    struct Settings {
        Ref<Object> target;
        float width = 0.25F;
        Color color = white;
        float length = 1; ///< Seconds.
    };

    explicit Trail(Settings settings) : settings_(std::move(settings)) {}

    float length() const { return settings_.length; }
    /// 0 wipes what has been drawn, so a jump of the target leaves no streak.
    void setLength(float seconds);
    std::size_t pointCount() const { return points_.size(); }

    void onCreate() override;
    void onLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void rebuild();

    Settings settings_;
    std::deque<Point> points_;
    MeshPtr mesh_;
};

} // namespace chaman
