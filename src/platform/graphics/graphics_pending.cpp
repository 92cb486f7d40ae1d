// Stands in for drawing until it is written: no camera and no pictures.
#include "platform/graphics/camera.h"
#include "platform/graphics/offscreen_painter.h"

#include <stdexcept>

namespace chaman {

Camera* Camera::main(Scene& /*scene*/) {
    return nullptr;
}
Vec3 Camera::toScreen(Vec3 /*point*/) const {
    return Vec3{0};
}

struct OffscreenPainter::State {};

OffscreenPainter::OffscreenPainter(int /*width*/, int /*height*/) {
    throw std::runtime_error("this build cannot draw yet");
}
OffscreenPainter::~OffscreenPainter() = default;
void OffscreenPainter::shoot(Scene& /*scene*/, const std::filesystem::path& /*file*/) {}
int OffscreenPainter::draw(Scene& /*scene*/) {
    return 0;
}

} // namespace chaman
