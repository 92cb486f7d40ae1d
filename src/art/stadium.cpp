#include "art/stadium.h"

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
constexpr float lineLift = 0.005F;
constexpr float touchFront = -1.35F;
constexpr float touchBack = 9.2F;
constexpr float goalLineX = 11;
constexpr float boxDepth = 3.6F;
constexpr float centreRadius = 2.6F;
constexpr float boardZ = 9.8F;
constexpr float boardHeight = 0.9F;

constexpr float standFront = 11.5F;
constexpr int tiers = 10;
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

Geometry pitchGeometry(const StadiumLook& look) {
    MeshBuilder mesh;
    // Mown stripes across the pitch, lighter and darker in turn.
    int stripe = 0;
    for (float x = -pitchHalfLength; x < pitchHalfLength; x += stripeWidth, ++stripe) {
        mesh.color(stripe % 2 == 0 ? look.grass : look.grassShade);
        groundQuad(mesh, x, pitchFront, x + stripeWidth, pitchBack, pitchTop);
    }
    // The pitch's front edge, a band of deeper turf under the controls.
    mesh.color(look.grassShade.darker(0.35F));
    mesh.quad({-pitchHalfLength, pitchTop, pitchFront}, {pitchHalfLength, pitchTop, pitchFront},
              {pitchHalfLength, pitchTop - 6, pitchFront}, {-pitchHalfLength, pitchTop - 6, pitchFront});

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
        const float arcFrom = side > 0 ? pi * 0.62F : -pi * 0.38F;
        ring(mesh, {side * (goalLineX - boxDepth + 1.2F), 2.2F}, 2.2F, arcFrom, arcFrom + pi * 0.76F);
    }
    ring(mesh, {0, 2.2F}, centreRadius);
    groundQuad(mesh, -0.15F, 2.05F, 0.15F, 2.35F);
    return mesh.build();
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
        mesh.quad({x, pitchTop + boardHeight, boardZ - 0.01F}, {x + panel, pitchTop + boardHeight, boardZ - 0.01F},
                  {x + panel, pitchTop + boardHeight - 0.12F, boardZ - 0.01F},
                  {x, pitchTop + boardHeight - 0.12F, boardZ - 0.01F});
    }
    return mesh.build();
}

float tierFloor(int tier) {
    return pitchTop + 0.6F + static_cast<float>(tier) * tierRise;
}
float tierFront(int tier) {
    return standFront + static_cast<float>(tier) * tierDepth;
}

Geometry standGeometry() {
    MeshBuilder mesh;
    const Color concrete = Color::hex(0x2A3550);
    const Color seats = palette::lapis;
    for (int tier = 0; tier < tiers; ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier);
        // The riser, then the step on which the fans stand.
        mesh.color(tier % 2 == 0 ? seats : seats.darker(0.15F));
        mesh.quad({-standHalfWidth, y, z}, {standHalfWidth, y, z}, {standHalfWidth, y - tierRise, z},
                  {-standHalfWidth, y - tierRise, z});
        mesh.color(concrete.lighter(0.1F * static_cast<float>(tier % 2)));
        mesh.quad({-standHalfWidth, y, z + tierDepth}, {standHalfWidth, y, z + tierDepth}, {standHalfWidth, y, z},
                  {-standHalfWidth, y, z});
    }
    // The back wall and the roof's edge.
    const float top = tierFloor(tiers - 1);
    const float back = tierFront(tiers);
    mesh.color(concrete.darker(0.3F));
    mesh.quad({-standHalfWidth, top + 5, back}, {standHalfWidth, top + 5, back}, {standHalfWidth, top, back},
              {-standHalfWidth, top, back});
    mesh.color(Color::hex(0x101A2E));
    mesh.at({0, top + 5.4F, back - 3}).box({standHalfWidth * 2, 0.6F, 8});
    mesh.color(palette::saffron.darker(0.2F));
    mesh.at({0, top + 5.05F, back - 7}).box({standHalfWidth * 2, 0.12F, 0.12F});
    return mesh.build();
}

/// Low in triangles: a thousand of them fill the stands, and a machine without a GPU draws every one.
Geometry fanGeometry() {
    MeshBuilder mesh;
    mesh.detail(6);
    mesh.tint(1).color(white).at({0, 0.45F, 0}).cylinder(0.28F, 0.9F);
    mesh.at({-0.3F, 0.95F, 0}, {0, 0, 25}).box({0.14F, 0.55F, 0.14F});
    mesh.at({0.3F, 0.95F, 0}, {0, 0, -25}).box({0.14F, 0.55F, 0.14F});
    mesh.tint(0).color(Color::hex(0xE0A97E)).at({0, 1.12F, 0}).sphere(0.22F);
    return mesh.build();
}

