/*
 * Keeps a frame and an image in step with a rectangle given in pointer pixels. Each late update
 * converts that rectangle into screen units, flipping it from bottom-left to top-left and taking
 * off the bars around the 16:9 area.
 */
#include "platform/ui/screen_picture.h"

#include "platform/input/input.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"

#include <algorithm>

namespace chaman::ui {

bool PixelRect::contains(Vec2 pixel) const {
    return pixel.x >= corner.x && pixel.y >= corner.y && pixel.x <= corner.x + size.x && pixel.y <= corner.y + size.y;
}

Vec2 PixelsToUnits::scale() const {
    // The screen's units fill the largest 16:9 part of the window, as the canvas lays them out, so that a pixel is
    // as wide as it is high in units too.
    const float perUnit = std::min(screenPixels.x / screenSize.x, screenPixels.y / screenSize.y);
    // The floor keeps the result finite when the window has no size.
    return Vec2{1 / std::max(perUnit, 1e-6F)};
}

// A 2000 by 900 window holds a 1600 by 900 area, so the bars are 200 and 0.
Vec2 PixelsToUnits::bars() const {
    const float perUnit = std::min(screenPixels.x / screenSize.x, screenPixels.y / screenSize.y);
    return (screenPixels - screenSize * perUnit) / 2.0F;
}

Vec2 PixelsToUnits::topLeftOf(const PixelRect& rect) const {
    // On a screen 1080 high, a corner at 100 and a height of 200 give 780 from the top.
    const Vec2 fromTop{rect.corner.x, screenPixels.y - rect.corner.y - rect.size.y};
    return (fromTop - bars()) * scale();
}

void ScreenPicture::onLateUpdate() {
    const PixelsToUnits convert{input().screenSize()};
    if (Frame* frame = frame_.get()) {
        frame->rect = {convert.topLeftOf(rect), rect.size * convert.scale()};
    }
    if (Image* image = image_.get()) {
        if (!(image->picture == picture)) {
            image->picture = picture;
        }
        image->color = color;
    }
}

ScreenPicture& addScreenPicture(Object& screen, std::string name, Picture picture, PixelRect rect, Color color) {
    Object& object = screen.addChild(std::move(name));
    auto& frame = object.add<Frame>(Rect{});
    auto& image = object.add<Image>(picture, color);
    image.fit = Image::Fit::stretch;
    auto& shown = object.add<ScreenPicture>(std::move(picture), rect, color);
    shown.frame_ = frame;
    shown.image_ = image;
    // Places the picture at once; both references must be set first, or it would skip them.
    shown.onLateUpdate();
    return shown;
}

} // namespace chaman::ui
