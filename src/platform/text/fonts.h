#pragma once

#include "platform/math.h"
#include "platform/text/font_atlas.h"
#include "platform/text/text.h"

#include <memory>
#include <string_view>
#include <utility>

namespace chaman {

/// The game's two typefaces, measured in ems and drawn into an atlas on first use.
class Fonts {
public:
    struct Glyph {
        bool visible = false;
        Vec2 offset{0}; ///< From the pen on the baseline to the quad's top left, in ems with y down.
        Vec2 size{0};   ///< In ems.
        FontAtlas::Place place;
        Vec2 texels{0}; ///< The size in the atlas.
    };

    /// Throws std::runtime_error, naming the file, when a font cannot be read.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// From the baseline up to the top of the line's box, in ems; the same for both weights.
    float ascender() const;
    float descender() const; ///< Down from the baseline, positive.

    float advance(Weight weight, char32_t c);
    /// Invisible when the atlas has no room for it, which ranOutOfRoom() then tells.
    const Glyph& glyph(Weight weight, char32_t c, FontAtlas& atlas);
    /// Whether a glyph found no room since last asked.
    bool ranOutOfRoom() { return std::exchange(full_, false); }
    /// For an atlas that has been cleared: every glyph is drawn again when next asked for.
    void forgetGlyphs();
    /// Draws into the atlas, on several threads, those of these characters' glyphs that it lacks, so that glyph()
    /// finds them ready, the same as it would have drawn them.
    void prepare(Weight weight, std::u32string_view characters, FontAtlas& atlas);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool full_ = false;
};

} // namespace chaman
