/*
 * Builds the match's scenery from generated meshes and hangs each piece on a child of one root
 * object. buildStadium is the way in: it turns a StadiumLook into geometry for the sky, stands,
 * boards and pitch, and hands rows of places to the crowd's builders. tierFloor and tierFront are
 * the one source for where a tier lies, so risers, crowd rows and fanSeats agree. layTurf and
 * standFacesGeometry serve a ground that is dressed afterwards: the first swaps the pitch's mesh,
 * the second gives faces to lay over the stands. Depth grows away from the camera, so a smaller z
 * is nearer.
 */
#include "art/stadium.h"

#include "art/crowd.h"
#include "art/goal_frame.h"
#include "art/palette.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman::art {

namespace {

constexpr float pitchHalfLength = 24;
constexpr float pitchBack = 10;
constexpr float stripeWidth = 2.4F;
constexpr float lineWidth = 0.12F;
// Markings float this far above the turf; in the same plane the two would fight over depth and
// flicker.
constexpr float lineLift = 0.005F;
constexpr float touchFront = -1.35F;
constexpr float touchBack = 9.2F;
constexpr float goalLineX = goalMouthX;
constexpr float boxDepth = 2.6F;
constexpr float centreRadius = 1.9F;
// Just short of pitchBack, so the turf runs on 0.2 behind the boards and leaves no gap at their
// foot.
constexpr float boardZ = 9.8F;
constexpr float boardHeight = 0.9F;

constexpr float standFront = 11.5F;
// Tiers count from 0 at the front. standRoofFront, standRoofY and standBack in the header are
// plain numbers that match the stand built from these constants, so a change to the tiers' count,
// depth or rise must be carried over to them.
constexpr int tiers = 10;
/// Tiers whose fans are cards of their own; behind them the crowd is painted.
constexpr int nearTiers = 3;
/// Rows on the back wall, up under the roof.
constexpr int backRows = 3;
constexpr float tierDepth = 2.2F;
constexpr float tierRise = 1.5F;
constexpr float standHalfWidth = 48;
constexpr float fanSpacing = 0.85F;

/// A flat strip on the turf, from one point to another, seen from above.
void groundQuad(MeshBuilder& mesh, float x0, float z0, float x1, float z1, float y = pitchTop + lineLift) {
    mesh.quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0});
}

void lineAlongX(MeshBuilder& mesh, float x0, float x1, float z) {
    groundQuad(mesh, x0, z - lineWidth / 2, x1, z + lineWidth / 2);
}

void lineAlongZ(MeshBuilder& mesh, float x, float z0, float z1) {
    groundQuad(mesh, x - lineWidth / 2, z0, x + lineWidth / 2, z1);
}

// Draws the circle, or the arc between two angles in radians, as 48 flat quads whatever its span.
// Half the line's width lies inside `radius` and half outside. Angle 0 points along +x and a
// quarter turn along +z.
void ring(MeshBuilder& mesh, Vec2 centre, float radius, float from = 0, float to = 2 * pi) {
    constexpr int segments = 48;
    for (int i = 0; i < segments; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / segments;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / segments;
        const float y = pitchTop + lineLift;
        const auto at = [&](float angle, float r) {
            return Vec3{centre.x + std::cos(angle) * r, y, centre.y + std::sin(angle) * r};
        };
        const float inner = radius - lineWidth / 2;
        const float outer = radius + lineWidth / 2;
        mesh.quad(at(a0, outer), at(a1, outer), at(a1, inner), at(a0, inner));
    }
}

