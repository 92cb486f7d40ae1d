#include "art/crowd.h"
#include "art/palette.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/random.h"
#include "scenes/eleven/match_look.h"
#include "scenes/eleven/match_parts.h"
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {
namespace {

using namespace art;
using namespace eleven_match;

constexpr float line = 0.12F;
constexpr float lineY = 0.012F;
constexpr float stripe = 8;
constexpr float surround = 14;       // turf beyond the lines
constexpr float faintBoards = 0.22F; // how much of a board the view stands behind is drawn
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

/// The boards along one line of the stadium: a side (`across` false) or an end, at `at` out from the middle.
MeshPtr boards(bool across, float at, int& index) {
    MeshBuilder m;
    const Color colours[] = {palette::saffron, palette::lapis, palette::pomegranate, palette::turquoise};
    m.detail(boardSides);
    const float reach = across ? boardsX : boardsZ;
    for (float along = -reach + 4; along < reach - 3; along += 8) {
        const Vec3 middle = across ? Vec3{along, 0.5F, at} : Vec3{at, 0.5F, along};
        const Vec3 size = across ? Vec3{7.6F, 1, boardThickness} : Vec3{boardThickness, 1, 7.6F};
        m.color(colours[index++ % 4]).at(middle).roundedBox(size, 0.08F);
    }
    return m.mesh();
}

/// A line of boards that the view stands behind would fill the bottom of the picture, as near the camera as it
/// is, and hide the play beyond it: while the view is outside it, as from behind a corner's or a throw-in's taker or
/// over play by the near touchline, it is drawn faint, so the play shows through it and a ball that meets it is
/// still seen to meet a board.
class BoardsOutOfTheView : public Component {
public:
    struct Line {
        Ref<Renderer> boards;
        bool across; ///< Along an end, out along z; else along a side, out along x.
        float at;
    };
    std::vector<Line> lines;
    MaterialPtr solid;
    MaterialPtr faint;
    static constexpr float nearest = 8;

    void onLateUpdate() override {
        const Camera* view = Camera::main(scene());
        if (!view) {
            return;
        }
        const Vec3 from = view->object().position();
        for (const Line& line : lines) {
            const float out = line.across ? from.z : from.x;
            // Near it, the line runs down the edge of the picture beside the view: under the stick or the buttons.
            const bool beyond = (line.at > 0 ? out : -out) > std::abs(line.at) - nearest;
            if (line.boards && faint && line.boards->material() != (beyond ? faint : solid)) {
                line.boards->setMaterial(beyond ? faint : solid);
            }
        }
    }
};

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
    Object& boardsAll = root.addChild("boards");
    auto& outOfView = boardsAll.add<BoardsOutOfTheView>();
    outOfView.solid = makeMaterial();
    outOfView.faint = makeMaterial({.color = {1, 1, 1, faintBoards}, .blend = Blend::transparent});
    int index = 0;
    struct Named {
        std::string_view name;
        bool across;
        float at;
    };
    // The near side is the one along which the view runs in play.
    for (const Named& named : {Named{"near boards", false, boardsX}, Named{"far boards", false, -boardsX},
                               Named{"away end boards", true, boardsZ}, Named{"home end boards", true, -boardsZ}}) {
        const auto& [name, across, at] = named;
        Object& line = boardsAll.addChild(std::string(name));
        outOfView.lines.push_back({line.add<Renderer>(boards(across, at, index), outOfView.solid), across, at});
    }
    root.addChild("stands").add<Renderer>(stands(), makeMaterial());
    floodlights(root);
    crowd(root);
}

} // namespace chaman
