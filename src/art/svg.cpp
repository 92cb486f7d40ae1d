/*
 * Writes SVG text for two pictures: a glossy pill and the full-screen backdrop behind the menus.
 * The backdrop is a stack of fragments, each returned as a string by its own function and joined
 * in painting order, so a later fragment covers an earlier one. The fragments line up through
 * shared heights such as roofTop, tierEdges and boardsBottom, all in pixels with y growing
 * downwards. Gradients are found by id within the finished document, so fragments can use those
 * that another one defines.
 */
#include "art/svg.h"

#include "art/palette.h"
#include "platform/scene/random.h"
#include "platform/ui/box.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace chaman::art::svg {

namespace {

// The fragments below also write 1280, 720 and the middle, 640, as plain numbers, so another
// screen size means changing those too.
constexpr int width = static_cast<int>(ui::screenSize.x);
constexpr int height = static_cast<int>(ui::screenSize.y);

std::string header(float w, float h) {
    // The viewBox repeats the size, so one unit in the drawing is one pixel of the picture.
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)~",
                       w, h);
}

std::string byte(float part) {
    // Clamping keeps the result at two digits: 0.5 gives 128, or 80, while an unclamped 1.2 would
    // give 306, or 132, and spoil the colour.
    return fmt::format("{:02X}", static_cast<int>(std::lround(std::clamp(part, 0.0F, 1.0F) * 255)));
}

// The view from the stands opposite: the horizon of the stands' roof, three tiers, the boards and the turf.
constexpr float roofTop = 228;
// Each tier lies between two neighbouring edges, so there is one edge more than there are tier
// colours in stands(). The last edge is also the top of the boards.
constexpr std::array<float, 4> tierEdges{252, 330, 408, 470};
constexpr float boardsBottom = 494;
constexpr float touchline = 506;

struct Floodlight {
    float x;
    float y;
};
constexpr std::array<Floodlight, 4> floodlights{{{150, 96}, {430, 64}, {850, 64}, {1130, 96}}};

std::string sky() {
    // lights() uses the glow and beam gradients defined here and turf() uses the turf one, so this
    // fragment must stay in any picture that holds them. The raw strings need the ~ delimiter
    // because text like url(#sky)" contains the two characters that would end a plain one.
    return R"~(<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#030914"/><stop offset="0.22" stop-color="#0B1F3A"/><stop offset="0.4" stop-color="#183F70"/>
</linearGradient>
<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.7"/>
<stop offset="0.18" stop-color="#D8EEFF" stop-opacity="0.3"/><stop offset="1" stop-color="#7FB6FF" stop-opacity="0"/></radialGradient>
<linearGradient id="turf" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.16"/><stop offset="1" stop-color="#000000" stop-opacity="0.25"/>
</linearGradient>
<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.12"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
</linearGradient>
</defs>
<rect width="1280" height="720" fill="url(#sky)"/>
)~";
}

