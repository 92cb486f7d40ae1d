#include "platform/text/font_atlas.h"

#include <algorithm>
#include <cstring>

namespace chaman {

namespace {

constexpr int firstHeight = 256;
/// Between glyphs, so that filtering at a quad's edge never reads a neighbour.
constexpr int gap = 1;

} // namespace

FontAtlas::Place FontAtlas::reserve(int w, int h) {
    w = std::min(w, width);
    if (shelfX_ + w + gap > width) {
        shelfY_ += shelfHeight_ + gap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    const Place place{shelfX_, shelfY_};
    shelfX_ += w + gap;
    shelfHeight_ = std::max(shelfHeight_, h);
    int grown = std::max(height_, firstHeight);
    while (shelfY_ + shelfHeight_ > grown) {
        grown *= 2;
    }
    if (grown != height_) {
        height_ = grown;
        pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height_), 0);
        ++revision_;
    }
    return place;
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
