/*
 * Builds the distant fans from flat quads that share painted pictures. For each side that has
 * shirt colours, buildFarCrowd() makes one material, whose picture stretchPicture() paints fan by
 * fan, and three meshes that start at different points of that picture. placeStretches() then
 * gives each mesh its share of the places along the rows. It runs once per mesh and relies on
 * repeating the same random draws, so seeds and the order of draws matter throughout. Side 0 is
 * home, at negative x, and side 1 is away.
 */
#include "art/crowd.h"
#include "art/palette.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

namespace chaman::art {

namespace {

// One stretch of a far row, painted at this many pixels a metre: far rows show at twenty at most.
constexpr float stretch = 12;
// This is 512 / 12, so that one stretch fills the picture's width exactly. Change it together with
// stretch and pictureWidth.
constexpr float pixelsPerMetre = 42.0F + 2.0F / 3.0F;
constexpr int pictureWidth = 512;
/// How far a strip reaches below its floor, behind the row in front, so that no gap opens when it bobs up.
constexpr float below = 0.22F;
// Fourteen places to a stretch, about 0.86 apart.
constexpr float fanSpacing = stretch / 14;
// Kept smaller than `below`: at the top of a bob, 0.22 - 0.1 = 0.12 of the strip still lies under
// its floor.
constexpr float bob = 0.1F;
constexpr int shifts = 3;

struct Fan {
    // In pixels of the picture, not metres; the caller has already scaled it.
    float x;
    Color shirt;
    Color skin;
    Color hair;
    bool bothArmsUp;
};

// SVG's y grows downwards, so heights above the floor are subtracted from floorY: the head's
// centre, 1.07 up, is about 46 pixels above it. The arms are painted first so that the shirt
// covers their inner ends, and the head and hair come last.
std::string paintFan(const Fan& fan, float floorY) {
    const float m = pixelsPerMetre;
    const float shoulders = floorY - 0.83F * m;
    const float headY = floorY - 1.07F * m;
    const float handY = floorY - 1.42F * m;
    const std::string shirt = paint::hex(fan.shirt);
    const std::string shade = paint::hex(fan.shirt.darker(0.25F));
    const float left = fan.x - 0.28F * m;
    const float right = fan.x + 0.28F * m;
    std::string svg;
    const auto arm = [&](float fromX, float toX, float toY) {
        svg += fmt::format(R"(<path d="M{:.1f},{:.1f} L{:.1f},{:.1f}" stroke="{}" stroke-width="{:.1f}" )"
                           R"(stroke-linecap="round"/>)",
                           fromX, shoulders + 4, toX, toY, shirt, 0.14F * m);
    };
    // This arm is raised for all fans; bothArmsUp decides about the other one alone.
    arm(left + 3, fan.x - 0.38F * m, handY);
    if (fan.bothArmsUp) {
        arm(right - 3, fan.x + 0.38F * m, handY);
    } else {
        arm(right - 3, fan.x + 0.34F * m, floorY - 0.3F * m);
    }
    svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="5" fill="{}"/>)", left,
                       shoulders, right - left, floorY - shoulders + 2, shirt);
    // A darker band down the right edge gives the flat shirt some roundness.
    svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", right - 0.08F * m,
                       shoulders + 3, 0.08F * m, floorY - shoulders, shade);
    svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", fan.x, headY, 0.2F * m,
                       paint::hex(fan.skin));
    // An arc from the left of the head over its top to the right, closed by a straight line: the
    // upper half of a disc as wide as the head.
    svg += fmt::format(R"(<path d="M{0:.1f},{1:.1f} a{2:.1f},{2:.1f} 0 0 1 {3:.1f},0 Z" fill="{4}"/>)",
                       fan.x - 0.2F * m, headY - 1, 0.2F * m, 0.4F * m, paint::hex(fan.hair));
    return svg;
}

