/*
 * Fills the stands with flat picture cards and builds the rival fans' flag. One SVG strip holds
 * two shirts and two heads, and a fan is one shirt card with one head card. The crowd makes a
 * renderer for each of the four pairings and adds fans to them as instances with their own place,
 * colour and bounce phase, with the random choices started from the seed in the look. The flag is
 * built apart from the crowd, from poles, cloth and an optional crest.
 */
#include "art/crowd.h"

#include "art/palette.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

#include <fmt/format.h>

#include <array>

namespace chaman::art {

namespace {

// The fans' picture: two poses of a shirt with its arms, then two heads, side by side.
constexpr int cellWidth = 96;
constexpr int cellHeight = 160;
constexpr int cells = 4;
constexpr int headCell = 96; ///< A head's square, at the top of its cell.

// The same shape as a cell, 0.6 wide for 1 high, so the shirt is not stretched. Change one and the
// other must follow.
constexpr Vec2 bodySize{0.9F, 1.5F};
constexpr float headSize = 0.55F;
// The middle of the head card. The chin, at pixel 90 of 96, then comes at about 0.83, right at the
// top of the shirt at 0.825.
constexpr float headHeight = 1.07F;
/// In front of its own shirt, so that the shirt's collar never shows through.
constexpr float headForward = -0.03F;

constexpr float fanSpacing = 0.85F;
constexpr float emptySeats = 0.12F;
constexpr float neutralShare = 0.15F;
constexpr float wobble = 0.2F;

std::string bodyPicture(int cell, bool bothArmsUp) {
    const int x = cell * cellWidth;
    // Placeholder 0 is the shoulder's x, 1 the hand's x, 2 the end of the arm and 3 the middle of
    // the hand. The arms are written before the shirt, so that the shirt covers their lower ends.
    const std::string arm = R"(<path d="M{0},80 L{1},{2}" stroke="#E4E6EA" stroke-width="13" stroke-linecap="round"/>)"
                            R"(<circle cx="{1}" cy="{3}" r="7" fill="#FFFFFF"/>)";
    std::string svg = fmt::format(R"svg(<g transform="translate({},0)">)svg", x);
    svg += fmt::format(fmt::runtime(arm), 26, 10, 14, 11);
    svg +=
        bothArmsUp ? fmt::format(fmt::runtime(arm), 70, 86, 14, 11) : fmt::format(fmt::runtime(arm), 70, 84, 134, 137);
    // The shirt, with a soft shade on its right and a lit edge along the shoulders.
    svg += R"(<path d="M20,160 L20,88 Q20,72 36,72 L60,72 Q76,72 76,88 L76,160 Z" fill="#F4F4F4"/>)"
           R"(<path d="M62,72 Q76,72 76,88 L76,160 L62,160 Z" fill="#C4C8D2"/>)"
           R"(<path d="M24,84 Q26,76 36,76 L58,76" stroke="#FFFFFF" stroke-width="3" fill="none"/>)"
           R"(<path d="M40,72 L48,84 L56,72 Z" fill="#B8BCC6"/>)"
           "</g>";
    return svg;
}

std::string headPicture(int cell, Color skin, Color hair) {
    return fmt::format(R"svg(<g transform="translate({},0)">)svg"
                       R"(<circle cx="48" cy="52" r="38" fill="{}"/>)"
                       R"(<path d="M48,14 A38,38 0 0 1 48,90 A26,38 0 0 0 48,14 Z" fill="#000000" opacity="0.16"/>)"
                       R"(<path d="M10,50 Q12,12 48,12 Q84,12 86,50 Q72,28 48,28 Q24,28 10,50 Z" fill="{}"/>)"
                       "</g>",
                       cell * cellWidth, paint::hex(skin), paint::hex(hair));
}

Picture fanPicture() {
    return Picture::svg("stadium/fans", [] {
        // The order here fixes the cell numbers that fanCards() and buildCrowd() use: shirts in 0
        // and 1, heads in 2 and 3. Moving a cell means changing those numbers as well.
        return paint::open(cells * cellWidth, cellHeight) + bodyPicture(0, true) + bodyPicture(1, false) +
               headPicture(2, Color::hex(0xE0A97E), Color::hex(0x4A3222)) +
               headPicture(3, Color::hex(0x9A6544), Color::hex(0x1C1410)) + paint::close;
    });
}

// Turns pixels of the strip into shares of its width and height: x 96 of 384 gives 0.25.
Vec2 uv(int x, int y) {
    return {static_cast<float>(x) / (cells * cellWidth), static_cast<float>(y) / cellHeight};
}

MeshBuilder cards(int pose, int head) {
    MeshBuilder mesh;
    mesh.tint(1)
        .color(white)
        .textureArea(uv(pose * cellWidth, 0), uv((pose + 1) * cellWidth, cellHeight))
        .at({0, bodySize.y / 2, 0})
        .quad(bodySize);
    // The head's colours are already in the picture, so it gets tint 0, while the near-white shirt
    // gets 1.
    mesh.tint(0)
        .textureArea(uv(head * cellWidth, 0), uv(head * cellWidth + headCell, headCell))
        .at({0, headHeight, headForward})
        .quad({headSize, headSize});
    return mesh;
}

} // namespace

MeshBuilder fanCards(bool bothArmsUp, bool darkerSkin) {
    return cards(bothArmsUp ? 0 : 1, darkerSkin ? 3 : 2);
}

MaterialPtr fanMaterial() {
    // Made on the first call and shared by all callers after that, so a change to it would show on
    // everything that uses it.
    static const MaterialPtr material =
        std::make_shared<Material>(Material{.texture = fanPicture(), .lit = false, .blend = Blend::cutout});
    return material;
}

MeshBuilder& plainPatch(MeshBuilder& mesh) {
    // The middle of the first shirt, well inside its edges.
    return mesh.textureArea(uv(44, 120), uv(52, 128));
}

Object& buildCrowd(Object& parent, std::span<const CrowdRow> rows, const CrowdLook& look) {
    Object& crowd = parent.addChild("crowd");
    const MaterialPtr material = fanMaterial();
    // Each entry is a shirt cell and a head cell, covering all four pairings.
    constexpr std::array<std::array<int, 2>, 4> kinds{{{0, 2}, {1, 2}, {0, 3}, {1, 3}}};
    std::array<Renderer*, kinds.size()> groups{};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        groups[i] =
            &crowd.addChild(fmt::format("fans{}", i)).add<Renderer>(cards(kinds[i][0], kinds[i][1]).mesh(), material);
        groups[i]->editInstances();
        groups[i]->bounce = {.height = 0.22F, .perSecond = 1.6F};
    }

