// The eleven balls and the eleven nets: one design each, drawn on a tile and wrapped round the thing itself.
#include "art/cosmetics_art.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace chaman::art::cosmetic_art {

namespace {

using namespace colors;

// Both ballMotif and ballTexture switch on this without a default, so a new motif shows only the
// plain base colour on the tile or the ball until each has a case for it.
enum class BallMotif { panels, hoops, stripes, star, quarters, dots, zigzag, flames, swirl, goldStars, target };

// The base colour is laid down first and the motif goes over it. Panels, hoops and dots draw with
// the accent alone, so their third colour has no effect.
struct BallDesign {
    BallMotif motif;
    Color base;
    Color accent;
    Color third;
};

// clang-format off
constexpr std::array<BallDesign, 11> balls{{
    {BallMotif::panels,    white,                  ink,        ink},
    {BallMotif::hoops,     white,                  red,        red},
    {BallMotif::stripes,   white,                  turquoise,  blue},
    {BallMotif::star,      Color::hex(0x15306B),   saffron,    white},
    {BallMotif::quarters,  red,                    saffron,    white},
    {BallMotif::dots,      saffron,                blue,       white},
    {BallMotif::zigzag,    white,                  green,      ink},
    {BallMotif::flames,    Color::hex(0x1B1B22),   orange,     saffron},
    {BallMotif::swirl,     purple,                 pink,       white},
    {BallMotif::goldStars, gold,                   white,      goldShade},
    {BallMotif::target,    white,                  blue,       red},
}};
// clang-format on

constexpr Vec2 ballCentre{128, 132};
// With its outline of 5 the ball spans 31 to 225 across the tile and 35 to 229 down. The motifs
// are sized as fractions of this radius, so they follow if it changes.
constexpr float ballRadius = 92;

// The tile's motifs, each over the ball's disc.

/// Five-pointed stars at even steps round the ball's centre, `reach` of its radius out, the first at the top; their
/// points reach `outer` and their notches `inner` of the radius.
void starsRound(Sketch& s, int count, float reach, float outer, float inner, Color color) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    const float step = 360.0F / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * step * 3.14159F / 180;
        // Sine for x and minus cosine for y put angle 0 at the top and turn clockwise, because y
        // grows downwards. Five stars stand 72 degrees apart.
        s.star({c.x + std::sin(a) * r * reach, c.y - std::cos(a) * r * reach}, r * outer, r * inner, 5, color);
    }
}

void pentagonPanels(Sketch& s, const BallDesign& d) {
    // Equal outer and inner reach leaves the star without notches, which makes it a solid patch.
    // The outer patches end at 0.72 + 0.2 = 0.92 of the radius, inside the disc.
    s.star(ballCentre, ballRadius * 0.3F, ballRadius * 0.3F, 5, d.accent, 36);
    starsRound(s, 5, 0.72F, 0.2F, 0.2F, d.accent);
}

void dotRows(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            // The remainder keeps its sign, so row -1 shifts left and row 1 shifts right by half a
            // column. Both still end up with dots at 0.19 and 0.57 of the radius on either side of
            // the middle.
            const Vec2 p{c.x + column * r * 0.38F + (row % 2) * r * 0.19F, c.y + row * r * 0.36F};
            // Nothing clips the dots to the disc, so centres too far out are skipped; a kept dot
            // reaches at most 0.92 of the radius. In the outer rows the middle dot stays at 0.72,
            // while its neighbours, at about 0.81, are dropped.
            if (glm::length(p - c) < r * 0.8F) {
                s.circle(p, r * 0.12F, d.accent);
            }
        }
    }
}

void zigzagBelt(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    std::vector<Vec2> zig;
    for (int i = 0; i <= 8; ++i) {
        // Eight steps of 0.215 run from -0.86 to 0.86 of the radius. The end points lie about 0.88
        // out, which leaves room for half the line's width, 0.11, before the disc's edge.
        const float x = -0.86F * r + static_cast<float>(i) * 0.215F * r;
        zig.emplace_back(c.x + x, c.y + (i % 2 == 0 ? -0.2F : 0.2F) * r);
    }
    s.line(pathThrough(zig), d.accent, r * 0.22F);
    s.polygon(discBand(c, r, -r, -0.7F * r), d.third);
    s.polygon(discBand(c, r, 0.7F * r, r), d.third);
}

