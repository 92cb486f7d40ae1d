// The eleven boots and the six pitches.
#include "art/cosmetics_art.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace chaman::art::cosmetic_art {

namespace {

using namespace colors;

// bootMotif and bootTexture both switch over these with no default, so a new motif needs a case in
// each; with one missing, that picture shows the plain body colour.
enum class BootMotif { stripe, slashes, zigzag, hoops, flames, dots, halves, bolt, camo, star, rainbow };

// A boot's item number is its place in boots, so reordering the rows renumbers them. The rainbow
// brings its own colours and leaves accent unread; bootTexture has no use for sole.
struct BootDesign {
    BootMotif motif;
    Color body;
    Color accent;
    Color sole;
};

// clang-format off
constexpr std::array<BootDesign, 11> boots{{
    {BootMotif::stripe,  Color::hex(0x1A1A1A), white,                 white},
    {BootMotif::slashes, red,                  white,                 ink},
    {BootMotif::zigzag,  blue,                 white,                 white},
    {BootMotif::hoops,   white,                green,                 green},
    {BootMotif::flames,  orange,               Color::hex(0x1A1A1A),  Color::hex(0x1A1A1A)},
    {BootMotif::dots,    saffron,              ink,                   ink},
    {BootMotif::halves,  purple,               turquoise,             white},
    {BootMotif::bolt,    gold,                 white,                 goldShade},
    {BootMotif::camo,    Color::hex(0x5E7D3A), Color::hex(0x2F4A1E),  Color::hex(0x2F2F2F)},
    {BootMotif::star,    silver,               blue,                  ink},
    {BootMotif::rainbow, white,                red,                   gold},
}};
// clang-format on

/// A boot seen from its outer side, toe to the left.
constexpr std::string_view bootOutline =
    "M40 170 C40 140 70 128 104 122 L132 84 C136 74 150 70 164 72 L206 76 C216 78 222 86 222 98 "
    "L222 168 C222 178 214 184 204 184 L56 184 C46 184 40 178 40 170 Z";

// Draws in the tile's coordinates over the body that bootTile has just filled. Nothing clips here,
// so the numbers alone place a motif on the boot: if bootOutline changes, these have to follow.
void bootMotif(Sketch& s, const BootDesign& d) {
    switch (d.motif) {
    case BootMotif::stripe:
        s.line("M120 170 L176 96", d.accent, 12);
        break;
    case BootMotif::slashes:
        for (int i = 0; i < 3; ++i) {
            const float x = 120.0F + i * 26;
            s.line(fmt::format("M{:.0f} 172 L{:.0f} 100", x, x + 34), d.accent, 10);
        }
        break;
    case BootMotif::zigzag:
        s.line("M56 150 L84 132 L112 156 L140 124 L168 150 L196 118 L216 140", d.accent, 10);
        break;
    case BootMotif::hoops:
        for (float y : {96.0F, 124.0F, 152.0F}) {
            s.line(fmt::format("M{:.0f} {:.0f} L216 {:.0f}", y < 120 ? 140.0F : 60.0F, y, y), d.accent, 10);
        }
        break;
    case BootMotif::flames:
        s.path("M60 176 Q70 130 92 150 Q100 110 126 140 Q138 96 160 136 Q176 100 190 140 Q206 118 214 176 Z", d.accent);
        break;
    case BootMotif::dots:
        // Five dots in the lower row, four above, each row shifted half a step.
        for (int i = 0; i < 9; ++i) {
            // Whole-number division puts dots 0 to 4 in row 0 and 5 to 8 in row 1. Dot 6 is row 1,
            // column 1: x is 70 + 34 + 17 = 121 and y is 150 - 30 = 120.
            const int row = i / 5;
            const int column = i % 5;
            s.circle({70.0F + column * 34 + row * 17, 150.0F - row * 30}, 7, d.accent);
        }
        break;
    case BootMotif::halves:
        // The lower edge repeats the end of bootOutline point for point, so the two must change
        // together.
        s.path(
            "M40 170 C40 150 50 140 70 136 L222 124 L222 168 C222 178 214 184 204 184 L56 184 C46 184 40 178 40 170 Z",
            d.accent);
        break;
    case BootMotif::bolt:
        s.path("M150 88 L116 140 L142 140 L122 178 L182 118 L154 118 L176 88 Z", d.accent);
        break;
    case BootMotif::camo:
        for (const Vec2& p : {Vec2{76, 160}, Vec2{120, 140}, Vec2{170, 100}, Vec2{196, 150}, Vec2{150, 166}}) {
            s.ellipse(p, {20, 11}, d.accent, 1, 25);
        }
        break;
    case BootMotif::star:
        s.star({166, 136}, 30, 12, 5, d.accent);
        break;
    case BootMotif::rainbow: {
        constexpr std::array<Color, 5> bands{red, orange, saffron, green, blue};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const float y = 100.0F + static_cast<float>(i) * 14;
            // The bands at y 100 and 114 start at 132, behind the toe; the lower three start at
            // 62, 58 and 54. Being 9 wide and 14 apart, they let the body show between them.
            s.line(fmt::format("M{:.0f} {:.0f} L218 {:.0f}", i < 2 ? 132.0F : 70.0F - static_cast<float>(i) * 4, y, y),
                   bands[i], 9);
        }
        break;
    }
    }
}

} // namespace