/// The turf in mown stripes; `turf` leaves it grey for a picture to colour, laid once over the whole pitch, as dark as
/// the floodlit grass of the stadium's own.
Geometry turfGeometry(const StadiumLook& look, bool turf) {
    const Color grey = white.darker(0.42F);
    MeshBuilder mesh;
    // Mown stripes across the pitch, lighter and darker in turn.
    int stripe = 0;
    for (float x = -pitchHalfLength; x < pitchHalfLength; x += stripeWidth, ++stripe) {
        mesh.color(turf ? grey : stripe % 2 == 0 ? look.grass : look.grassShade);
        const auto u = [](float at) { return (at + pitchHalfLength) / (2 * pitchHalfLength); };
        // u runs from 0 to 1 over the whole pitch, not over each stripe, so that a picture spans
        // the pitch once: the first stripe, from x = -24 to -21.6, takes u from 0 to 2.4 / 48 =
        // 0.05.
        mesh.textureArea({u(x), 0}, {u(x + stripeWidth), 1});
        groundQuad(mesh, x, pitchFront, x + stripeWidth, pitchBack, pitchTop);
    }
    // The pitch's front edge, a band of deeper turf under the controls.
    mesh.color(turf ? grey.darker(0.35F) : look.grassShade.darker(0.35F));
    mesh.textureArea({0, 0}, {1, 0.5F});
    mesh.quad({-pitchHalfLength, pitchTop, pitchFront}, {pitchHalfLength, pitchTop, pitchFront},
              {pitchHalfLength, pitchTop - 6, pitchFront}, {-pitchHalfLength, pitchTop - 6, pitchFront});
    return mesh.build();
}

Geometry markingsGeometry(const StadiumLook& look) {
    MeshBuilder mesh;
    mesh.color(white.withAlpha(1).mixed(look.grass, 0.12F));
    lineAlongX(mesh, -pitchHalfLength + 1, pitchHalfLength - 1, touchFront);
    lineAlongX(mesh, -pitchHalfLength + 1, pitchHalfLength - 1, touchBack);
    lineAlongZ(mesh, 0, touchFront, touchBack);
    for (float side : {-1.0F, 1.0F}) {
        lineAlongZ(mesh, side * goalLineX, touchFront, touchBack);
        const float boxX = side * (goalLineX - boxDepth);
        lineAlongZ(mesh, boxX, -0.9F, 5.6F);
        lineAlongX(mesh, std::min(boxX, side * goalLineX), std::max(boxX, side * goalLineX), -0.9F);
        lineAlongX(mesh, std::min(boxX, side * goalLineX), std::max(boxX, side * goalLineX), 5.6F);
        // The arc covers 0.76 pi and is centred on pi at the right goal (0.62 + 0.38 = 1) and on 0
        // at the left one, so both bulge towards midfield. Its centre lies 1.2 inside the box, so
        // with a radius of 2.2 it reaches 1 beyond the box's line.
        const float arcFrom = side > 0 ? pi * 0.62F : -pi * 0.38F;
        ring(mesh, {side * (goalLineX - boxDepth + 1.2F), 2.2F}, 2.2F, arcFrom, arcFrom + pi * 0.76F);
    }
    ring(mesh, {0, 2.2F}, centreRadius);
    groundQuad(mesh, -0.15F, 2.05F, 0.15F, 2.35F);
    return mesh.build();
}

// Turf and markings share one mesh here, so a picture laid on this pitch would colour the lines as
// well; layTurf parts them.
Geometry pitchGeometry(const StadiumLook& look) {
    Geometry pitch = turfGeometry(look, false);
    return MeshBuilder().add(pitch).add(markingsGeometry(look)).build();
}

Geometry boardGeometry() {
    MeshBuilder mesh;
    constexpr std::array colours{palette::saffron, palette::turquoise, palette::pomegranate, palette::lapis};
    constexpr float panel = 4;
    int i = 0;
    for (float x = -pitchHalfLength - 8; x < pitchHalfLength + 8; x += panel, ++i) {
        const Color colour = colours[static_cast<std::size_t>(i) % colours.size()];
        mesh.color(colour);
        mesh.quad({x, pitchTop + boardHeight, boardZ}, {x + panel, pitchTop + boardHeight, boardZ},
                  {x + panel, pitchTop, boardZ}, {x, pitchTop, boardZ});
        // A light band along the top of each board, as on a lit panel.
        mesh.color(colour.lighter(0.45F));
        // The band lies 0.01 nearer to the camera than its board, which keeps the two from
        // flickering through each other.
        mesh.quad({x, pitchTop + boardHeight, boardZ - 0.01F}, {x + panel, pitchTop + boardHeight, boardZ - 0.01F},
                  {x + panel, pitchTop + boardHeight - 0.12F, boardZ - 0.01F},
                  {x, pitchTop + boardHeight - 0.12F, boardZ - 0.01F});
    }
    return mesh.build();
}

