#include "art/crowd.h"
#include "art/palette.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/random.h"
#include "scenes/eleven/match_look.h"
#include "scenes/eleven/match_parts.h"
#include <array>
#include <cmath>

namespace chaman {
namespace {

using namespace art;
using namespace eleven_match;

constexpr float line = 0.12F;
constexpr float lineY = 0.012F;
constexpr float stripe = 8;
constexpr float surround = 14; // turf beyond the lines
constexpr float standX = 52;   // kept clear of the corner camera, 15 behind a taker
constexpr float standZ = 70;
constexpr int tiers = 9;
constexpr float tierDepth = 2.4F;
constexpr float tierRise = 1.6F;
constexpr Color standGrey = Color::hex(0x2B3A55);
constexpr Color standLight = Color::hex(0x3C5078);
constexpr unsigned crowdSeed = 11;
constexpr float crowdStretch = 12; // metres of one painted strip of fans
constexpr int boardSides = 4;      // rounded edges of one step

void stripeLine(MeshBuilder& m, Vec3 from, Vec3 to) {
    const Vec3 middle = (from + to) / 2.0F;
    const Vec3 way = to - from;
    const float heading = glm::degrees(std::atan2(way.x, way.z));
    m.at({middle.x, lineY, middle.z}, {0, heading, 0}).box({line, 0.004F, glm::length(way) + line});
}

void circle(MeshBuilder& m, Vec3 centre, float radius, float from = 0, float to = 360) {
    constexpr int pieces = 48;
    for (int i = 0; i < pieces; ++i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / pieces);
        const float b = glm::radians(from + (to - from) * static_cast<float>(i + 1) / pieces);
        stripeLine(m, centre + Vec3{std::sin(a), 0, std::cos(a)} * radius,
                   centre + Vec3{std::sin(b), 0, std::cos(b)} * radius);
    }
}

MeshPtr turf() {
    MeshBuilder m;
    const float width = 2 * (halfWidth + surround);
    const float length = 2 * (halfLength + surround);
    int index = 0;
    for (float z = -length / 2; z < length / 2; z += stripe, ++index) {
        m.color(index % 2 == 0 ? palette::turf : palette::turfShade);
        m.at({0, -0.05F, z + stripe / 2}).box({width, 0.1F, stripe});
    }
    m.color(white);
    for (const float s : {-1.0F, 1.0F}) {
        stripeLine(m, {s * halfWidth, 0, -halfLength}, {s * halfWidth, 0, halfLength});
        stripeLine(m, {-halfWidth, 0, s * halfLength}, {halfWidth, 0, s * halfLength});
        const float box = s * (halfLength - 16.5F);
        stripeLine(m, {-20.16F, 0, box}, {20.16F, 0, box});
        stripeLine(m, {-20.16F, 0, box}, {-20.16F, 0, s * halfLength});
        stripeLine(m, {20.16F, 0, box}, {20.16F, 0, s * halfLength});
        const float six = s * (halfLength - 5.5F);
        stripeLine(m, {-9.16F, 0, six}, {9.16F, 0, six});
        stripeLine(m, {-9.16F, 0, six}, {-9.16F, 0, s * halfLength});
        stripeLine(m, {9.16F, 0, six}, {9.16F, 0, s * halfLength});
        const Vec3 spot{0, 0, s * (halfLength - 11)};
        m.at(spot + Vec3{0, lineY, 0}).box({0.3F, 0.004F, 0.3F});
        circle(m, spot, 9.15F, s > 0 ? 142 : -38, s > 0 ? 218 : 38);
    }
    stripeLine(m, {-halfWidth, 0, 0}, {halfWidth, 0, 0});
    circle(m, {0, 0, 0}, 9.15F);
    m.at({0, lineY, 0}).box({0.35F, 0.004F, 0.35F});
    return m.mesh();
}

MeshPtr boards() {
    MeshBuilder m;
    const Color colours[] = {palette::saffron, palette::lapis, palette::pomegranate, palette::turquoise};
    int index = 0;
    m.detail(boardSides);
    const auto board = [&](Vec3 at, Vec3 size) { m.color(colours[index++ % 4]).at(at).roundedBox(size, 0.08F); };
    for (float z = -boardsZ + 4; z < boardsZ - 3; z += 8) {
        board({boardsX, 0.5F, z}, {boardThickness, 1, 7.6F});
        board({-boardsX, 0.5F, z}, {boardThickness, 1, 7.6F});
    }
    for (float x = -boardsX + 4; x < boardsX - 3; x += 8) {
        board({x, 0.5F, boardsZ}, {7.6F, 1, boardThickness});
        board({x, 0.5F, -boardsZ}, {7.6F, 1, boardThickness});
    }
    return m.mesh();
}

/// The tiers along one side; `outward` points away from the pitch, `along` runs down the stand.
void standSide(MeshBuilder& m, Vec3 start, Vec3 outward, Vec3 along, float length) {
    for (int tier = 0; tier < tiers; ++tier) {
        const Vec3 at = start + outward * (tierDepth * (static_cast<float>(tier) + 0.5F)) +
                        Vec3{0, tierRise * (static_cast<float>(tier) + 0.5F), 0};
        const Vec3 size = glm::abs(outward) * tierDepth + glm::abs(along) * length + Vec3{0, tierRise, 0};
        m.color(tier % 2 == 0 ? standGrey : standLight).at(at).box(size);
    }
    const Vec3 roofAt = start + outward * (tierDepth * tiers * 0.6F) + Vec3{0, tierRise * tiers + 5, 0};
    m.color(palette::night.lighter(0.15F))
        .at(roofAt)
        .box(glm::abs(outward) * (tierDepth * tiers * 0.9F) + glm::abs(along) * length + Vec3{0, 0.6F, 0});
}

MeshPtr stands() {
    MeshBuilder m;
    standSide(m, {standX, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2 * standZ);
    standSide(m, {-standX, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 2 * standZ);
    standSide(m, {0, 0, standZ}, {0, 0, 1}, {1, 0, 0}, 2 * standX);
    standSide(m, {0, 0, -standZ}, {0, 0, -1}, {1, 0, 0}, 2 * standX);
    // The running track between the turf and the stands: a frame round the turf, never under it, since every
    // hidden layer costs as much to draw as a seen one.
    const Vec2 inner{halfWidth + surround, halfLength + surround};
    const Vec2 outer{standX + 2, standZ + 2};
    m.color(Color::hex(0x8E3B2F));
    for (const float s : {-1.0F, 1.0F}) {
        m.at({s * (inner.x + outer.x) / 2, -0.07F, 0}).box({outer.x - inner.x, 0.1F, 2 * outer.y});
        m.at({0, -0.07F, s * (inner.y + outer.y) / 2}).box({2 * inner.x, 0.1F, outer.y - inner.y});
    }
    return m.mesh();
}

void floodlights(Object& root) {
    MeshBuilder poles;
    MeshBuilder lamps;
    for (const float x : {-1.0F, 1.0F}) {
        for (const float z : {-1.0F, 1.0F}) {
            const Vec3 foot{x * (standX + 20), 0, z * (standZ + 16)};
            poles.color(Color::hex(0x9AA5B5)).rod(foot, foot + Vec3{0, 42, 0}, 0.6F);
            lamps.color(Color::hex(0xFFF3C4)).at(foot + Vec3{0, 43, 0}, {0, x * z * 45, 0}).roundedBox({9, 4, 1}, 0.5F);
        }
    }
    root.addChild("floodlight poles").add<Renderer>(poles.mesh(), makeMaterial());
    root.addChild("floodlight lamps").add<Renderer>(lamps.mesh(), Material{.lit = false});
}

/// The fans on the tiers of one stand, as painted strips standing on the front of each tier: each pixel of the
/// crowd is drawn once and in a handful of calls, where rounded fans took fifty triangles each and overdrew the
/// tiers behind them.
void standCrowd(Object& fans, Vec3 front, Vec3 outward, float length, unsigned seed) {
    static constexpr std::array home{palette::saffron, palette::pomegranate, white};
    static constexpr std::array away{palette::lapis, palette::turquoise, white};
    Object& side = fans.addChild("stand", front);
    // The strips face along their local -z, which must look at the pitch.
    side.setRotation(lookRotation(outward));
    // The strips come in whole stretches from the middle outwards; what is left at the ends stays empty seats.
    const float reach = std::floor(length / 2 / crowdStretch) * crowdStretch;
    std::array<art::CrowdRow, tiers> rows{};
    for (int tier = 0; tier < tiers; ++tier) {
        rows[static_cast<std::size_t>(tier)] = {.y = tierRise * static_cast<float>(tier + 1),
                                                .z = tierDepth * (static_cast<float>(tier) + 0.2F),
                                                .halfWidth = reach};
    }
    art::buildFarCrowd(side, rows, tierRise, {.home = home, .away = away, .seats = standGrey, .seed = seed});
}

void crowd(Object& root) {
    Object& fans = root.addChild("crowd");
    standCrowd(fans, {-standX, 0, 0}, {-1, 0, 0}, 2 * standZ - 4, crowdSeed);
    standCrowd(fans, {0, 0, standZ}, {0, 0, 1}, 2 * standX - 4, crowdSeed + 2);
    standCrowd(fans, {0, 0, -standZ}, {0, 0, -1}, 2 * standX - 4, crowdSeed + 4);
    standCrowd(fans, {standX, 0, 0}, {1, 0, 0}, 2 * standZ - 4, crowdSeed + 6);
}

} // namespace

void buildStadiumLook(Object& root) {
    root.addChild("turf").add<Renderer>(turf(), makeMaterial());
    root.addChild("boards").add<Renderer>(boards(), makeMaterial());
    root.addChild("stands").add<Renderer>(stands(), makeMaterial());
    floodlights(root);
    crowd(root);
}

} // namespace chaman
