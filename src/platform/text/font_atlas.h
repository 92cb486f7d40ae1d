#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace chaman {

/// The glyphs that text has needed so far, in one single-channel bitmap that the painter uploads as a texture.
///
/// Each glyph is a signed distance field: a texel holds 0.5 on the glyph's edge, more inside and less outside,
/// falling by 0.5 over `spread` texels. One rasterisation then serves every size on every screen, a shader
/// draws a sharp edge with a smoothstep over the screen-space derivative, and the outline is the same lookup
/// with a lower threshold. The bitmap grows up to its most height and never moves a glyph, so a layout stays valid
/// until the atlas is cleared to make room, which `generation()` tells.
///
/// In a fragment shader, with `d` the texel sampled with linear filtering and `w = fwidth(d)`:
/// fill = smoothstep(0.5 - w, 0.5 + w, d), and the outline, under the fill, is
/// smoothstep(edge - w, edge + w, d) with `edge` from TextLayout::outlineEdge.
class FontAtlas {
public:
    /// The glyph's em in the bitmap, in texels.
    static constexpr int emTexels = 48;
    /// How far from the edge the field reaches, in texels, and so the thickest outline there can be.
    static constexpr int spread = 8;
    static constexpr int width = 1024;
    /// Four megabytes: room for every glyph of the game's two fonts, so that only other fonts could fill it.
    static constexpr int mostHeightAtFirst = 4096;

    explicit FontAtlas(int mostHeight = mostHeightAtFirst) : mostHeight_(mostHeight) {}

    int height() const { return height_; }
    /// `width` x `height` bytes, rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Changes whenever a glyph is added or the bitmap grows: upload again when it differs from the last.
    std::uint64_t revision() const { return revision_; }
    /// Changes whenever the atlas is cleared: glyphs placed before then are gone.
    std::uint64_t generation() const { return generation_; }

    // Filled by the layout that owns it.
    struct Place {
        int x = 0;
        int y = 0;
    };
    int mostHeight() const { return mostHeight_; }
    /// Where a `w` x `h` glyph goes; grows the bitmap when the shelves are full. Empty when it would grow past
    /// the most height.
    std::optional<Place> reserve(int w, int h);
    void write(Place place, int w, int h, const std::uint8_t* rows, int pitch);
    /// Lets every glyph go, keeping the bitmap's size.
    void clear();

private:
    int mostHeight_;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 0;
    std::uint64_t generation_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace chaman