std::string lights() {
    std::string out;
    for (const Floodlight& light : floodlights) {
        out += fmt::format(R"~(<circle cx="{}" cy="{}" r="230" fill="url(#glow)"/>)~", light.x, light.y);
        // A triangle from the lamps down to y = 706, its foot shifted towards the middle by 0.3 of
        // the light's distance from it. For x = 150 the shift is 147, so the foot runs from 37 to
        // 557, centred on 297.
        out += fmt::format(R"~(<path d="M{} {} L{} {} L{} {} Z" fill="url(#beam)"/>)~", light.x - 40, light.y,
                           light.x - 260 + (light.x - 640) * -0.3F, touchline + 200,
                           light.x + 260 - (light.x - 640) * 0.3F, touchline + 200);
        // The mast ends at roofTop + 20 = 248, behind the roof strip that stands() paints down to
        // 252, so its foot never shows.
        out += fmt::format(R"~(<rect x="{}" y="{}" width="10" height="{}" fill="#07142A"/>)~", light.x - 5,
                           light.y + 20, roofTop - light.y);
        out += fmt::format(R"~(<rect x="{}" y="{}" width="112" height="46" rx="8" fill="#172A46"/>)~", light.x - 56,
                           light.y - 23);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 5; ++column) {
                out += fmt::format(R"~(<circle cx="{}" cy="{}" r="7.5" fill="#FFFBEA"/>)~", light.x - 40 + column * 20,
                                   light.y - 11 + row * 22);
            }
        }
    }
    return out;
}

std::string stands() {
    constexpr std::array<const char*, 3> tierColors{"#0D2444", "#112D55", "#153766"};
    constexpr std::array<Color, 6> shirts{palette::cream,       palette::saffron, palette::turquoise,
                                          palette::pomegranate, palette::mist,    palette::azure};
    std::string out = fmt::format(R"~(<rect x="0" y="{}" width="1280" height="{}" fill="#071326"/>)~", roofTop,
                                  tierEdges[0] - roofTop);
    for (int x = 24; x < width; x += 48) {
        out += fmt::format(R"~(<rect x="{}" y="{}" width="22" height="5" rx="2" fill="#FFF3C4" opacity="0.8"/>)~", x,
                           roofTop + 8);
    }
    // The crowd is decoration, so it has a generator of its own.
    Random random(7);
    for (std::size_t tier = 0; tier < tierColors.size(); ++tier) {
        const float top = tierEdges[tier];
        const float bottom = tierEdges[tier + 1];
        out += fmt::format(R"~(<rect x="0" y="{}" width="1280" height="{}" fill="{}"/>)~", top, bottom - top,
                           tierColors[tier]);
        out += fmt::format(R"~(<rect x="0" y="{}" width="1280" height="3" fill="#2B5A92"/>)~", top);
        // Rows keep clear of the tier's edges: the first tier, from 252 to 330, gets six of them,
        // at 262 up to 317.
        for (float y = top + 10; y < bottom - 4; y += 11) {
            // A random start and uneven steps keep the dots of neighbouring rows from lining up in
            // columns.
            for (float x = random.real(0, 6); x < static_cast<float>(width); x += random.real(8, 13)) {
                const Color shirt = random.pick(shirts);
                out += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="3.6" fill="{}" opacity="{:.2f}"/>)~", x,
                                   y + random.real(-1.5F, 1.5F), hex(shirt), random.real(0.35F, 0.75F));
            }
        }
    }
    return out;
}

std::string boards() {
    constexpr std::array<Color, 3> colors{palette::turquoise, palette::saffron, palette::pomegranate};
    std::string out;
    const float top = tierEdges.back();
    for (int i = 0; i * 128 < width; ++i) {
        const Color color = colors[static_cast<std::size_t>(i) % colors.size()];
        // Each board is 124 wide in a slot of 128, set in by 2, which leaves a gap of 4 between
        // neighbours.
        out += fmt::format(R"~(<rect x="{}" y="{}" width="124" height="{}" fill="{}" opacity="0.85"/>)~", i * 128 + 2,
                           top + 2, boardsBottom - top - 2, hex(color));
        out += fmt::format(R"~(<rect x="{}" y="{}" width="124" height="4" fill="#FFFFFF" opacity="0.35"/>)~",
                           i * 128 + 2, top + 2);
    }
    return out;
}

std::string turf() {
    std::string out = fmt::format(R"~(<rect x="0" y="{0}" width="1280" height="{1}" fill="{2}"/>)~", boardsBottom,
                                  height - boardsBottom, hex(palette::turf));
    // Mown stripes that run towards the stands, narrowing as they go.
    constexpr float nearWidth = 150;
    constexpr float farWidth = 92;
    // Every second stripe is painted and the plain turf shows between them. Stripe 0 runs from 640
    // to 732 at the boards and from 640 to 790 at the bottom edge.
    for (int i = -10; i < 10; i += 2) {
        const float farLeft = 640 + static_cast<float>(i) * farWidth;
        const float nearLeft = 640 + static_cast<float>(i) * nearWidth;
        out += fmt::format(R"~(<path d="M{} {} L{} {} L{} {} L{} {} Z" fill="{}"/>)~", farLeft, boardsBottom,
                           farLeft + farWidth, boardsBottom, nearLeft + nearWidth, height, nearLeft, height,
                           hex(palette::turfShade));
    }
    out += fmt::format(R"~(<rect x="0" y="{}" width="1280" height="{}" fill="url(#turf)"/>)~", boardsBottom,
                       height - boardsBottom);
    out += fmt::format(R"~(<g fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8">)~"
                       R"~(<path d="M0 {0} H1280 M640 {0} V720"/>)~"
                       R"~(<ellipse cx="640" cy="618" rx="176" ry="66"/></g>)~",
                       touchline);
    out += R"~(<ellipse cx="640" cy="618" rx="8" ry="4" fill="#FFFFFF" opacity="0.8"/>)~";
    return out;
}

