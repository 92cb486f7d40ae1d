#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <utility>

namespace chaman::ui {

class Frame;
class Image;

/// A rectangle of the picture in pixels, with its corner at the bottom left as pointers count.
struct PixelRect {
    Vec2 corner{0};
    Vec2 size{0};

    bool contains(Vec2 pixel) const;
    Vec2 centre() const { return corner + size / 2.0F; }
};

/// A picture placed on the screen by a rectangle in pixels, with a colour whose alpha fades it, for rules that work in
/// the pixels of the pointers. It shows through a frame and an image of its own object, which it keeps in step.
class ScreenPicture : public Component {
public:
    ScreenPicture(Picture shown, PixelRect place, Color tint = white)
        : picture(std::move(shown)), rect(std::move(place)), color(tint) {}

    bool hitTest(Vec2 pixel) const { return rect.contains(pixel); }

    void onLateUpdate() override;

    Picture picture;
    PixelRect rect;
    Color color;

private:
    friend ScreenPicture& addScreenPicture(Object&, std::string, Picture, PixelRect, Color);

    Ref<Frame> frame_;
    Ref<Image> image_;
};

/// A new child of the screen (or of an object that fills it) that shows `picture` at `rect`.
ScreenPicture& addScreenPicture(Object& screen, std::string name, Picture picture, PixelRect rect, Color color = white);

/// Converts a rectangle in pixels from the top left, as the overlay counts, into the screen's units.
struct PixelsToUnits {
    Vec2 screenPixels;

    /// Units a pixel, the same both ways.
    Vec2 scale() const;
    /// The bands beside or above and below the units' 16:9, in pixels.
    Vec2 bars() const;
    /// Of a rectangle whose corner is at the bottom left.
    Vec2 topLeftOf(const PixelRect& rect) const;
};

} // namespace chaman::ui