/// A stretch of seats with fans in these colours, seamless at its ends.
Picture stretchPicture(std::span<const Color> colours, Color seats, float rise, unsigned seed) {
    std::string key = fmt::format("stadium/far/{}/{}", paint::hex(seats), seed);
    for (const Color& colour : colours) {
        key += paint::hex(colour);
    }
    // A span does not own its colours, so the painting function carries a copy that stays valid
    // whenever it runs.
    std::vector<Color> kept(colours.begin(), colours.end());
    return Picture::svg(key, [kept, seats, rise, seed] {
        // For a rise of 1.5 this is 1.72 * 42.67, rounded to 73, plus 2, so 75 pixels. The floor
        // then lies 9.4 pixels above the lower edge, at about 65.6. buildFarCrowd() repeats the
        // sum for its quad and must stay in step.
        const int height = static_cast<int>(std::lround((rise + below) * pixelsPerMetre)) + 2;
        const float floorY = static_cast<float>(height) - below * pixelsPerMetre;
        std::string svg = paint::open(pictureWidth, height);
        svg += fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", pictureWidth, height, paint::hex(seats));
        // A lit edge along the step on which the fans stand.
        svg += fmt::format(R"(<rect y="{:.1f}" width="{}" height="3" fill="{}"/>)", floorY, pictureWidth,
                           paint::hex(seats.lighter(0.2F)));
        Random random(seed);
        const std::array skins{Color::hex(0xE0A97E), Color::hex(0xC68A5E), Color::hex(0x9A6544)};
        const std::array hairs{Color::hex(0x4A3222), Color::hex(0x1C1410), Color::hex(0x8A5A2A)};
        const std::array neutral{Color::hex(0xE8E8E8), Color::hex(0x3A3A48), palette::turquoise};
        // Starting half a spacing in centres the fourteen places and keeps the end test far from
        // any rounding: the last is near 11.57 and the next would be 12.43.
        for (float x = fanSpacing / 2; x < stretch; x += fanSpacing) {
            if (random.chance(0.1F)) {
                continue;
            }
            // The colours must not be empty here; buildFarCrowd() skips a side that has none.
            const Color shirt = random.chance(0.15F) ? random.pick(neutral) : random.pick(kept);
            // Braced initialisers are evaluated in the order written, so the draws come in a fixed
            // sequence. Reordering them would change the fans painted for a given seed.
            const Fan fan{.x = (x + random.real(-0.08F, 0.08F)) * pixelsPerMetre,
                          .shirt = shirt.mixed(black, random.real(0, 0.15F)),
                          .skin = random.pick(skins),
                          .hair = random.pick(hairs),
                          .bothArmsUp = random.chance(0.6F)};
            svg += paintFan(fan, floorY);
        }
        return svg + paint::close;
    });
}

/// Seats the stretches of one side that fall to mesh `shift`, along every row. The draws are the same for every
/// mesh, so that each stretch is taken by exactly one of them.
void placeStretches(std::vector<Renderer::Instance>& instances, std::span<const CrowdRow> rows, int side, int shift,
                    unsigned seed) {
    // The seed depends on the side but not on `shift`, which is what makes the three calls for a
    // side agree on who takes what.
    Random random(seed + static_cast<unsigned>(side));
    for (const CrowdRow& row : rows) {
        // Whole stretches only: a half width of 36 gives three, starting at -36, -24 and -12 at
        // home or 0, 12 and 24 away. A half width under 12 gives none.
        const int count = static_cast<int>(row.halfWidth / stretch);
        for (int i = 0; i < count; ++i) {
            // Both draws come before the skip. Drawing the phase just for the stretches taken
            // would put the meshes' sequences out of step, leaving some places empty and others
            // filled twice.
            const int taken = random.integer(0, shifts);
            const float phase = random.real(0, 1);
            if (taken != shift) {
                continue;
            }
            const float x =
                side == 0 ? -row.halfWidth + static_cast<float>(i) * stretch : static_cast<float>(i) * stretch;
            instances.push_back({.place = transformation({x, row.y, row.z}), .phase = phase});
        }
    }
}

} // namespace

Object& buildFarCrowd(Object& parent, std::span<const CrowdRow> rows, float rise, const CrowdLook& look) {
    Object& far = parent.addChild("farCrowd");
    // The picture's height turned back into metres, rounding included, so that the painting is not
    // stretched: 75 pixels make about 1.76.
    const float height = (static_cast<float>(std::lround((rise + below) * pixelsPerMetre)) + 2) / pixelsPerMetre;
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 ? look.home : look.away).empty()) {
            continue; // Left for fans that the match seats itself.
        }
        // The three meshes of a side share this material. Adding the side to the seed gives the
        // two sides different fans even in the same colours.
        const MaterialPtr material = std::make_shared<Material>(
            Material{.texture = stretchPicture(side == 0 ? look.home : look.away, look.seats, rise,
                                               look.seed + static_cast<unsigned>(side)),
                     .lit = false});
        // Meshes that start at different points of the stretch, picked at random, so that neighbours do not repeat.
        for (int shift = 0; shift < shifts; ++shift) {
            // Starts at 0, 1/3 or 2/3 of the picture and runs one full width on, past 1, so the
            // texture has to repeat. The quad is moved so that an instance's place is its left end
            // at floor level, with `below` hanging under it.
            const float u = static_cast<float>(shift) / shifts;
            Renderer& strips = far.addChild(fmt::format("strips{}{}", side, shift))
                                   .add<Renderer>(MeshBuilder()
                                                      .textureArea({u, 0}, {u + 1, 1})
                                                      .at({stretch / 2, height / 2 - below, 0})
                                                      .quad({stretch, height})
                                                      .mesh(),
                                                  material);
            strips.bounce = {.height = bob, .perSecond = 1.2F};
            placeStretches(strips.editInstances(), rows, side, shift, look.seed);
        }
    }
    return far;
}

} // namespace chaman::art