void risingFlames(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    for (int i = -2; i <= 2; ++i) {
        const float x = c.x + static_cast<float>(i) * r * 0.34F;
        // The middle flame is the tallest: its tip is 0.55 of the radius above the centre, against
        // 0.31 for the outermost two.
        const float tip = c.y - r * (0.55F - std::abs(static_cast<float>(i)) * 0.12F);
        // The feet rise towards the sides to follow the round edge. The outermost corner, 0.88
        // across and 0.35 down, is about 0.95 of the radius out and so stays on the disc.
        const float base = c.y + r * 0.75F - std::abs(static_cast<float>(i)) * r * 0.2F;
        s.path(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z", x - r * 0.2F,
                           base, x - r * 0.22F, c.y, x, tip, x + r * 0.22F, c.y, x + r * 0.2F, base),
               d.accent);
        // A narrower inner flame on the same foot, its tip 0.3 of the radius lower, so that the
        // accent shows as a border around it.
        s.path(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z", x - r * 0.1F,
                           base, x - r * 0.1F, c.y + r * 0.2F, x, tip + r * 0.3F, x + r * 0.1F, c.y + r * 0.2F,
                           x + r * 0.1F, base),
               d.third);
    }
}

void threeArmSwirl(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Vec2> spiral;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            // The arms start a third of a turn apart, 2.094 radians. As t goes from 0 to 1 each
            // turns by a further 3.2 radians while its distance grows from nothing to 0.82 of the
            // radius.
            const float a = static_cast<float>(arm) * 2.094F + t * 3.2F;
            spiral.emplace_back(c.x + std::cos(a) * t * r * 0.82F, c.y + std::sin(a) * t * r * 0.82F);
        }
        s.line(pathThrough(spiral), arm == 1 ? d.third : d.accent, r * 0.16F);
    }
}

void ringOfGoldStars(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    // The ring comes first because the six small stars are centred on it, at the same 0.7 of the
    // radius, and must cover it.
    s.ring(c, r * 0.7F, d.third, r * 0.08F);
    s.star(c, r * 0.36F, r * 0.15F, 5, d.accent);
    starsRound(s, 6, 0.7F, 0.13F, 0.05F, d.accent);
}

// Draws only the motif: the caller must already have filled the disc with the base colour, which
// shows through wherever nothing is drawn here.
void ballMotif(Sketch& s, const BallDesign& d) {
    const Vec2 c = ballCentre;
    const float r = ballRadius;
    switch (d.motif) {
    case BallMotif::panels:
        pentagonPanels(s, d);
        break;
    case BallMotif::hoops:
        // Each hoop is 0.25 of the radius thick and starts 0.5 after the one before, so
        // base-coloured gaps of the same thickness lie between them.
        for (float y : {-0.75F, -0.25F, 0.25F}) {
            s.polygon(discBand(c, r, y * r, (y + 0.25F) * r), d.accent);
        }
        break;
    case BallMotif::stripes:
        for (int i = 0; i < 4; ++i) {
            // The left edges fall at -0.9, -0.4, 0.1 and 0.6 of the radius; the last stripe ends
            // at 0.82.
            const float x = (-0.9F + static_cast<float>(i) * 0.5F) * r;
            s.polygon(discBand(c, r, x, x + 0.22F * r, true), i % 2 == 0 ? d.accent : d.third);
        }
        break;
    case BallMotif::star:
        s.star(c, r * 0.78F, r * 0.34F, 5, d.accent);
        s.star({c.x - r * 0.55F, c.y - r * 0.5F}, r * 0.14F, r * 0.06F, 5, d.third);
        s.star({c.x + r * 0.6F, c.y + r * 0.45F}, r * 0.12F, r * 0.05F, 5, d.third);
        break;
    case BallMotif::quarters:
        // Steps by two through eight wedges of 45 degrees, filling four and leaving the base
        // colour between them. The circle afterwards covers the point where they meet.
        for (int i = 0; i < 8; i += 2) {
            s.polygon(discWedge(c, r, static_cast<float>(i) * 45, static_cast<float>(i + 1) * 45), d.accent);
        }
        s.circle(c, r * 0.22F, d.third);
        break;
    case BallMotif::dots:
        dotRows(s, d);
        break;
    case BallMotif::zigzag:
        zigzagBelt(s, d);
        break;
    case BallMotif::flames:
        risingFlames(s, d);
        break;
    case BallMotif::swirl:
        threeArmSwirl(s, d);
        break;
    case BallMotif::goldStars:
        ringOfGoldStars(s, d);
        break;
    case BallMotif::target:
        // Each circle is smaller than the one before and covers its middle, so the order from
        // large to small is what makes the rings.
        s.circle(c, r * 0.78F, d.accent).circle(c, r * 0.56F, d.base).circle(c, r * 0.36F, d.third);
        s.circle(c, r * 0.14F, d.base);
        break;
    }
}

