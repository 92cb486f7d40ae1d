/*
 * Resolves a new child's box against the nearest frame at or above its parent, or the whole screen
 * without one.
 */
#include "platform/ui/frame.h"

namespace chaman::ui {

Object& addFrame(Object& parent, Box box, std::string name) {
    Object& child = parent.addChild(std::move(name));
    child.add<Frame>(box.within(sizeOf(parent)));
    return child;
}

Vec2 sizeOf(const Object& object) {
    const auto* frame = object.findAbove<Frame>();
    return frame ? frame->rect.size : screenSize;
}

} // namespace chaman::ui