std::vector<Renderer::Instance> fans(const StadiumLook& look) {
    Random random(look.crowdSeed);
    std::vector<Renderer::Instance> crowd;
    const std::vector<Color> neutral{Color::hex(0xE8E8E8), Color::hex(0x3A3A48), palette::turquoise};
    for (int tier = 0; tier < tiers - 1; ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier) + tierDepth * 0.45F;
        for (float x = -standHalfWidth + 1; x < standHalfWidth - 1; x += fanSpacing) {
            if (x < 0 && look.homeFans.empty()) {
                continue;
            }
            if (random.chance(0.12F)) {
                continue; // An empty seat now and then.
            }
            const float wobble = random.real(-0.2F, 0.2F);
            const std::vector<Color>& side = random.chance(0.15F) ? neutral : x < 0 ? look.homeFans : look.awayFans;
            const Color shirt = random.pick(side).mixed(black, random.real(0, 0.15F));
            crowd.push_back({.place = transformation({x + wobble, y, z + wobble}, euler({0, random.real(-20, 20), 0}),
                                                     Vec3{random.real(0.9F, 1.1F)}),
                             .color = shirt,
                             .phase = random.real(0, 1)});
        }
    }
    return crowd;
}

} // namespace

std::vector<Renderer::Instance> fanSeats(const FanSection& section, unsigned seed) {
    Random random(seed);
    std::vector<Renderer::Instance> seats;
    for (int tier = std::max(section.firstTier, 0); tier < std::min(section.endTier, tiers - 1); ++tier) {
        const float y = tierFloor(tier);
        const float z = tierFront(tier) + tierDepth * 0.45F;
        for (float x = section.fromX; x < section.toX; x += fanSpacing) {
            if (random.chance(0.12F)) {
                continue;
            }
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
        mesh.at({side * 27, 31.5F, 37.5F}).quad({18, 18});
    }
    return mesh.build();
}

Geometry skyGeometry(const StadiumLook& look) {
    MeshBuilder mesh;
    constexpr float z = 90;
    constexpr float half = 140;
    constexpr float horizon = 4;
    mesh.color(look.skyTop);
    mesh.quad({-half, 90, z}, {half, 90, z}, {half, 40, z}, {-half, 40, z});
    // A soft glow over the stands, from the floodlights and the city.
    Geometry gradient;
    const Color colours[] = {look.skyTop, look.skyTop.mixed(look.skyHorizon, 0.6F), look.skyHorizon};
    const float heights[] = {40, 20, horizon - 30};
    for (int band = 0; band < 2; ++band) {
        const auto at = [&](float x, int row) {
            return Vertex{.position = {x, heights[row], z}, .normal = -axis::forward, .color = colours[row]};
        };
        const auto base = static_cast<std::uint32_t>(gradient.vertices.size());
        gradient.vertices.insert(gradient.vertices.end(),
                                 {at(-half, band), at(half, band), at(half, band + 1), at(-half, band + 1)});
        gradient.indices.insert(gradient.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.color(white).at(Vec3{0}).add(gradient);
    return mesh.build();
}

} // namespace

Stadium buildStadium(Object& parent, const StadiumLook& look) {
    Object& root = parent.addChild("Stadium");
    root.addChild("sky").add<Renderer>(std::make_shared<Mesh>(skyGeometry(look)), Material{.lit = false});
    Renderer& stands = root.addChild("stands").add<Renderer>(std::make_shared<Mesh>(standGeometry()));
    Renderer& crowd = root.addChild("crowd").add<Renderer>(std::make_shared<Mesh>(fanGeometry()));
    crowd.editInstances() = fans(look);
    crowd.bounce = {.height = 0.22F, .perSecond = 1.6F};
    root.addChild("floodlights").add<Renderer>(std::make_shared<Mesh>(floodlightGeometry()), Material{.lit = false});
    root.addChild("glow").add<Renderer>(std::make_shared<Mesh>(glowGeometry()),
                                        Material{.texture = glowPicture(), .lit = false, .blend = Blend::additive});
    Renderer& boards = root.addChild("boards").add<Renderer>(std::make_shared<Mesh>(boardGeometry()));
    Renderer& pitch = root.addChild("pitch").add<Renderer>(std::make_shared<Mesh>(pitchGeometry(look)));
    return {root, pitch, crowd, stands, boards};
}

} // namespace chaman::art