// The texture's motifs, on the 512 by 256 sheet that wraps round the ball.

void panelTexture(Sketch& s, const BallDesign& d) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            // The rows lie at 44, 128 and 212, the middle one on the equator. That row is shifted
            // by 42, about half a column, so its patches sit between those above and below.
            s.star({42.0F + column * 85 + (row % 2) * 42, 44.0F + row * 84}, 26, 26, 5, d.accent);
        }
    }
}

void starTexture(Sketch& s, const BallDesign& d) {
    const Color small = d.third;
    for (int i = 0; i < 4; ++i) {
        s.star({64.0F + i * 128, 128}, 54, 22, 5, d.accent);
        // The small stars stand halfway between the large ones, 78 above and 78 below the equator.
        s.star({128.0F + i * 128, 50}, 18, 7, 5, small);
        s.star({128.0F + i * 128, 206}, 18, 7, 5, small);
    }
}

void dotTexture(Sketch& s, const BallDesign& d) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 9; ++column) {
            // Odd rows move by 29, half the column step of 58, which staggers the dots.
            s.circle({28.0F + column * 58 + (row % 2) * 29, 32.0F + row * 64}, 16, d.accent);
        }
    }
}

void zigzagTexture(Sketch& s, const BallDesign& d) {
    std::vector<Vec2> zig;
    // Sixteen steps of 32 cover the full 512. The number of steps is even, so the line is at
    // height 100 on both edges and the belt joins up where the sheet's ends meet.
    for (int i = 0; i <= 16; ++i) {
        zig.emplace_back(static_cast<float>(i) * 32, i % 2 == 0 ? 100.0F : 156.0F);
    }
    s.line(pathThrough(zig), d.accent, 30);
    s.rect({0, 0}, {512, 30}, d.third).rect({0, 226}, {512, 30}, d.third);
}

/// The middle of the sheet faces the player; its two ends meet on the far side of the ball.
constexpr std::array<float, 3> frontAndBack{256, 0, 512};

/// Two spiral galaxies, one on each side of the ball, three arms each, under a scatter of small stars.
void galaxyTexture(Sketch& s, const BallDesign& d) {
    // The far side's galaxy is drawn twice, centred on each edge of the sheet. Half of each copy
    // falls outside, and the two halves left make one whole galaxy across the seam.
    for (const float cx : frontAndBack) {
        for (int arm = 0; arm < 3; ++arm) {
            std::vector<Vec2> spiral;
            for (int i = 0; i <= 20; ++i) {
                const float t = static_cast<float>(i) / 20;
                const float a = static_cast<float>(arm) * 2.094F + t * 3.6F;
                // The arms reach 118 across but only 96 down, which keeps them between 32 and 224
                // on a sheet 256 high.
                spiral.emplace_back(cx + std::cos(a) * t * 118, 128 + std::sin(a) * t * 96);
            }
            // Only the middle arm differs: it takes the third colour and a width of 20 instead of
            // 26.
            s.line(pathThrough(spiral), arm == 1 ? d.third : d.accent, 26 - 6 * static_cast<float>(arm % 2));
        }
        s.circle({cx, 128}, 18, d.third);
    }
    for (int i = 0; i < 14; ++i) {
        // Remainders scatter the stars without a random source, so the sheet is the same every
        // time. Star 0 lands at (40, 20) and star 4 at (124, 88).
        const auto x = static_cast<float>((i * 149 + 40) % 512);
        const auto y = static_cast<float>(20 + (i * 71) % 216);
        s.star({x, y}, 7, 3, 4, d.third);
    }
}

