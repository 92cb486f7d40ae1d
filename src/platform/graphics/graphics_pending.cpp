// Stands in for drawing until it is written: no camera, and pictures that are only their names.
#include "platform/graphics/camera.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/picture.h"

#include <stdexcept>

namespace chaman {

Camera* Camera::main(Scene& /*scene*/) {
    return nullptr;
}
Vec3 Camera::toScreen(Vec3 /*point*/) const {
    return Vec3{0};
}

Picture Picture::asset(std::string_view name) {
    Picture picture;
    picture.source_ = std::make_shared<const Source>(Source{std::string(name), {}});
    return picture;
}
Picture Picture::svg(std::string key, std::function<std::string()> write) {
    Picture picture;
    picture.source_ = std::make_shared<const Source>(Source{std::move(key), std::move(write)});
    return picture;
}
const std::string& Picture::key() const {
    static const std::string none;
    return source_ ? source_->key : none;
}
std::string Picture::read() const {
    return source_ && source_->read ? source_->read() : std::string{};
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
