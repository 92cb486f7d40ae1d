/*
 * Writes a head's texture as SVG text and hands it out as a Picture. facePicture() makes a key
 * from the look, state and detail and passes it on with a function that calls writeFace() for the
 * text. writeFace() joins the fragments of the small painters from back to front, since later SVG
 * shapes cover earlier ones. The painters share no changing state; what ties them together is the
 * 512 by 256 grid, on which the face is centred at x = 256. Two constant tables at the end hold
 * the ready-made looks.
 */
#include "art/face.h"

#include "art/svg_paint.h"

#include <fmt/format.h>

namespace chaman::art {

namespace {

// The texture wraps once round the head: 512 across is 360 degrees, 256 down is 180, so the face is undistorted
// about the middle, where it looks out along +z.
constexpr int width = 512;
constexpr int height = 256;
// Many fragments below spell out 512, 256 and places measured from them, so changing these
// constants alone would move the eyes, the brows and the normal mouth away from the rest.
constexpr int centre = width / 2;
// Half the distance between the eyes: they land at 256 - 36 = 220 and 256 + 36 = 292, about 25
// degrees either side of the middle.
constexpr int eyeGap = 36;
constexpr int eyeY = 116;
constexpr int mouthY = 160;

// The fragment goes on last, over everything else. A style with side blocks, such as shortCrop,
// fills x from 0 to 150 and from 362 to 512. The blocks meet at the seam behind the head and leave
// 212 units, about 149 degrees, open for the face.
std::string hair(const FaceLook& look) {
    const std::string colour = paint::hex(look.hairColor);
    switch (look.hair) {
    case shortCrop:
        return fmt::format(
            R"(<g fill="{0}"><rect width="512" height="50"/><rect width="150" height="124"/>)"
            R"(<rect x="362" width="150" height="124"/><ellipse cx="256" cy="48" rx="112" ry="16"/></g>)",
            colour);
    // The opacity sits on the group, so the shapes blend with the skin as one and do not grow
    // darker where they overlap.
    case buzz:
        return fmt::format(
            R"(<g fill="{0}" opacity="0.55"><rect width="512" height="44"/><rect width="140" height="104"/>)"
            R"(<rect x="372" width="140" height="104"/><ellipse cx="256" cy="42" rx="108" ry="10"/></g>)",
            colour);
    case longHair:
        return fmt::format(
            R"(<g fill="{0}"><rect width="512" height="62"/><rect width="178" height="214"/>)"
            R"(<rect x="334" width="178" height="214"/><ellipse cx="256" cy="58" rx="104" ry="22"/></g>)",
            colour);
    case curls: {
        std::string bumps;
        // Steps of 28 with a radius of 18 make neighbours overlap. The last circle, at x = 504,
        // reaches past 512, where the one at x = 0 takes over, so the row closes at the seam.
        for (int x = 0; x <= width; x += 28) {
            bumps += fmt::format(R"(<circle cx="{}" cy="50" r="18"/>)", x);
        }
        // Rows at y = 60, 86 and 112. The columns jump from 140 to 372 to keep the curls off the
        // face.
        for (int y = 60; y <= 130; y += 26) {
            for (int x : {20, 60, 100, 140, 372, 412, 452, 492}) {
                bumps += fmt::format(R"(<circle cx="{}" cy="{}" r="18"/>)", x, y);
            }
        }
        return fmt::format(R"(<g fill="{0}"><rect width="512" height="46"/>{1}</g>)", colour, bumps);
    }
    case fringe:
        return fmt::format(
            R"(<g fill="{0}"><rect width="512" height="50"/><rect width="150" height="128"/>)"
            R"(<rect x="362" width="150" height="128"/>)"
            R"(<path d="M150 40 L362 40 L340 86 L318 62 L296 90 L272 64 L250 92 L228 64 L204 88 L184 60 L164 82 Z"/></g>)",
            colour);
    // The crest comes in two parts: a strip 48 wide above the forehead, and two strips of 24 at
    // the picture's edges, which join across the seam into another 48 down the back.
    case mohawk:
        return fmt::format(R"(<g fill="{0}"><rect x="232" width="48" height="64"/><rect width="24" height="112"/>)"
                           R"(<rect x="488" width="24" height="112"/><rect width="512" height="14"/></g>)",
                           colour);
    // bald ends here, as does an index without a case, and the head simply gets no hair.
    default:
        return {};
    }
}

// Goes under the mouth, which therefore stays visible on a beard. fullBeard and stubble share one
// jaw shape and differ in opacity.
std::string beard(const FaceLook& look) {
    const std::string colour = paint::hex(look.hairColor);
    const char* jaw =
        R"(<path d="M150 120 Q158 214 256 222 Q354 214 362 120 L340 120 Q330 186 256 192 Q182 186 172 120 Z"/>)"
        R"(<ellipse cx="256" cy="182" rx="62" ry="34"/>)";
    switch (look.beard) {
    case fullBeard:
        return fmt::format(R"(<g fill="{}">{}</g>)", colour, jaw);
    case goatee:
        return fmt::format(R"(<ellipse cx="256" cy="190" rx="24" ry="22" fill="{}"/>)", colour);
    case stubble:
        return fmt::format(R"(<g fill="{}" opacity="0.3">{}</g>)", colour, jaw);
    default:
        return {};
    }
}

// Laid over the mouth, so the thick one, whose corners are at y = 152, hides the top edge of a
// happy mouth at y = 150.
std::string moustache(const FaceLook& look) {
    const std::string colour = paint::hex(look.hairColor);
    switch (look.moustache) {
    case thickMoustache:
        return fmt::format(
            R"(<path d="M214 152 Q236 134 256 144 Q276 134 298 152 Q276 158 256 152 Q236 158 214 152 Z" )"
            R"(fill="{}"/>)",
            colour);
    case thinMoustache:
        return fmt::format(R"(<path d="M226 148 Q256 136 286 148" fill="none" stroke="{}" stroke-width="6" )"
                           R"(stroke-linecap="round"/>)",
                           colour);
    default:
        return {};
    }
}

std::string eyes(const FaceLook& look, FaceState state) {
    std::string out;
    for (int side : {-1, 1}) {
        const int x = centre + side * eyeGap;
        if (state == FaceState::wince) {
            // Screwed shut: a chevron pointing at the nose.
            out += fmt::format(R"(<path d="M{} {} L{} {} L{} {}" fill="none" stroke="#2A1A12" stroke-width="6" )"
                               R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                               x - side * 14, eyeY - 12, x + side * 10, eyeY, x - side * 14, eyeY + 12);
            continue;
        }
        // Half the height of the white. Even at 12 the white reaches down to 116 + 12 = 128, while
        // the iris, centred at 118 with radius 9, ends at 127 and stays inside.
        const int squint = state == FaceState::happy ? 12 : 19;
        // The glint is shifted by +3 in both eyes instead of being mirrored, as if one light
        // caught them.
        out += fmt::format(
            R"(<ellipse cx="{0}" cy="{1}" rx="16" ry="{2}" fill="#FFFFFF"/>)"
            R"(<circle cx="{0}" cy="{3}" r="9" fill="{4}"/><circle cx="{5}" cy="{6}" r="3" fill="#FFFFFF"/>)",
            x, eyeY, squint, eyeY + 2, paint::hex(look.eyes), x + 3, eyeY - 2);
    }
    return out;
}

// With eyeY at 116, both ends of a normal brow lie at y = 88. A wince drops the inner end to 98;
// happy raises the outer end to 82 and the inner to 76. Multiplying by `side` mirrors the offsets,
// which keeps the inner end towards the nose.
std::string brows(const FaceLook& look, FaceState state) {
    // How far the inner end sits below the outer: a frown when hit, raised when glad.
    const int inner = state == FaceState::wince ? 10 : state == FaceState::happy ? -6 : 0;
    const int lift = state == FaceState::happy ? 6 : 0;
    std::string out;
    for (int side : {-1, 1}) {
        const int x = centre + side * eyeGap;
        out += fmt::format(R"(<path d="M{} {} Q{} {} {} {}" fill="none" stroke="{}" stroke-width="7" )"
                           R"(stroke-linecap="round"/>)",
                           x + side * 18, eyeY - 28 - lift, x, eyeY - 36 - lift, x - side * 16,
                           eyeY - 28 - lift + inner, paint::hex(look.hairColor.darker(0.2F)));
    }
    return out;
}

std::string mouth(FaceState state) {
    switch (state) {
    case FaceState::wince:
        return R"(<rect x="228" y="150" width="56" height="26" rx="12" fill="#5A1E1E"/>)"
               R"(<rect x="234" y="154" width="44" height="8" rx="3" fill="#FFFFFF"/>)";
    case FaceState::happy:
        return R"(<path d="M222 150 Q256 150 290 150 Q288 192 256 194 Q224 192 222 150 Z" fill="#6B1F22"/>)"
               R"(<path d="M232 176 Q256 168 280 176 Q270 190 256 190 Q242 190 232 176 Z" fill="#E0606A"/>)";
    // A quadratic curve passes halfway between its ends and its control point: ends at 154 and a
    // control at 172 put the middle at 163, a slight smile.
    default:
        return fmt::format(R"(<path d="M230 {0} Q256 {1} 282 {0}" fill="none" stroke="#6B2A24" stroke-width="7" )"
                           R"(stroke-linecap="round"/>)",
                           mouthY - 6, mouthY + 12);
    }
}

std::string writeFace(const FaceLook& look, FaceState state, Detail detail) {
    const std::string skinColour = paint::hex(look.skin);
    const std::string shade = paint::hex(look.skin.darker(0.18F));
    // The fragments use the same coordinates at both details and the difference is confined to the
    // opening tag, so a new shape needs no second version.
    constexpr int lowDetailShrink = 2;
    return (detail == Detail::low ? paint::open(width, height, lowDetailShrink) : paint::open(width, height)) +
           fmt::format(R"(<rect width="512" height="256" fill="{}"/>)", skinColour) +
           // Ears, a quarter turn either side of the face.
           fmt::format(R"(<ellipse cx="128" cy="126" rx="14" ry="22" fill="{0}"/>)"
                       R"(<ellipse cx="384" cy="126" rx="14" ry="22" fill="{0}"/>)",
                       shade) +
           R"(<ellipse cx="204" cy="150" rx="18" ry="10" fill="#FF7A7A" opacity="0.3"/>)"
           R"(<ellipse cx="308" cy="150" rx="18" ry="10" fill="#FF7A7A" opacity="0.3"/>)" +
           beard(look) + mouth(state) + moustache(look) + eyes(look, state) + brows(look, state) + hair(look) +
           paint::close;
}

// clang-format off
constexpr std::array avatars{
    FaceLook{skin::tan,   Color::hex(0x1E140E), shortCrop, noBeard,   noMoustache},
    FaceLook{skin::light, Color::hex(0xE8B84A), fringe,    noBeard,   noMoustache, Color::hex(0x2E6DB4)},
    FaceLook{skin::brown, Color::hex(0x1A1008), curls,     fullBeard, noMoustache},
    FaceLook{skin::dark,  Color::hex(0x120A06), buzz,      goatee,    noMoustache},
    FaceLook{skin::tan,   Color::hex(0x5A3418), longHair,  noBeard,   thickMoustache},
    FaceLook{skin::light, Color::hex(0xB8461E), mohawk,    stubble,   thinMoustache, Color::hex(0x3D7A3A)},
};
// Rows that stop at the moustache take FaceLook's default eyes. The bald row still needs its hair
// colour, which the beard and the brows use.
constexpr std::array opponents{
    FaceLook{skin::brown, Color::hex(0x140C08), shortCrop, stubble,   thickMoustache},
    FaceLook{skin::light, Color::hex(0x3A2414), curls,     noBeard,   noMoustache, Color::hex(0x2E6DB4)},
    FaceLook{skin::dark,  Color::hex(0x0E0806), bald,      fullBeard, noMoustache},
    FaceLook{skin::tan,   Color::hex(0x2B1B12), fringe,    goatee,    thinMoustache},
    FaceLook{skin::light, Color::hex(0xC9772E), mohawk,    noBeard,   noMoustache, Color::hex(0x3D7A3A)},
    FaceLook{skin::brown, Color::hex(0x1A1008), longHair,  noBeard,   thickMoustache},
    FaceLook{skin::dark,  Color::hex(0x120A06), curls,     stubble,   noMoustache},
    FaceLook{skin::tan,   Color::hex(0x8A8580), buzz,      fullBeard, thickMoustache},
    FaceLook{skin::light, Color::hex(0x241610), shortCrop, goatee,    noMoustache, Color::hex(0x5A8FC0)},
};
// clang-format on

std::string keyOf(const FaceLook& look, FaceState state, Detail detail) {
    // The key has to name everything that writeFace() reads, or two different faces would share
    // one. A new field in FaceLook that alters the drawing must be added here too.
    return fmt::format("face/{}/{}/{}/{}/{}/{}/{}{}", paint::hex(look.skin), paint::hex(look.hairColor), look.hair,
                       look.beard, look.moustache, paint::hex(look.eyes), static_cast<int>(state),
                       detail == Detail::low ? "/low" : "");
}

} // namespace

// The function holds its own copies of the look, state and detail, so it does not depend on the
// caller's look still being alive when it runs.
Picture facePicture(const FaceLook& look, FaceState state, Detail detail) {
    return Picture::svg(keyOf(look, state, detail), [look, state, detail] { return writeFace(look, state, detail); });
}

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const FaceLook> avatarFaces() {
    return avatars;
}

std::span<const FaceLook> opponentFaces() {
    return opponents;
}

} // namespace chaman::art