/// The champion's ball: on each side a ring of small stars round one great star, as its tile shows, banded in a
/// darker gold at the poles.
void goldTexture(Sketch& s, const BallDesign& d) {
    for (const float cx : frontAndBack) {
        s.ring({cx, 128}, 74, d.third, 12);
        s.star({cx, 128}, 44, 18, 5, d.accent);
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 1.0472F;
            // The small stars are centred on the ring's radius of 74, a sixth of a turn apart.
            // They reach 89 from the equator, which keeps them 21 clear of the bands at the poles.
            s.star({cx + std::sin(a) * 74, 128 - std::cos(a) * 74}, 15, 6, 5, d.accent);
        }
    }
    s.rect({0, 0}, {512, 18}, d.third).rect({0, 238}, {512, 18}, d.third);
}

void flameTexture(Sketch& s, const BallDesign& d) {
    for (int i = 0; i < 8; ++i) {
        // Each flame has a slot 64 wide and a foot of 60, so neighbours stay apart and none
        // crosses the sheet's ends.
        const float x = static_cast<float>(i) * 64 + 32;
        s.path(fmt::format("M{:.0f} 230 Q{:.0f} 140 {:.0f} 60 Q{:.0f} 140 {:.0f} 230 Z", x - 30, x - 34, x, x + 34,
                           x + 30),
               d.accent);
        s.path(fmt::format("M{:.0f} 230 Q{:.0f} 170 {:.0f} 120 Q{:.0f} 170 {:.0f} 230 Z", x - 14, x - 16, x, x + 16,
                           x + 14),
               d.third);
    }
}

} // namespace

// An item outside 0 to 10 throws from the bounds-checked lookup, and a negative one does too,
// since the cast makes it huge. What follows is painted from back to front, so the order of the
// calls matters.
std::string ballTile(int item, int prestige) {
    const BallDesign& d = balls.at(static_cast<std::size_t>(item));
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    s.ellipse({128, 236}, {70, 12}, ink, 0.35F);
    // A disc 5 larger in ink, mostly covered by the next one, leaves an even outline.
    s.circle(ballCentre, ballRadius + 5, ink);
    s.circle(ballCentre, ballRadius, d.base);
    ballMotif(s, d);
    // One soft shade and a rim of light.
    s.path(
        fmt::format("M{0:.1f} {1:.1f} A{2:.1f} {2:.1f} 0 0 0 {3:.1f} {1:.1f} A{4:.1f} {2:.1f} 0 0 1 {0:.1f} {1:.1f} Z",
                    ballCentre.x - ballRadius, ballCentre.y, ballRadius, ballCentre.x + ballRadius, ballRadius * 1.1F),
        ink, 0.18F);
    s.ellipse({96, 88}, {30, 18}, white, 0.55F, -35);
    return s.done();
}

// Fills the whole sheet with the base colour, then adds the motif in the sheet's own measures.
// This is separate from the tile's drawing, so a change to a design's shapes has to be made in
// both.
std::string ballTexture(int item) {
    const BallDesign& d = balls.at(static_cast<std::size_t>(item));
    Sketch s(512, 256);
    s.rect({0, 0}, {512, 256}, d.base);
    switch (d.motif) {
    case BallMotif::panels:
        panelTexture(s, d);
        break;
    case BallMotif::hoops:
        // The hoops run the full width, so they close into unbroken rings round the ball.
        for (float y : {24.0F, 104.0F, 184.0F}) {
            s.rect({0, y}, {512, 44}, d.accent);
        }
        break;
    case BallMotif::stripes:
        for (int i = 0; i < 8; ++i) {
            // Eight bars are an even number, so the two colours still alternate across the seam:
            // the last bar is the third colour and the first is the accent.
            s.rect({static_cast<float>(i) * 64 + 8, 0}, {30, 256}, i % 2 == 0 ? d.accent : d.third);
        }
        break;
    case BallMotif::star:
        starTexture(s, d);
        break;
    case BallMotif::goldStars:
        goldTexture(s, d);
        break;
    case BallMotif::quarters:
        for (int i = 0; i < 8; ++i) {
            // Even columns fill the upper half and odd ones the lower, giving a chequer of two
            // rows that also carries on across the seam.
            s.rect({static_cast<float>(i) * 64, (i % 2) * 128.0F}, {64, 128}, d.accent);
        }
        break;
    case BallMotif::dots:
        dotTexture(s, d);
        break;
    case BallMotif::zigzag:
        zigzagTexture(s, d);
        break;
    case BallMotif::flames:
        flameTexture(s, d);
        break;
    case BallMotif::swirl:
        galaxyTexture(s, d);
        break;
    case BallMotif::target:
        for (int i = 0; i < 4; ++i) {
            // Centres at 64, 192, 320 and 448 with a radius of 56 keep every target whole, clear
            // of the sheet's ends.
            const Vec2 c{64.0F + i * 128, 128};
            s.circle(c, 56, d.accent).circle(c, 40, d.base).circle(c, 24, d.third);
        }
        break;
    }
    return s.done();
}

