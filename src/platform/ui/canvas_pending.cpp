// Stands in for the user interface until it is written: a screen that takes no presses.
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman::ui {

Canvas::Canvas(Scene& scene) : scene_(scene), root_(scene.root().addChild("Screen")) {}
void Canvas::handleInput() {}

} // namespace chaman::ui
