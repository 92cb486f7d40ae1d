#pragma once

#include "platform/scene/component.h"
#include "platform/ui/box.h"

namespace chaman::ui {

/// Something in a frame that takes a press. The topmost control under a pointer gets it, and keeps it until it lifts.
class Control : public Component {
public:
    struct Pointer {
        Vec2 position{0}; ///< On the screen, in units.
        Rect frame;       ///< Where the control is on the screen.
    };

    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    virtual void onPointerMove(const Pointer& /*pointer*/) {}
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    /// The press is over without an effect: a list began to scroll, or the control was hidden.
    virtual void onPointerCancel() {}
};

/// Swallows presses, so that nothing beneath it gets them.
class Cover : public Control {};

/// Marks a collider in the world as a button that rules recognise by its object's name when a pointer's ray hits it.
class WorldButton : public Component {};

/// Marks a screen picture as a button whose rules test the pointers against its rectangle themselves.
class PictureButton : public Component {};

} // namespace chaman::ui
