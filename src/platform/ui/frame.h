#pragma once

#include "platform/scene/object.h"
#include "platform/ui/box.h"

#include <utility>

namespace chaman::ui {

/// Makes its object a rectangle on the screen. Children lie over their parent and later siblings over earlier ones;
/// an object without a frame is just a group, as large as its parent.
class Frame : public Component {
public:
    explicit Frame(Rect place) : rect(std::move(place)) {}

    Rect rect; ///< In the parent.

    // These four hold for everything inside the frame too.
    Vec2 shift{0};
    float scale = 1; ///< About the centre.
    float opacity = 1;
    bool pressable = true;

    bool clips = false;
};

/// A new child of `parent` with a frame.
Object& addFrame(Object& parent, Box box = fill(), std::string name = {});

/// Of the object's own frame, or the nearest above it.
Vec2 sizeOf(const Object& object);

} // namespace chaman::ui
