#include "platform/text/fonts.h"

#include "platform/host/assets.h"
#include "platform/text/distance_field.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace chaman {

namespace {

/// The glyph is drawn this many times finer than the field, whose edge is then placed to a third of a texel:
/// finer costs more than it shows.
constexpr int oversampling = 3;

/// Fields made at once are shared among this many threads at most, each with a few glyphs at the least: a thread
/// costs less to start than one glyph's field, which takes most of a millisecond.
constexpr std::size_t mostGlyphWorkers = 8;
constexpr std::size_t glyphsAWorker = 4;

constexpr std::array fontFiles{"third_party/vazirmatn/Vazirmatn-Bold.ttf", "third_party/vazirmatn/Vazirmatn-Black.ttf"};

struct Face {
    FT_Face face = nullptr;
    float perUnit = 0; ///< Ems in a font unit.
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<FT_UInt, Fonts::Glyph> glyphs;
};

} // namespace

struct Fonts::Impl {
    FT_Library library = nullptr;
    std::array<Face, fontFiles.size()> faces;

    Impl() {
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType would not start");
        }
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const std::string path = assetPath(fontFiles[i]).string();
            if (FT_New_Face(library, path.c_str(), 0, &faces[i].face) != 0 ||
                FT_Set_Pixel_Sizes(faces[i].face, 0, FontAtlas::emTexels * oversampling) != 0) {
                FT_Done_FreeType(library);
                throw std::runtime_error("cannot read the font " + path);
            }
            faces[i].perUnit = 1.0F / static_cast<float>(faces[i].face->units_per_EM);
        }
    }

    ~Impl() { FT_Done_FreeType(library); }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Face& face(Weight weight) { return faces[weight == Weight::black ? 1 : 0]; }

    /// A glyph drawn by FreeType, before its distance field is made.
    struct Drawn {
        FT_UInt index = 0;
        std::vector<std::uint8_t> coverage;
        int width = 0;
        int height = 0;
        Vec2 bearing{0}; ///< Left and top, in fine pixels.
        DistanceField field;
    };

    /// False for a glyph with nothing to show.
    static bool render(Face& face, FT_UInt index, Drawn& drawn) {
        drawn.index = index;
        if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return false;
        }
        const FT_Bitmap& bitmap = face.face->glyph->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return false;
        }
        drawn.width = static_cast<int>(bitmap.width);
        drawn.height = static_cast<int>(bitmap.rows);
        drawn.coverage.resize(static_cast<std::size_t>(drawn.width) * static_cast<std::size_t>(drawn.height));
        for (int y = 0; y < drawn.height; ++y) {
            std::memcpy(&drawn.coverage[static_cast<std::size_t>(y * drawn.width)], bitmap.buffer + y * bitmap.pitch,
                        static_cast<std::size_t>(drawn.width));
        }
        drawn.bearing = {static_cast<float>(face.face->glyph->bitmap_left),
                         static_cast<float>(face.face->glyph->bitmap_top)};
        return true;
    }

    static void makeField(Drawn& drawn) {
        drawn.field = makeDistanceField(drawn.coverage.data(), drawn.width, drawn.height, drawn.width, oversampling,
                                        FontAtlas::spread);
    }

    /// Empty when the atlas has no room left.
    static std::optional<Glyph> place(const Drawn& drawn, FontAtlas& atlas) {
        const DistanceField& field = drawn.field;
        const std::optional<FontAtlas::Place> room = atlas.reserve(field.width, field.height);
        if (!room) {
            return std::nullopt;
        }
        Glyph glyph;
        glyph.visible = true;
        glyph.place = *room;
        atlas.write(glyph.place, field.width, field.height, field.texels.data(), field.width);
        constexpr float emFine = FontAtlas::emTexels * oversampling;
        constexpr float margin = FontAtlas::spread * oversampling;
        glyph.offset = {(drawn.bearing.x - margin) / emFine, -(drawn.bearing.y + margin) / emFine};
        glyph.texels = {field.width, field.height};
        glyph.size = glyph.texels / static_cast<float>(FontAtlas::emTexels);
        return glyph;
    }

    std::optional<Glyph> draw(Face& face, FT_UInt index, FontAtlas& atlas) {
        Drawn drawn;
        if (!render(face, index, drawn)) {
            return Glyph{};
        }
        makeField(drawn);
        return place(drawn, atlas);
    }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

float Fonts::ascender() const {
    const Face& face = impl_->faces[0];
    return static_cast<float>(face.face->ascender) * face.perUnit;
}

float Fonts::descender() const {
    const Face& face = impl_->faces[0];
    return -static_cast<float>(face.face->descender) * face.perUnit;
}

float Fonts::advance(Weight weight, char32_t c) {
    Face& face = impl_->face(weight);
    const auto known = face.advances.find(c);
    if (known != face.advances.end()) {
        return known->second;
    }
    FT_Fixed units = 0;
    if (FT_Get_Advance(face.face, FT_Get_Char_Index(face.face, c), FT_LOAD_NO_SCALE, &units) != 0) {
        units = 0;
    }
    const float ems = static_cast<float>(units) * face.perUnit;
    face.advances.emplace(c, ems);
    return ems;
}

const Fonts::Glyph& Fonts::glyph(Weight weight, char32_t c, FontAtlas& atlas) {
    Face& face = impl_->face(weight);
    const FT_UInt index = FT_Get_Char_Index(face.face, c);
    const auto known = face.glyphs.find(index);
    if (known != face.glyphs.end()) {
        return known->second;
    }
    const std::optional<Glyph> drawn = impl_->draw(face, index, atlas);
    if (!drawn) {
        // Not kept, so that it is drawn again once the atlas has been cleared.
        full_ = true;
        static const Glyph missing;
        return missing;
    }
    return face.glyphs.emplace(index, *drawn).first->second;
}

void Fonts::forgetGlyphs() {
    for (Face& face : impl_->faces) {
        face.glyphs.clear();
    }
    full_ = false;
}

void Fonts::prepare(Weight weight, std::u32string_view characters, FontAtlas& atlas) {
    Face& face = impl_->face(weight);
    std::vector<Impl::Drawn> pending;
    std::unordered_set<FT_UInt> seen;
    for (const char32_t c : characters) {
        const FT_UInt index = FT_Get_Char_Index(face.face, c);
        if (face.glyphs.contains(index) || !seen.insert(index).second) {
            continue;
        }
        Impl::Drawn drawn;
        if (Impl::render(face, index, drawn)) {
            pending.push_back(std::move(drawn));
        } else {
            face.glyphs.emplace(index, Glyph{});
        }
    }
    // The fields are made side by side, and placed in the atlas in the order asked, so that it never depends on
    // which thread was quicker.
    const auto helpers = static_cast<std::size_t>(std::max(1U, std::thread::hardware_concurrency()));
    const std::size_t workers =
        std::min({helpers, mostGlyphWorkers, (pending.size() + glyphsAWorker - 1) / glyphsAWorker});
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) {
        threads.emplace_back([&pending, w, workers] {
            for (std::size_t i = w; i < pending.size(); i += workers) {
                Impl::makeField(pending[i]);
            }
        });
    }
    for (std::size_t i = 0; i < pending.size(); i += std::max<std::size_t>(workers, 1)) {
        Impl::makeField(pending[i]);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Impl::Drawn& drawn : pending) {
        const std::optional<Glyph> placed = Impl::place(drawn, atlas);
        if (!placed) {
            // The rest are drawn when they are laid out, which makes room for them.
            return;
        }
        face.glyphs.emplace(drawn.index, *placed);
    }
}

} // namespace chaman
