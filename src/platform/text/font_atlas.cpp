/*
 * Packs glyphs on shelves, left to right and then downwards, in a bitmap of fixed width. reserve()
 * must come before write(), since it grows the bitmap that write() clips to.
 */
#include "platform/text/font_atlas.h"

#include <algorithm>
#include <cstring>

namespace chaman {

namespace {

constexpr int firstHeight = 256;
/// Between glyphs, so that filtering at a quad's edge never reads a neighbour.
constexpr int gap = 1;

} // namespace

std::optional<FontAtlas::Place> FontAtlas::reserve(int w, int h) {
    w = std::min(w, width);
    int x = shelfX_;
    int y = shelfY_;
    int tallest = shelfHeight_;
    if (x + w + gap > width) {
        y += tallest + gap;
        x = 0;
        tallest = 0;
    }
    tallest = std::max(tallest, h);
    // The shelf members are still untouched here, so a refused glyph costs no room and a smaller
    // one may yet fit.
    if (y + tallest > mostHeight_) {
        return std::nullopt;
    }
    const Place place{x, y};
    shelfX_ = x + w + gap;
    shelfY_ = y;
    shelfHeight_ = tallest;
    int grown = std::max(height_, firstHeight);
    while (shelfY_ + shelfHeight_ > grown) {
        grown *= 2;
    }
    // Doubling can pass the limit: with a most height of 300, 256 becomes 512 and is cut to 300,
    // which the check above has shown to be enough.
    grown = std::min(grown, std::max(mostHeight_, height_));
    if (grown != height_) {
        height_ = grown;
        pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height_), 0);
        ++revision_;
    }
    return place;
}

void FontAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
    ++revision_;
    ++generation_;
}

void FontAtlas::write(Place place, int w, int h, const std::uint8_t* rows, int pitch) {
    w = std::min(w, width - place.x);
    h = std::min(h, height_ - place.y);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&pixels_[static_cast<std::size_t>((place.y + y) * width + place.x)], rows + y * pitch,
                    static_cast<std::size_t>(std::max(w, 0)));
    }
    ++revision_;
}

} // namespace chaman
