/*
 * Turns screen pixels into world rays and points and back, and picks the camera that shows the
 * world. Both directions pass through the letterbox, between pixels and a picture space from -1 to
 * 1, and then through the camera's view. Each camera joins a list in the scene's state when it is
 * attached, and the search for the main one runs from that list's end.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/letterbox.h"
#include "platform/graphics/view.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

#include <vector>

namespace chaman {

namespace {

/// A scene's cameras in the order in which they were added.
struct Cameras {
    std::vector<Ref<Camera>> added;
};

View viewOf(const Camera& camera) {
    return View::of(camera.object().drawnMatrix(), camera.lens);
}

Vec2 toPicture(const Camera& camera, Vec2 pixel) {
    const Letterbox picture = Letterbox::in(camera.input().screenSize());
    // On a 1600 by 1000 screen the picture starts at (0, 50) and is 900 high, so pixel (800, 500)
    // becomes (0, 0).
    return (pixel - picture.origin) / picture.size * 2.0F - 1.0F;
}

} // namespace

Camera* Camera::main(Scene& scene) {
    auto& cameras = scene.state<Cameras>().added;
    // Must come before the loop, which dereferences each entry that is left.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->running()) {
            return camera->get();
        }
    }
    return nullptr;
}

void Camera::onAttach() {
    scene().state<Cameras>().added.emplace_back(*this);
}

Ray Camera::rayThrough(Vec2 pixel) const {
    return viewOf(*this).rayThrough(toPicture(*this, pixel));
}

Vec3 Camera::toWorld(Vec2 pixel, float depth) const {
    return viewOf(*this).toWorld(toPicture(*this, pixel), depth);
}

Vec3 Camera::toScreen(Vec3 point) const {
    const Vec3 onPicture = viewOf(*this).toPicture(point);
    const Letterbox picture = Letterbox::in(input().screenSize());
    return {picture.origin + (Vec2{onPicture} + 1.0F) / 2.0F * picture.size, onPicture.z};
}

} // namespace chaman
