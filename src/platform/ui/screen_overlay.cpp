/*
 * Draws pictures by handing each draw() call the next image from a pool of children. drawn_ is
 * both the count and the next free index: it returns to zero before the passes run, and slots from
 * it onwards are hidden afterwards.
 */
#include "platform/ui/screen_overlay.h"

#include "platform/input/input.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen_picture.h"

#include <algorithm>

namespace chaman::ui {

void ScreenOverlay::addPass(const Component& owner, Pass pass) {
    passes_.push_back({&owner, owner.lifetime(), std::move(pass)});
}

// Grows the pool on demand and keeps its slots for later frames. Children are added in index
// order, so a later draw lies over an earlier one.
ScreenOverlay::Slot& ScreenOverlay::slot(std::size_t index) {
    while (slots_.size() <= index) {
        Object& child = object().addChild("overlay");
        auto& frame = child.add<Frame>(Rect{});
        frame.pressable = false;
        auto& image = child.add<Image>(Picture{});
        image.fit = Image::Fit::stretch;
        slots_.push_back({child, frame, image});
    }
    return slots_[index];
}

void ScreenOverlay::draw(const Picture& picture, Vec2 topLeft, Vec2 size, Color color) {
    Slot& used = slot(static_cast<std::size_t>(drawn_++));
    const PixelsToUnits convert{input().screenSize()};
    const Vec2 perPixel = convert.scale();
    used.frame->rect = {(topLeft - convert.bars()) * perPixel, size * perPixel};
    if (!(used.image->picture == picture)) {
        used.image->picture = picture;
    }
    used.image->color = color;
    used.object->setShown(true);
}

void ScreenOverlay::onLateUpdate() {
    // Has to come before the loop, which follows the plain owner pointer and would otherwise reach
    // a destroyed component.
    std::erase_if(passes_, [](const Entry& entry) { return entry.lifetime.expired(); });
    drawn_ = 0;
    // A pass may add another; those run from the next frame.
    for (std::size_t i = 0, count = passes_.size(); i < count; ++i) {
        if (passes_[i].owner->running()) {
            passes_[i].pass(*this);
        }
    }
    for (std::size_t i = static_cast<std::size_t>(drawn_); i < slots_.size(); ++i) {
        slots_[i].object->setShown(false);
    }
}

} // namespace chaman::ui