    // One generator serves the whole crowd, so adding, dropping or moving a draw changes the fans
    // that come after it.
    Random random(look.seed);
    const std::array neutral{Color::hex(0xE8E8E8), Color::hex(0x3A3A48), palette::turquoise};
    for (const CrowdRow& row : rows) {
        // Seats keep 1 clear of both ends: a half width of 5 gives ten seats, from -4 to 3.65. A
        // half width of 1 or less gives none.
        for (float x = -row.halfWidth + 1; x < row.halfWidth - 1; x += fanSpacing) {
            // A side with no colours is left empty, for fans that the match seats itself.
            if ((x < 0 ? look.home : look.away).empty() || random.chance(emptySeats)) {
                continue;
            }
            // The same shift is used for x and z, so a fan moves on a slant. At most 0.2 each way
            // against a spacing of 0.85 keeps neighbours in order.
            const float shift = random.real(-wobble, wobble);
            // About 15 in 100 fans wear a neutral colour; the rest wear home colours left of the
            // middle and away colours from the middle on.
            const std::span<const Color> side = random.chance(neutralShare) ? std::span<const Color>(neutral)
                                                : x < 0                     ? look.home
                                                                            : look.away;
            // Up to 15 per cent of black keeps shirts of one colour from looking all alike.
            const Color shirt = random.pick(side).mixed(black, random.real(0, 0.15F));
            const Renderer::Instance fan{
                .place = transformation({x + shift, row.y, row.z + shift}, noRotation, Vec3{random.real(0.9F, 1.1F)}),
                .color = shirt,
                .phase = random.real(0, 1)};
            groups[static_cast<std::size_t>(random.integer(0, static_cast<int>(groups.size())))]
                ->editInstances()
                .push_back(fan);
        }
    }
    return crowd;
}

namespace {

/// The cloth of the rival fans' flag: as wide as two of its heights, or a nation's flag at its own three to two.
constexpr float fansFlagHeight = 3.6F;
constexpr float fansClothWidth = 7;
constexpr float fansFlagWidth = fansFlagHeight * 1.5F;
constexpr float fansPoleDrop = 3.5F;
// Half the cloth's height is 1.8, so the poles stand 0.2 above it.
constexpr float fansPoleTop = 2;
constexpr float fansCrestSize = 3.1F;

} // namespace

// A nation's flag takes precedence: when there is one, the colours and the crest are not used.
// Without it, the cloth is the main colour with a band across the middle.
void buildFansFlag(Object& flag, Color main, Color band, const Picture& nationFlag, const Picture& crest) {
    const float halfWidth = (nationFlag ? fansFlagWidth : fansClothWidth) / 2;
    MeshBuilder poles;
    poles.color(Color::hex(0x5A6478));
    for (const float side : {-1.0F, 1.0F}) {
        poles.rod({side * halfWidth, -fansPoleDrop, 0}, {side * halfWidth, fansPoleTop, 0}, 0.08F);
    }
    if (nationFlag) {
        flag.add<Renderer>(poles.mesh());
        // The cloth is a child with its own renderer because it needs the flag's texture, which
        // the poles do not share.
        flag.addChild("cloth").add<Renderer>(MeshBuilder().quad({halfWidth * 2, fansFlagHeight}).mesh(),
                                             Material{.texture = nationFlag, .twoSided = true});
        return;
    }
    // Poles, cloth and band go into one mesh. The band, a quarter of the height, sits 0.01 in
    // front of the cloth and the crest 0.03, since surfaces in the same plane would flicker.
    flag.add<Renderer>(poles.color(main)
                           .quad({halfWidth * 2, fansFlagHeight})
                           .color(band)
                           .at({0, 0, -0.01F})
                           .quad({halfWidth * 2, fansFlagHeight / 4})
                           .mesh());
    if (crest) {
        flag.addChild("crest", {0, 0, -0.03F})
            .add<Renderer>(MeshBuilder().quad({fansCrestSize, fansCrestSize}).mesh(),
                           Material{.texture = crest, .blend = Blend::cutout, .twoSided = true});
    }
}

} // namespace chaman::art