float tierFloor(int tier) {
    return pitchTop + 0.6F + static_cast<float>(tier) * tierRise;
}
// One past the last tier is a valid argument too: tierFront(10) = 11.5 + 22 = 33.5 is where the
// back wall stands.
float tierFront(int tier) {
    return standFront + static_cast<float>(tier) * tierDepth;
}

const Color concrete = Color::hex(0x2A3550);
const Color seats = palette::lapis;

/// Risers and steps of the tiers from `first` up to `end`, along x from `fromX` to `toX`.
void tiersOf(MeshBuilder& mesh, int first, int end, float fromX, float toX) {
    for (int tier = first; tier < end; ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier);
        mesh.color(tier % 2 == 0 ? seats : seats.darker(0.15F));
        mesh.quad({fromX, y, z}, {toX, y, z}, {toX, y - tierRise, z}, {fromX, y - tierRise, z});
        mesh.color(concrete.lighter(0.1F * static_cast<float>(tier % 2)));
        mesh.quad({fromX, y, z + tierDepth}, {toX, y, z + tierDepth}, {toX, y, z}, {fromX, y, z});
    }
}

/// The near tiers' risers and steps, and the roof. The far tiers are their crowd's painted strips, except on a side
/// left empty for fans that the match seats itself, which keeps its bare tiers and back wall.
Geometry standGeometry(const StadiumLook& look) {
    MeshBuilder mesh;
    tiersOf(mesh, 0, nearTiers, -standHalfWidth, standHalfWidth);
    // The first far strip stands behind this riser.
    const float y = tierFloor(nearTiers);
    const float z = tierFront(nearTiers);
    mesh.color(nearTiers % 2 == 0 ? seats : seats.darker(0.15F));
    mesh.quad({-standHalfWidth, y, z}, {standHalfWidth, y, z}, {standHalfWidth, y - tierRise, z},
              {-standHalfWidth, y - tierRise, z});

    const float top = tierFloor(tiers - 1);
    const float back = tierFront(tiers);
    for (const float side : {-1.0F, 1.0F}) {
        // The left half goes by homeFans and the right half by awayFans, each on its own, so one
        // may be painted while the other stays bare.
        if (!(side < 0 ? look.homeFans : look.awayFans).empty()) {
            continue;
        }
        const float fromX = side < 0 ? -standHalfWidth : 0;
        const float toX = side < 0 ? 0 : standHalfWidth;
        tiersOf(mesh, nearTiers, tiers, fromX, toX);
        mesh.color(concrete.darker(0.3F));
        mesh.quad({fromX, top + 5, back}, {toX, top + 5, back}, {toX, top, back}, {fromX, top, back});
    }
    mesh.color(Color::hex(0x101A2E));
    // With top at 13.1 and back at 33.5, the roof's underside lies at 18.5 - 0.3 = 18.2 and its
    // front edge at 30.5 - 4 = 26.5, the header's standRoofY and standRoofFront.
    mesh.at({0, top + 5.4F, back - 3}).box({standHalfWidth * 2, 0.6F, 8});
    mesh.color(palette::saffron.darker(0.2F));
    mesh.at({0, top + 5.05F, back - 7}).box({standHalfWidth * 2, 0.12F, 0.12F});
    return mesh.build();
}

} // namespace

void layTurf(Object& pitch) {
    const StadiumLook plain;
    Renderer* turf = pitch.find<Renderer>();
    // Checked before anything is changed, so a pitch without a renderer is left as it was.
    if (!turf) {
        throw std::logic_error("the pitch has no renderer");
    }
    // Takes the place of the mesh from pitchGeometry, which has the lines in it; they come back on
    // the child below. Both meshes use the default look, whatever look the stadium was built with.
    turf->setMesh(std::make_shared<Mesh>(turfGeometry(plain, true)));
    pitch.addChild("markings").add<Renderer>(std::make_shared<Mesh>(markingsGeometry(plain)));
}

