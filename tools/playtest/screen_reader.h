#pragma once

#include "platform/math.h"
#include "platform/ui/box.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

class Object;
class Scene;
class TextLayouter;
namespace ui {
class Control;
}

/// A rectangle on the screen in pixels, counted from the bottom left as touches are.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 point) const;
    /// Whether the two share more than an edge.
    bool overlaps(const ScreenRect& other) const;
    bool inside(const ScreenRect& other) const;
};

/// A text that a player can read, with where its letters lie on the screen.
struct ShownText {
    std::string text;
    ScreenRect rect;
    const Object* object = nullptr;
    bool inWorld = false;
};

/// Reads the screen as a player does: what can be read, where things show, and what a finger can use. It draws
/// nothing, but sets texts as the painter would, so that their rectangles are those of the letters on the screen.
class ScreenReader {
public:
    /// Sets texts with `layouter`, which outlives it.
    ScreenReader(Scene& scene, TextLayouter& layouter);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /// Every readable text, on the screen or in the world, in reading order: rows from the top, each from the right.
    std::vector<ShownText> texts();

    /// Where the object shows: the middle of its frame on the screen, or its origin as the camera (or the little
    /// world of a screen's stage) sees it. None if it lies behind the camera.
    std::optional<Vec2> pointOf(const Object& object) const;

    struct Usable {
        std::string name;
        ScreenRect rect;
        ui::Control* control = nullptr; ///< Null for buttons in the world and joysticks.
    };
    /// All that a finger could press, hold or drag now, if need be after scrolling: buttons, sliders, toggles,
    /// choices, input fields, named buttons in the world and joysticks. Rectangles are as the screen stands now.
    std::vector<Usable> usables();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace chaman
