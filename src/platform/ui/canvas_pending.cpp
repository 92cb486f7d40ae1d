// Stands in for the user interface until it is written: a screen that takes no presses.
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman::ui {

// Keeps references to the scene and to its new child, so the scene must outlive the canvas.
Canvas::Canvas(Scene& scene) : scene_(scene), root_(scene.root().addChild("Screen")) {}
void Canvas::handleInput() {}
std::vector<Placed> Canvas::layout() const {
    return {};
}
Vec2 Canvas::toPixels(Vec2 point) const {
    return point;
}
std::vector<Button*> Canvas::reachableButtons() const {
    return {};
}
std::optional<Vec2> Canvas::bringWithinReach(Button& /*button*/) {
    return std::nullopt;
}
InputField* Canvas::fieldWithKeyboard() const {
    return nullptr;
}
void Button::onPointerDown(const Pointer& /*pointer*/) {}
void Button::onPointerMove(const Pointer& /*pointer*/) {}
void Button::onPointerUp(const Pointer& /*pointer*/) {}
void Button::onPointerCancel() {}
// Left and top edges are inside, right and bottom are not: from 0 with width 10, 0 is in and 10 is
// out, so touching rectangles share no point.
bool Rect::contains(Vec2 point) const {
    return point.x >= topLeft.x && point.y >= topLeft.y && point.x < topLeft.x + size.x && point.y < topLeft.y + size.y;
}
Rect Rect::intersection(const Rect& other) const {
    const Vec2 from = glm::max(topLeft, other.topLeft);
    const Vec2 to = glm::min(bottomRight(), other.bottomRight());
    // Rectangles that lie apart would give a negative size: 0 to 10 against 15 to 20 gives 10 - 15
    // = -5, held at 0.
    return {from, glm::max(to - from, Vec2{0})};
}

} // namespace chaman::ui