Geometry standFacesGeometry(Color riser, Color step) {
    constexpr float ahead = 0.03F;
    MeshBuilder mesh;
    // Runs one past the near tiers, because standGeometry also builds the first far tier's riser
    // on every side. That last round adds no step, which gives four risers and three steps.
    for (int tier = 0; tier <= nearTiers; ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier) - ahead;
        mesh.color(tier % 2 == 0 ? riser : riser.darker(0.15F));
        mesh.quad({-standHalfWidth, y, z}, {standHalfWidth, y, z}, {standHalfWidth, y - tierRise, z},
                  {-standHalfWidth, y - tierRise, z});
        if (tier < nearTiers) {
            mesh.color(step.lighter(0.1F * static_cast<float>(tier % 2)));
            mesh.quad({-standHalfWidth, y + ahead, z + tierDepth}, {standHalfWidth, y + ahead, z + tierDepth},
                      {standHalfWidth, y + ahead, z}, {-standHalfWidth, y + ahead, z});
        }
    }
    return mesh.build();
}

namespace {

CrowdRow rowOf(int tier) {
    // Fans stand 2.2 * 0.45 = 0.99 behind the tier's edge. fanSeats uses the same share, so fans
    // seated there line up with these rows; change both together.
    return {.y = tierFloor(tier), .z = tierFront(tier) + tierDepth * 0.45F, .halfWidth = standHalfWidth};
}

std::vector<CrowdRow> nearRows() {
    std::vector<CrowdRow> rows;
    rows.reserve(nearTiers);
    for (int tier = 0; tier < nearTiers; ++tier) {
        rows.push_back(rowOf(tier));
    }
    return rows;
}

/// From the first far tier up to the roof, the last rows standing close behind one another on the back wall.
std::vector<CrowdRow> farRows() {
    std::vector<CrowdRow> rows;
    for (int tier = nearTiers; tier < tiers; ++tier) {
        rows.push_back(rowOf(tier));
    }
    for (int above = 0; above < backRows; ++above) {
        // These rows go on rising by tierRise but lie only 1 apart in depth: the first is at y =
        // 14.6, z = 34.5 and the last at y = 17.6, z = 36.5, still below the roof's underside at
        // 18.2.
        rows.push_back({.y = tierFloor(tiers + above),
                        .z = tierFront(tiers) + 1 + static_cast<float>(above),
                        .halfWidth = standHalfWidth});
    }
    return rows;
}

} // namespace

std::vector<Renderer::Instance> fanSeats(const FanSection& section, unsigned seed) {
    Random random(seed);
    std::vector<Renderer::Instance> seats;
    // A section reaching outside the stands is cut to tiers 0 to 8, so the top tier is never
    // seated here. An empty range of tiers or of x gives no seats.
    for (int tier = std::max(section.firstTier, 0); tier < std::min(section.endTier, tiers - 1); ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier) + tierDepth * 0.45F;
        for (float x = section.fromX; x < section.toX; x += fanSpacing) {
            // An empty seat draws no further random numbers, so changing this chance can also
            // alter the fans that come after it.
            if (random.chance(0.12F)) {
                continue;
            }
            // One wobble serves both x and z. Seats are 0.85 apart, so neighbours stay at least
            // 0.45 apart along x, and a fan at 0.99 behind the edge stays well on the step, which
            // is 2.2 deep.
            const float wobble = random.real(-0.2F, 0.2F);
            seats.push_back({.place = transformation({x + wobble, y, z + wobble}, euler({0, random.real(-20, 20), 0}),
                                                     Vec3{random.real(0.9F, 1.1F)}),
                             .phase = random.real(0, 1)});
        }
    }
    return seats;
}

namespace {

Geometry floodlightGeometry() {
    MeshBuilder mesh;
    const Color steel = Color::hex(0x5A6478);
    for (float side : {-1.0F, 1.0F}) {
        const Vec3 foot{side * 30, pitchTop, 40};
        const Vec3 head{side * 27, 30, 38};
        mesh.color(steel).rod(foot, head, 0.35F);
        mesh.color(steel.darker(0.3F)).at(head + Vec3{0, 1.4F, 0}, {0, -side * 20, 0}).box({6, 3.4F, 0.5F});
        mesh.color(Color::hex(0xFFF4D0));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 5; ++column) {
                // Five columns 1.1 apart are centred on the head's x, and the rows at 0.4, 1.4 and
                // 2.4 are centred on the housing, which sits 1.4 above the head.
                mesh.at(head +
                            Vec3{(static_cast<float>(column) - 2) * 1.1F, 0.4F + static_cast<float>(row) * 1.0F, -0.3F},
                        {0, -side * 20, 0})
                    .box({0.8F, 0.7F, 0.1F});
            }
        }
    }
    return mesh.build();
}