// Paints from back to front, since later shapes cover earlier ones. The lookup throws
// std::out_of_range for an item outside 0 to 10, a negative one too, as the cast turns it into a
// huge index.
std::string bootTile(int item, int prestige) {
    const BootDesign& d = boots.at(static_cast<std::size_t>(item));
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    s.ellipse({132, 214}, {92, 10}, ink, 0.35F);
    s.path(bootOutline, ink);
    // The same shape about 6 units smaller, which leaves the ink beneath showing as a dark rim.
    s.path("M46 168 C46 146 72 134 106 128 L136 90 C140 80 152 77 164 78 L204 82 C212 84 216 90 216 100 L216 166 "
           "C216 172 212 176 206 176 L58 176 C50 176 46 172 46 168 Z",
           d.body);
    bootMotif(s, d);
    // Laces, the sole and its studs.
    for (int i = 0; i < 4; ++i) {
        s.line(fmt::format("M{} {} L{} {}", 132 + i * 12, 96 + i * 8, 146 + i * 12, 104 + i * 8), cream, 4);
    }
    // Comes after the motif to cover its lower ends: the bolt runs down to 178 and the sole starts
    // at 176.
    s.rect({40, 176}, {184, 12}, d.sole, 6);
    for (int i = 0; i < 5; ++i) {
        s.rect({58.0F + i * 36, 188}, {14, 12}, d.sole, 3);
    }
    s.ellipse({168, 90}, {24, 6}, white, 0.4F, 5);
    return s.done();
}

// The tile's design laid flat, filling the square to its edges without outline, laces or sole.
// bootMaterial uses it as the worn boot's picture, so a motif changed here should change in
// bootMotif too.
std::string bootTexture(int item) {
    const BootDesign& d = boots.at(static_cast<std::size_t>(item));
    Sketch s(128, 128);
    s.rect({0, 0}, {128, 128}, d.body);
    switch (d.motif) {
    case BootMotif::stripe:
        s.rect({56, 0}, {16, 128}, d.accent);
        break;
    case BootMotif::slashes:
        // Three bold bands straight across the upper, which the boot's curves leave straight, as on its tile.
        for (int i = 0; i < 3; ++i) {
            s.rect({22.0F + static_cast<float>(i) * 32, 0}, {18, 128}, d.accent);
        }
        break;
    case BootMotif::zigzag:
        s.line("M0 64 L21 40 L42 88 L64 40 L85 88 L106 40 L128 64", d.accent, 10);
        break;
    case BootMotif::hoops:
        for (int y : {16, 56, 96}) {
            s.rect({0, static_cast<float>(y)}, {128, 16}, d.accent);
        }
        break;
    case BootMotif::flames:
        s.path("M0 128 Q10 60 30 90 Q40 30 64 80 Q86 30 96 90 Q116 60 128 128 Z", d.accent);
        break;
    case BootMotif::dots:
        for (int i = 0; i < 16; ++i) {
            const int row = i / 4;
            const int column = i % 4;
            // Centres run 16, 48, 80, 112 both ways, half a step in from the edges, which keeps
            // the spacing of 32 across a seam.
            s.circle({16.0F + column * 32, 16.0F + static_cast<float>(row) * 32}, 8, d.accent);
        }
        break;
    case BootMotif::halves:
        s.rect({0, 64}, {128, 64}, d.accent);
        break;
    case BootMotif::bolt:
        s.path("M70 0 L30 70 L60 70 L44 128 L100 50 L70 50 L92 0 Z", d.accent);
        break;
    case BootMotif::camo:
        for (const Vec2& p : {Vec2{24, 30}, Vec2{90, 20}, Vec2{60, 70}, Vec2{20, 104}, Vec2{104, 96}}) {
            s.ellipse(p, {22, 12}, d.accent, 1, 30);
        }
        break;
    case BootMotif::star:
        s.star({64, 64}, 44, 18, 5, d.accent);
        break;
    case BootMotif::rainbow: {
        constexpr std::array<Color, 5> bands{red, orange, saffron, green, blue};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            s.rect({0, 24.0F + static_cast<float>(i) * 16}, {128, 16}, bands[i]);
        }
        break;
    }
    }
    return s.done();
}

