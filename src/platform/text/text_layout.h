#pragma once

#include "platform/math.h"
#include "platform/text/font_atlas.h"
#include "platform/text/text.h"

#include <memory>
#include <string_view>
#include <vector>

namespace chaman {

/// One glyph to draw: a rectangle in units and the matching rectangle of the atlas.
struct GlyphQuad {
    Vec2 topLeft{0}; ///< In units from the box's top left, with y down.
    Vec2 size{0};
    Vec2 atlasTopLeft{0}; ///< In atlas texels; divide by the atlas's size for texture coordinates.
    Vec2 atlasSize{0};
};

/// Text set into a box: glyphs left to right, line by line, already joined, ordered, wrapped and shrunk.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    float size = 0; ///< The em after shrinking to fit; at most the style's size.
    int lines = 0;
    Vec2 inkTopLeft{0}; ///< The lines' box, in the same units as the glyphs.
    Vec2 inkSize{0};
    float unitsPerTexel = 0; ///< How large an atlas texel is drawn.

    /// The field's value where an outline `thickness` units wide ends (the glyph's own edge is 0.5).
    /// Outlines wider than the field reaches are held to it.
    float outlineEdge(float thickness) const;
};

/// Sets text for drawing: the one path from a Text's reading-order UTF-8 to glyphs on the screen. It owns the
/// fonts and the atlas, and remembers recent layouts, so asking again for the same text, style and box is a
/// lookup. Colours and outlines do not change a layout, only the shader's inputs.
class TextLayouter {
public:
    /// With an atlas of at most so many rows.
    explicit TextLayouter(int atlasRows = FontAtlas::mostHeightAtFirst);
    ~TextLayouter();
    TextLayouter(const TextLayouter&) = delete;
    TextLayouter& operator=(const TextLayouter&) = delete;

    /// A side of `box` that is 0 or less sets no limit that way: with no width there is no wrapping, and the
    /// lines align about x = 0; with no height the lines are centred about y = 0. The result stays valid for
    /// as long as the caller keeps it, and is shared with later calls that ask for the same.
    std::shared_ptr<const TextLayout> layout(std::string_view text, const TextStyle& style, Vec2 box);

    struct Wanted {
        std::string_view text;
        Weight weight = Weight::bold;
    };
    /// Draws the glyphs that these texts need and the atlas lacks, several at once, so that a screen full of new
    /// text is ready in a fraction of the time that laying it out would take glyph by glyph. Laying out gives the
    /// same with or without it.
    void prepare(const std::vector<Wanted>& texts);

    const FontAtlas& atlas() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace chaman