namespace {

enum class NetWeave {
    squares,
    doubled,
    diamonds,
    honeycomb,
    stripes,
    checks,
    bands,
    rings,
    zigzag,
    rays,
    goldDiamonds
};

// Only stripes, rings, zigzag, rays and goldDiamonds draw with the second colour directly. For the
// other weaves it appears only when netTexture swaps the two. The width is in tile measures, and
// netTexture enlarges it.
struct NetDesign {
    NetWeave weave;
    Color cord;
    Color second;
    float cordWidth;
};

// clang-format off
constexpr std::array<NetDesign, 11> nets{{
    {NetWeave::squares,      white,     white,     3},
    {NetWeave::diamonds,     white,     cream,     3},
    {NetWeave::doubled,      red,       white,     4},
    {NetWeave::honeycomb,    saffron,   white,     4},
    {NetWeave::stripes,      blue,      white,     4},
    {NetWeave::checks,       green,     white,     3},
    {NetWeave::bands,        orange,    white,     4},
    {NetWeave::rings,        purple,    pink,      4},
    {NetWeave::zigzag,       turquoise, white,     4},
    {NetWeave::rays,         pink,      white,     4},
    {NetWeave::goldDiamonds, gold,      goldShade, 5},
}};
// clang-format on

/// The rectangle a weave fills, and how many whole meshes of `cell` fit across and down it.
struct Loom {
    Vec2 at;
    Vec2 size;
    float cell;
    // These count meshes, not cords: loops that lay straight cords run up to and including the
    // count, since 8 meshes need 9 cords, while loops that fill meshes stop before it.
    int columns;
    int rows;
};

void cord(Sketch& s, Vec2 a, Vec2 b, Color color, float width) {
    s.line(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", a.x, a.y, b.x, b.y), color, width);
}

/// Every cord of the square mesh laid twice, side by side.
void doubledSquares(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int column = 0; column <= l.columns; ++column) {
        // The pair lies 0.28 of a mesh apart. On the tile that is 6.44 for cords 4 wide, which
        // leaves a gap of about 2.4 between them.
        for (float shift : {-l.cell * 0.14F, l.cell * 0.14F}) {
            cord(s, {l.at.x + column * l.cell + shift, l.at.y}, {l.at.x + column * l.cell + shift, l.at.y + l.size.y},
                 d.cord, d.cordWidth);
        }
    }
    for (int row = 0; row <= l.rows; ++row) {
        for (float shift : {-l.cell * 0.14F, l.cell * 0.14F}) {
            cord(s, {l.at.x, l.at.y + row * l.cell + shift}, {l.at.x + l.size.x, l.at.y + row * l.cell + shift}, d.cord,
                 d.cordWidth);
        }
    }
}

/// Checks fill every other mesh; bands fill every third row of meshes.
void filledMeshes(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int row = 0; row < l.rows; ++row) {
        for (int column = 0; column < l.columns; ++column) {
            // With the tile's six rows, bands fill rows 0 and 3; checks fill a mesh when row and
            // column add up to an even number.
            const bool filled = d.weave == NetWeave::checks ? (row + column) % 2 == 0 : row % 3 == 0;
            if (filled) {
                s.rect({l.at.x + column * l.cell, l.at.y + row * l.cell}, {l.cell, l.cell}, d.cord, 0, 0.75F);
            }
        }
    }
}