namespace {

// mow draws these for both the tile and the pitch, so a new pattern needs just one case there, and
// a row in pitches.
enum class Mowing { stripes, checks, diagonal, circles, diamonds, waves };

struct GrassDesign {
    Mowing mowing;
    Color light;
    Color dark;
};

// clang-format off
constexpr std::array<GrassDesign, 6> pitches{{
    {Mowing::stripes,  Color::hex(0x2FA84F), Color::hex(0x1E7A36)},
    {Mowing::checks,   Color::hex(0x4CC25E), Color::hex(0x1A6E30)},
    {Mowing::diagonal, Color::hex(0x5BBF48), Color::hex(0x2C7A2A)},
    {Mowing::circles,  Color::hex(0x3CC070), Color::hex(0x14703E)},
    {Mowing::diamonds, Color::hex(0x7ACB4F), Color::hex(0x2E8A30)},
    {Mowing::waves,    Color::hex(0x6EE07A), Color::hex(0x1C8C4A)},
}};
// clang-format on

void mow(Sketch& s, const GrassDesign& d, Vec2 at, float size) {
    // Light grass fills the square and the patterns add dark to it. Measuring from at and size
    // lets one routine serve the tile (184 wide, bands of 23) and the texture (256 wide, bands of
    // 32).
    s.rect(at, {size, size}, d.light);
    const float band = size / 8;
    switch (d.mowing) {
    case Mowing::stripes:
        // Bands 0, 2, 4 and 6 are dark, so the square starts dark and ends light, and the stripes
        // still alternate where it repeats.
        for (int i = 0; i < 8; i += 2) {
            s.rect({at.x + i * band, at.y}, {band, size}, d.dark);
        }
        break;
    case Mowing::checks:
        for (int i = 0; i < 16; ++i) {
            const int row = i / 4;
            const int column = i % 4;
            if ((column + row) % 2 == 0) {
                s.rect({at.x + column * size / 4, at.y + static_cast<float>(row) * size / 4}, {size / 4, size / 4},
                       d.dark);
            }
        }
        break;
    case Mowing::diagonal:
        // A stripe leans right by a full size as it rises, so the loop starts one size to the
        // left. At size 256, stripe -8 has its foot at -256 and its top at 0 to 32; without the
        // negative ones the upper left would stay bare.
        for (int i = -8; i < 8; i += 2) {
            const float x = at.x + i * band;
            const std::array<Vec2, 4> stripe{
                {{x, at.y + size}, {x + band, at.y + size}, {x + band + size, at.y}, {x + size, at.y}}};
            // Cut to the square, or the leaning ends would run over the tile's ink frame.
            s.polygon(clipToRect(stripe, at, at + size), d.dark);
        }
        break;
    case Mowing::circles:
        // Largest first, as each smaller disc covers the middle of the last. Dark rings remain
        // from 0.3 to 0.4 and from 0.1 to 0.2 of the size, round a light centre.
        for (int i = 5; i >= 1; --i) {
            s.circle(at + size / 2, static_cast<float>(i) * size * 0.1F, i % 2 == 0 ? d.dark : d.light);
        }
        break;
    case Mowing::diamonds:
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const Vec2 c{at.x + (column + 0.5F) * size / 4, at.y + (row + 0.5F) * size / 4};
                const float h = size / 8;
                s.polygon(std::array<Vec2, 4>{{{c.x, c.y - h}, {c.x + h, c.y}, {c.x, c.y + h}, {c.x - h, c.y}}},
                          d.dark);
            }
        }
        break;
    case Mowing::waves:
        // Down the pitch, so that the low camera, which shortens its depth, keeps their swing.
        for (int i = 0; i < 4; ++i) {
            const float x = at.x + i * size / 4 + size / 8;
            // T mirrors the control point before it, so the lower half swings the other way. At
            // size 256 the first wave is M32 0 Q0 64 32 128 T32 256: it ends at the x where it
            // began.
            s.line(fmt::format("M{0:.0f} {1:.0f} Q{2:.0f} {3:.0f} {0:.0f} {4:.0f} T{0:.0f} {5:.0f}", x, at.y,
                               x - size / 8, at.y + size / 4, at.y + size / 2, at.y + size),
                   d.dark, size / 7);
        }
        break;
    }
}

} // namespace

std::string grassTile(int item, int prestige) {
    const GrassDesign& d = pitches.at(static_cast<std::size_t>(item));
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    // Reaches 8 units past the grass on every side, 28 against 36, and so shows as a frame.
    s.rect({28, 28}, {200, 200}, ink, 20);
    mow(s, d, {36, 36}, 184);
    // A corner of the markings, so that it reads as a pitch.
    s.line("M36 176 L120 176 L120 220", white, 5, 0.85F);
    s.line("M62 36 A26 26 0 0 1 36 62", white, 5, 0.85F);
    return s.done();
}

std::string grassTexture(int item) {
    Sketch s(256, 256);
    // No frame or markings here, because grassMaterial repeats the picture along the pitch and
    // they would repeat with it.
    mow(s, pitches.at(static_cast<std::size_t>(item)), {0, 0}, 256);
    return s.done();
}

} // namespace chaman::art::cosmetic_art
