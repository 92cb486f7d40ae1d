#include "platform/text/fonts.h"

#include "platform/host/assets.h"
#include "platform/text/distance_field.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace chaman {

namespace {

/// The glyph is drawn this many times finer than the field, whose edge is then placed to a third of a texel:
/// finer costs more than it shows.
constexpr int oversampling = 3;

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

    Glyph draw(Face& face, FT_UInt index, FontAtlas& atlas) {
        Glyph glyph;
        if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return glyph;
        }
        const FT_Bitmap& bitmap = face.face->glyph->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return glyph;
        }
        const DistanceField field =
            makeDistanceField(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                              bitmap.pitch, oversampling, FontAtlas::spread);
        glyph.visible = true;
        glyph.place = atlas.reserve(field.width, field.height);
        atlas.write(glyph.place, field.width, field.height, field.texels.data(), field.width);
        constexpr float emFine = FontAtlas::emTexels * oversampling;
        constexpr float margin = FontAtlas::spread * oversampling;
        glyph.offset = {(static_cast<float>(face.face->glyph->bitmap_left) - margin) / emFine,
                        -(static_cast<float>(face.face->glyph->bitmap_top) + margin) / emFine};
        glyph.texels = {field.width, field.height};
        glyph.size = glyph.texels / static_cast<float>(FontAtlas::emTexels);
        return glyph;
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
    return face.glyphs.emplace(index, impl_->draw(face, index, atlas)).first->second;
}

} // namespace chaman