/// Points of the eight-pointed star of two squares, about a centre.
std::string starPath(float cx, float cy, float outer) {
    // This is where the sides of the two squares cross, about 0.765 of the outer radius. Any other
    // ratio would bend those sides at the inner corners.
    const float inner = outer * std::cos(pi / 4) / std::cos(pi / 8);
    std::string d;
    for (int i = 0; i < 16; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = static_cast<float>(i) * pi / 8 - pi / 2;
        d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? 'M' : 'L', cx + radius * std::cos(angle),
                         cy + radius * std::sin(angle));
    }
    return d + "Z ";
}

std::string octagonPath(float cx, float cy, float radius) {
    std::string d;
    for (int i = 0; i < 8; ++i) {
        // The eighth of a turn's half, pi / 8, gives the octagon level and upright sides instead
        // of corners at top and bottom.
        const float angle = static_cast<float>(i) * pi / 4 + pi / 8;
        d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? 'M' : 'L', cx + radius * std::cos(angle),
                         cy + radius * std::sin(angle));
    }
    return d + "Z ";
}

constexpr float tile = 120;
constexpr float starsShow = 0.07F;
// Opacities of the veil: 22 percent of the stadium shows through at the top and 38 percent at the
// bottom.
constexpr float veilTop = 0.78F;
constexpr float veilBottom = 0.62F;

} // namespace

std::string hex(Color color) {
    return "#" + byte(color.r) + byte(color.g) + byte(color.b);
}

Picture pill(Vec2 size, Color color) {
    // The key holds the size and the colour, which the drawing depends on; a further parameter has
    // to join it, or different pills would share a key.
    const std::string key = fmt::format("pill-{}x{}-{}", size.x, size.y, hex(color));
    // Size and colour are captured by value, so the function does not depend on pill's own
    // arguments still being there when it runs.
    return Picture::svg(key, [size, color] {
        // A pill of 200 by 60 has a radius of 30 and a highlight 140 wide, starting at x = 30, y =
        // 9. For a pill narrower than it is high the highlight's width would turn negative, which
        // SVG does not allow, so it stops at 0.
        const float radius = size.y / 2;
        return header(size.x, size.y) +
               fmt::format(
                   R"~(<defs><linearGradient id="lit" x1="0" y1="0" x2="0" y2="1">)~"
                   R"~(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="{1}"/></linearGradient></defs>)~"
                   R"~(<rect width="{2}" height="{3}" rx="{4}" fill="url(#lit)"/>)~"
                   R"~(<rect x="{4}" y="{5}" width="{6}" height="{7}" rx="{8}" fill="#FFFFFF" opacity="0.35"/>)~",
                   hex(color.lighter(0.3F)), hex(color.darker(0.1F)), size.x, size.y, radius, size.y * 0.15F,
                   std::max(size.x - 2 * radius, 0.0F), size.y * 0.22F, size.y * 0.11F) +
               "</svg>";
    });
}

Picture backdrop() {
    return Picture::svg("backdrop", [] {
        // The points of neighbouring stars meet, and between each four of them a cross is left.
        std::string stars;
        // Stars are centred on the tile's corners, so those at 0 are cut by the screen's edge. The
        // loops run up to a tile past the far edges, which keeps the pattern whole there.
        for (float y = 0; y <= static_cast<float>(height) + tile; y += tile) {
            for (float x = 0; x <= static_cast<float>(width) + tile; x += tile) {
                stars += starPath(x, y, tile / 2) + octagonPath(x, y, tile * 0.2F);
            }
        }
        // The deep blue that the menus stand on lets the stadium show through, most of all near the turf.
        const std::string veil = fmt::format(
            R"~(<defs><linearGradient id="veil" x1="0" y1="0" x2="0" y2="1">)~"
            R"~(<stop offset="0" stop-color="{}" stop-opacity="{}"/><stop offset="1" stop-color="{}" stop-opacity="{}"/>)~"
            R"~(</linearGradient></defs><rect width="{}" height="{}" fill="url(#veil)"/>)~",
            hex(palette::night), veilTop, hex(palette::lapis), veilBottom, width, height);
        return header(static_cast<float>(width), static_cast<float>(height)) + sky() + lights() + stands() + boards() +
               turf() + veil +
               fmt::format(R"~(<path d="{}" fill="none" stroke="#FFFFFF" stroke-opacity="{}" stroke-width="3" )~"
                           R"~(stroke-linejoin="round"/>)~",
                           stars, starsShow) +
               "</svg>";
    });
}

} // namespace chaman::art::svg