/// The plain square mesh; stripes make every other upright cord thick and the rest in the second colour.
void squareMesh(Sketch& s, const NetDesign& d, const Loom& l) {
    // The fills go down before the cords so that the cords stay visible on top.
    if (d.weave == NetWeave::checks || d.weave == NetWeave::bands) {
        filledMeshes(s, d, l);
    }
    const bool stripes = d.weave == NetWeave::stripes;
    for (int column = 0; column <= l.columns; ++column) {
        const Color color = stripes && column % 2 == 1 ? d.second : d.cord;
        // A thick stripe on the tile is 4 x 2.2 = 8.8 wide, while the upright cords between keep
        // the plain 4.
        const float width = stripes && column % 2 == 0 ? d.cordWidth * 2.2F : d.cordWidth;
        cord(s, {l.at.x + column * l.cell, l.at.y}, {l.at.x + column * l.cell, l.at.y + l.size.y}, color, width);
    }
    for (int row = 0; row <= l.rows; ++row) {
        const Color color = stripes ? d.second : d.cord;
        cord(s, {l.at.x, l.at.y + row * l.cell}, {l.at.x + l.size.x, l.at.y + row * l.cell}, color, d.cordWidth * 0.8F);
    }
}

/// A diamond in every mesh; the golden net puts a star in every other one.
void diamondMesh(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int row = 0; row < l.rows; ++row) {
        for (int column = 0; column < l.columns; ++column) {
            const Vec2 c{l.at.x + (column + 0.5F) * l.cell, l.at.y + (row + 0.5F) * l.cell};
            // Half a mesh brings the corners to the middles of the mesh's sides, so neighbouring
            // diamonds touch and read as one net.
            const float h = l.cell / 2;
            s.line(pathThrough(std::array<Vec2, 4>{{{c.x, c.y - h}, {c.x + h, c.y}, {c.x, c.y + h}, {c.x - h, c.y}}},
                               true),
                   d.cord, d.cordWidth);
            if (d.weave == NetWeave::goldDiamonds && (row + column) % 2 == 0) {
                s.star(c, h * 0.55F, h * 0.2F, 4, d.second);
            }
        }
    }
}

/// Hexagons, every other row shifted half a mesh; one that would stick out on the right is left out.
void honeycombMesh(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int row = 0; row < l.rows; ++row) {
        for (int column = 0; column < l.columns; ++column) {
            const Vec2 c{l.at.x + (column + 0.5F + (row % 2) * 0.5F) * l.cell, l.at.y + (row + 0.5F) * l.cell};
            // In a shifted row the last centre falls right on the edge and is skipped, so odd rows
            // hold one hexagon fewer. In an unshifted row of 8 the last reaches 7.95 meshes and
            // stays.
            if (c.x + l.cell * 0.45F > l.at.x + l.size.x) {
                continue;
            }
            s.line(pathThrough(ellipsePoints(c, {l.cell * 0.5F, l.cell * 0.55F}, 6, 0, 360)), d.cord, d.cordWidth);
        }
    }
}

void ringMesh(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int row = 0; row < l.rows; ++row) {
        for (int column = 0; column < l.columns; ++column) {
            const Vec2 c{l.at.x + (column + 0.5F) * l.cell, l.at.y + (row + 0.5F) * l.cell};
            // Neighbouring rings are 0.1 of a mesh apart, 2.3 on the tile. That is less than the
            // cord's width of 4, so their strokes meet.
            s.ring(c, l.cell * 0.45F, (row + column) % 2 == 0 ? d.cord : d.second, d.cordWidth);
        }
    }
}

/// Zigzag cords across, held by thin upright ones.
void zigzagMesh(Sketch& s, const NetDesign& d, const Loom& l) {
    for (int row = 0; row <= l.rows; ++row) {
        std::vector<Vec2> zig;
        // Two steps to a mesh, so each line starts and ends at its upper level. With meshes of 23
        // the points are 11.5 apart and the dips 11.5 deep, which makes the cords slope at 45
        // degrees.
        for (int column = 0; column <= l.columns * 2; ++column) {
            zig.emplace_back(l.at.x + column * l.cell / 2,
                             l.at.y + row * l.cell + (column % 2 == 0 ? 0 : l.cell * 0.5F));
        }
        s.line(pathThrough(zig), d.cord, d.cordWidth);
    }
    for (int column = 0; column <= l.columns; ++column) {
        cord(s, {l.at.x + column * l.cell, l.at.y}, {l.at.x + column * l.cell, l.at.y + l.size.y}, d.second,
             d.cordWidth * 0.5F);
    }
}