Picture glowPicture() {
    return Picture::svg("stadium/glow", [] {
        return paint::open(128, 128) +
               R"(<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF8E0" stop-opacity="0.9"/>)"
               R"(<stop offset="0.35" stop-color="#FFE9A8" stop-opacity="0.35"/>)"
               R"(<stop offset="1" stop-color="#FFE9A8" stop-opacity="0"/></radialGradient></defs>)"
               R"svg(<rect width="128" height="128" fill="url(#g)"/>)svg" +
               paint::close;
    });
}

Geometry glowGeometry() {
    MeshBuilder mesh;
    for (float side : {-1.0F, 1.0F}) {
        // Centred about the lamps and half a unit nearer than the floodlight's head at z = 38, so
        // that the glow spreads in front of it.
        mesh.at({side * 27, 31.5F, 37.5F}).quad({12, 12});
    }
    return mesh.build();
}

/// Only the strip above the stands' roof is ever seen; the camera's background, the sky's top colour, is the rest.
/// A glow from the floodlights and the city rises from the roof into it.
Geometry skyGeometry(const StadiumLook& look) {
    constexpr float z = 45;
    constexpr float half = 60;
    const std::array<float, 3> heights{38, 31, 24};
    const std::array<Color, 3> colours{look.skyTop, look.skyTop.mixed(look.skyHorizon, 0.35F),
                                       look.skyTop.mixed(look.skyHorizon, 0.75F)};
    Geometry sky;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        for (float x : {-half, half}) {
            // Each row adds a left and a right vertex, so row n owns indices 2n and 2n + 1. The
            // colour blends smoothly between rows because it is stored per vertex.
            sky.vertices.push_back({.position = {x, heights[row], z}, .normal = -axis::forward, .color = colours[row]});
        }
    }
    for (std::uint32_t band = 0; band + 1 < heights.size(); ++band) {
        const std::uint32_t top = band * 2;
        // Two triangles join a row to the one below it: band 0 gives 0, 1, 3 and 0, 3, 2.
        sky.indices.insert(sky.indices.end(), {top, top + 1, top + 3, top, top + 3, top + 2});
    }
    return sky;
}

} // namespace

Stadium buildStadium(Object& parent, const StadiumLook& look) {
    Object& root = parent.addChild("Stadium");
    root.addChild("sky").add<Renderer>(std::make_shared<Mesh>(skyGeometry(look)), Material{.lit = false});
    Renderer& stands = root.addChild("stands").add<Renderer>(std::make_shared<Mesh>(standGeometry(look)));
    const CrowdLook fans{.home = look.homeFans, .away = look.awayFans, .seats = seats, .seed = look.crowdSeed};
    Object& crowd = buildCrowd(root, nearRows(), fans);
    // The far crowd is built onto the object that buildCrowd returns, so the near crowd has to
    // come first.
    buildFarCrowd(crowd, farRows(), tierRise, fans);
    root.addChild("floodlights").add<Renderer>(std::make_shared<Mesh>(floodlightGeometry()), Material{.lit = false});
    root.addChild("glow").add<Renderer>(std::make_shared<Mesh>(glowGeometry()),
                                        Material{.texture = glowPicture(), .lit = false, .blend = Blend::additive});
    Renderer& boards = root.addChild("boards").add<Renderer>(std::make_shared<Mesh>(boardGeometry()));
    Renderer& pitch = root.addChild("pitch").add<Renderer>(std::make_shared<Mesh>(pitchGeometry(look)));
    // Stadium holds references only, so it must not be used once the objects under root are gone.
    return {root, pitch, crowd, stands, boards};
}

} // namespace chaman::art