/// Cords out from the middle, crossed by three rings.
void raysFromTheMiddle(Sketch& s, const NetDesign& d, const Loom& l) {
    const Vec2 c = l.at + l.size / 2.0F;
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 15 * 3.14159F / 180;
        // The full length of a line through the middle at this angle, limited by whichever pair of
        // sides it meets first. The small addition keeps the division finite when a cosine or sine
        // is almost nothing.
        const float reach =
            std::min(l.size.x / std::abs(std::cos(a) + 1e-4F), l.size.y / std::abs(std::sin(a) + 1e-4F));
        // Capping at the longer side stops rays from running into the corners: on a 256 square the
        // diagonal would be 362 long but is cut to 256, so each ray is 128 long.
        const float length = std::min(reach, std::max(l.size.x, l.size.y)) / 2;
        cord(s, c, {c.x + std::cos(a) * length, c.y + std::sin(a) * length}, i % 2 == 0 ? d.cord : d.second,
             d.cordWidth);
    }
    for (float k : {0.15F, 0.3F, 0.45F}) {
        // On the tile the shorter side is 140, giving radii of 21, 42 and 63, all within the 70
        // from the middle to the edge.
        s.ring(c, std::min(l.size.x, l.size.y) * k, d.cord, d.cordWidth * 0.8F);
    }
}

/// Cords across a rectangle; what lies outside it is left out by drawing within it.
void weave(Sketch& s, const NetDesign& d, Vec2 at, Vec2 size, float cell) {
    // Only whole meshes are counted: the cords stop at the last one that fits.
    const Loom l{.at = at,
                 .size = size,
                 .cell = cell,
                 .columns = static_cast<int>(size.x / cell),
                 .rows = static_cast<int>(size.y / cell)};
    // The tile's 184 by 140 at 23 gives 8 columns and 6 rows, with 2 left over below; the
    // texture's 256 at 64 gives exactly 4 by 4. Weaves that share a function are told apart again
    // inside it by d.weave.
    switch (d.weave) {
    case NetWeave::doubled:
        doubledSquares(s, d, l);
        break;
    case NetWeave::squares:
    case NetWeave::checks:
    case NetWeave::bands:
    case NetWeave::stripes:
        squareMesh(s, d, l);
        break;
    case NetWeave::diamonds:
    case NetWeave::goldDiamonds:
        diamondMesh(s, d, l);
        break;
    case NetWeave::honeycomb:
        honeycombMesh(s, d, l);
        break;
    case NetWeave::rings:
        ringMesh(s, d, l);
        break;
    case NetWeave::zigzag:
        zigzagMesh(s, d, l);
        break;
    case NetWeave::rays:
        raysFromTheMiddle(s, d, l);
        break;
    }
}

} // namespace

std::string netTile(int item, int prestige) {
    const NetDesign& d = nets.at(static_cast<std::size_t>(item));
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    constexpr Vec2 mouth{36, 64};
    constexpr Vec2 size{184, 140};
    s.rect(mouth, size, Color::hex(0x0B1F3A), 4, 0.55F);
    // Laid over the dark opening but before the frame, whose 12-wide posts and bar then cover the
    // cords' ends along the sides and top.
    weave(s, d, mouth, size, 23);
    // The frame, with a turf line under it.
    s.rect({20, 206}, {216, 10}, Color::hex(0x2FA84F), 5);
    // One stroke up the left post, along the bar and down the right. Its posts run at 36 and 220,
    // exactly the opening's left and right edges.
    s.line("M36 208 L36 60 L220 60 L220 208", white, 12);
    s.line("M36 60 L220 60", Color::hex(0xDDE6F0), 4);
    return s.done();
}

std::string netTexture(int item, bool second) {
    // A copy, unlike the reference in netTile, because the colours and the width are changed
    // below.
    NetDesign d = nets.at(static_cast<std::size_t>(item));
    if (second) {
        std::swap(d.cord, d.second);
    }
    // Seen small behind the goal mouth, the weave needs big meshes and thick cords to read as its own.
    d.cordWidth *= 2.6F;
    // No background is filled in, so whatever the weave leaves uncovered stays clear.
    Sketch s(256, 256);
    // Meshes of 64 divide the sheet exactly, so a square mesh has cords on all four edges. Widths
    // of 3 to 5 have become 7.8 to 13 by now.
    weave(s, d, {0, 0}, {256, 256}, 64);
    return s.done();
}

} // namespace chaman::art::cosmetic_art
