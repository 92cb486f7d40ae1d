#include "art/cosmetics_looks.h"

#include "art/cosmetics_art.h"
#include "art/figure.h"
#include "art/stadium.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace chaman::art::cosmetic {

namespace {

using namespace cosmetic_art::colors;

constexpr float pi = 3.14159265F;

Material textured(std::string key, std::function<std::string()> write) {
    return {.texture = Picture::svg(std::move(key), std::move(write))};
}

/// The top of the head, down to the brows, tilted back so that the forehead shows.
MeshBuilder& cap(MeshBuilder& m, float r, float low = 0.3F) {
    const std::array<Vec2, 6> outline{{{0, r * 1.08F},
                                       {r * 0.55F, r * 0.96F},
                                       {r * 0.88F, r * 0.62F},
                                       {r * 1.05F, r * 0.42F},
                                       {r * 1.03F, r * low},
                                       {r * 0.94F, r * (low - 0.06F)}}};
    m.at({0, 0, r * 0.04F}, {14, 0, 0}).lathe(outline);
    // Sideburns in front of the ears, so that it reads as hair and not as a hat.
    m.at(Vec3{0});
    for (float side : {-1.0F, 1.0F}) {
        m.rod({side * r * 0.97F, r * 0.34F, -r * 0.12F}, {side * r * 0.95F, -r * 0.12F, -r * 0.24F}, r * 0.1F);
    }
    return m;
}

/// A point on a sphere of radius `r` about the head's centre: `round` degrees round from the back, towards the head's
/// left at 90 and its face at 180, and `up` degrees above the ears.
Vec3 onHead(float r, float round, float up) {
    const float a = round * pi / 180;
    const float e = up * pi / 180;
    return {std::sin(a) * std::cos(e) * r, std::sin(e) * r, std::cos(a) * std::cos(e) * r};
}

/// A fringe swept across the forehead in tufts that grow smaller towards one temple, above the brows.
void sweptFringe(MeshBuilder& m, float r, Color colour) {
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5;
        const Vec3 at = onHead(r * 0.98F, 215 - t * 75, 50 - t * 18);
        m.color(colour.lighter(0.06F * static_cast<float>(i % 2)))
            .at(at, {0, 0, 0}, {1.35F, 0.75F, 1})
            .sphere(r * (0.3F - t * 0.1F));
    }
}

/// A braid from `top` to `bottom`: a chain of beads of hair, each a little apart, so that its plaits show.
void braid(MeshBuilder& m, Vec3 top, Vec3 bottom, float radius, Color colour) {
    constexpr int beads = 6;
    for (int i = 0; i < beads; ++i) {
        const float t = static_cast<float>(i) / (beads - 1);
        m.color(colour.lighter(0.1F * static_cast<float>(i % 2))).at(top + (bottom - top) * t).sphere(radius);
    }
}

/// Braids round the sides and the back, hanging to the shoulders, two of them falling in front past the cheeks, with
/// the face open and a gold band over the brow.
void braids(MeshBuilder& m, float r, Color colour) {
    for (int i = 0; i < 19; ++i) {
        const float round = -100 + static_cast<float>(i) * 11;
        braid(m, onHead(r * 0.98F, round, 30), onHead(r * 1.08F, round, -50), r * 0.13F, colour);
    }
    for (float side : {-1.0F, 1.0F}) {
        braid(m, onHead(r * 1.02F, 180 + side * 72, 20), onHead(r * 1.12F, 180 + side * 68, -62), r * 0.12F, colour);
        m.color(Color::hex(0xFFB81C)).at(onHead(r * 1.12F, 180 + side * 68, -66)).sphere(r * 0.1F);
    }
    m.color(Color::hex(0xFFB81C)).at({0, r * 0.46F, r * 0.02F}, {14, 0, 0}).torus(r * 0.92F, r * 0.05F);
}

/// Tight curls all over the crown, down to the temples and the nape, none over the brow.
void curls(MeshBuilder& m, float r, Color colour) {
    cap(m.color(colour), r, 0.42F);
    for (int ring = 0; ring < 4; ++ring) {
        const float up = 78 - static_cast<float>(ring) * 18;
        const int count = 5 + ring * 4;
        for (int i = 0; i < count; ++i) {
            const float round = 360.0F * (static_cast<float>(i) + 0.5F * static_cast<float>(ring % 2)) / count;
            // The face, from the brows down, stays clear.
            if (ring == 3 && std::abs(round - 180) < 60) {
                continue;
            }
            m.color(colour.lighter(0.08F * static_cast<float>((i + ring) % 3)))
                .at(onHead(r * 1.04F, round, up))
                .sphere(r * 0.19F);
        }
    }
}

/// A neat cut parted on one side: the hair swept across from the parting in rolls that grow smaller towards the
/// other temple, the hairline well above the brows.
void partedCut(MeshBuilder& m, float r, Color colour) {
    cap(m.color(colour), r, 0.45F);
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4;
        m.color(colour.lighter(0.08F * static_cast<float>(i % 2)))
            .at(onHead(r * 1.0F, 150 + t * 60, 58 - t * 8), {0, 0, 0}, {1.5F, 0.7F, 1.1F})
            .sphere(r * (0.26F - t * 0.06F));
    }
    // The parting, a thin line of scalp.
    m.color(colour.darker(0.35F)).at(Vec3{0}).rod(onHead(r * 1.03F, 148, 62), onHead(r * 1.03F, 100, 75), r * 0.02F);
}

} // namespace

Material ballMaterial(int item) {
    return textured(fmt::format("ball-texture-{}", item), [item] { return cosmetic_art::ballTexture(item); });
}

Material bootMaterial(int item) {
    return textured(fmt::format("boot-texture-{}", item), [item] { return cosmetic_art::bootTexture(item); });
}

Material grassMaterial(int item) {
    Material grass =
        textured(fmt::format("grass-texture-{}", item), [item] { return cosmetic_art::grassTexture(item); });
    // Laid once over the pitch: 2.5 pictures along its 48 units, so that the free default's bands are as wide as the
    // stadium's own mowing, and one across its depth.
    grass.textureScale = {2.5F, 1};
    return grass;
}

Material netMaterial(int item, bool second) {
    Material net = textured(fmt::format("net-texture-{}-{}", item, second),
                            [item, second] { return cosmetic_art::netTexture(item, second); });
    net.blend = Blend::transparent;
    net.twoSided = true;
    net.textureScale = {1.5F, 1.5F};
    return net;
}

MeshPtr hairMesh(int item, float r) {
    MeshBuilder m;
    const Color dark = Color::hex(0x2B1B12);
    switch (item) {
    case 1:
        partedCut(m, r, Color::hex(0x5A381E));
        break;
    case 2:
        m.color(Color::hex(0x111111));
        cap(m, r);
        for (int i = 0; i < 9; ++i) {
            const float a = static_cast<float>(i) * 2 * pi / 9;
            m.at({std::sin(a) * r * 0.55F, r * 0.82F, std::cos(a) * r * 0.55F},
                 {std::cos(a) * 35, 0, -std::sin(a) * 35})
                .cone(r * 0.2F, 0, r * 0.6F);
        }
        break;
    case 3:
        for (int i = 0; i < 5; ++i) {
            // From the crown of the forehead back over the top, none of it in front of the face.
            const float a = (-28.0F + static_cast<float>(i) * 26) * pi / 180;
            m.color(red)
                .at({0, std::cos(a) * r * 1.0F, std::sin(a) * r * 1.0F}, {a * 180 / pi, 0, 0})
                .cone(r * 0.18F, 0, r * 0.55F);
        }
        break;
    case 4:
        curls(m, r, dark);
        break;
    case 5:
        cap(m.color(Color::hex(0xB5562A)), r);
        sweptFringe(m, r, Color::hex(0xD0703A));
        break;
    case 6:
        m.color(Color::hex(0xE8C15A));
        cap(m, r);
        m.at({0, -r * 0.2F, r * 0.55F}).roundedBox({r * 2.1F, r * 1.7F, r * 0.9F}, r * 0.4F);
        break;
    case 7:
        cap(m.color(dark), r);
        braids(m, r, dark);
        break;
    case 8:
        m.color(Color::hex(0x111111));
        cap(m, r).at({0, r * 1.2F, r * 0.25F}).sphere(r * 0.35F);
        m.color(red).at({0, r * 0.98F, r * 0.2F}).torus(r * 0.22F, r * 0.07F);
        break;
    case 9:
        m.color(red);
        cap(m, r);
        for (int i = 0; i < 4; ++i) {
            m.color(i % 2 == 0 ? saffron : red)
                .at({(static_cast<float>(i) - 1.5F) * r * 0.3F, r * 1.05F, -r * 0.15F}, {-55, 0, 0})
                .cone(r * 0.22F, 0, r * 0.95F);
        }
        break;
    case 10:
        for (int i = 0; i < 22; ++i) {
            const float a = static_cast<float>(i) * 2.39996F;
            const float height = 0.25F + 0.75F * static_cast<float>(i % 11) / 10;
            const float ring = std::sqrt(std::max(0.0F, 1 - height * height));
            const Vec3 at{std::cos(a) * ring * r, height * r, std::sin(a) * ring * r};
            if (at.z < -r * 0.3F && at.y < r * 0.75F) {
                continue; // Keep the face clear.
            }
            m.color(Color::hex(0xE8C15A).darker(0.06F * static_cast<float>(i % 3))).at(at).sphere(r * 0.3F);
        }
        break;
    default:
        break;
    }
    return m.mesh();
}

namespace {

/// The shape of a beard that lies on the lower face: how far round from the chin it reaches, where its top and bottom
/// edges stand (degrees above the ears, at the chin and at the ears), how far it stands off the skin at its fullest,
/// and how many tufts scallop its lower edge.
struct BeardShape {
    float halfRound = 80;
    float topAtChin = -38;
    float topAtEars = 0;
    float bottomAtChin = -78;
    float bottomAtEars = -30;
    float bulk = 0.12F;
    int tufts = 0;
};

/// Where the fullest beards end at the chin: on the head's curve, above the shirt seen from the match's camera.
constexpr float longBeardBottom = -68;

/// A sheet over the chin and the jaw that follows the head, so that it hides the chin and leaves the shirt below it.
void chinSheet(MeshBuilder& m, float r, const BeardShape& shape) {
    m.at(Vec3{0}).surface(16, 8, [r, shape](float u, float v) {
        // The sheet's front faces out, and u runs to the right as one looks at the face.
        const float across = 1 - 2 * u;
        const float side = across * across;
        const float top = shape.topAtChin + (shape.topAtEars - shape.topAtChin) * side;
        float bottom = shape.bottomAtChin + (shape.bottomAtEars - shape.bottomAtChin) * side;
        if (shape.tufts > 0) {
            bottom -= 5 * std::abs(std::sin(u * pi * static_cast<float>(shape.tufts)));
        }
        const float up = top + (bottom - top) * v;
        const float lift = 1.01F + shape.bulk * std::sin(pi * v) * (1 - 0.6F * side);
        return onHead(r * lift, 180 + shape.halfRound * across, up);
    });
}

/// A point that hangs from the chin over the top of the chest, `length` below the chin, with two locks parted down
/// its front.
void beardPoint(MeshBuilder& m, float r, Color colour, float length) {
    const Vec3 chin = onHead(r * 1.08F, 180, -62);
    const Vec3 tip = chin + Vec3{0, -length, -r * 0.04F};
    m.color(colour).at(Vec3{0}).surface(8, 6, [&](float u, float v) {
        const float across = 2 * u - 1;
        const float width = r * 0.36F * (1 - 0.75F * v);
        const Vec3 along = chin + (tip - chin) * v;
        return along + Vec3{across * width, 0, -r * 0.1F * (1 - across * across) * (1 - v)};
    });
    m.color(colour.darker(0.14F));
    for (float side : {-1.0F, 1.0F}) {
        // The locks end short of the tip, within the point.
        const Vec3 end = chin + (tip - chin) * 0.7F;
        m.at(Vec3{0}).rod(chin + Vec3{side * r * 0.1F, 0, -r * 0.1F}, end + Vec3{side * r * 0.05F, 0, -r * 0.06F},
                          r * 0.03F);
    }
}

/// Darker strands combed down a chin sheet, each following the sheet's bulge, so that it reads as hair and not cloth.
void beardStrands(MeshBuilder& m, float r, const BeardShape& shape, Color colour, int strands) {
    m.color(colour);
    for (int i = 0; i < strands; ++i) {
        const float across = -0.8F + 1.6F * static_cast<float>(i) / static_cast<float>(strands - 1);
        const float side = across * across;
        const float top = shape.topAtChin + (shape.topAtEars - shape.topAtChin) * side;
        const float bottom = shape.bottomAtChin + (shape.bottomAtEars - shape.bottomAtChin) * side;
        Vec3 from{0};
        constexpr int pieces = 4;
        for (int k = 0; k <= pieces; ++k) {
            const float v = 0.12F + 0.8F * static_cast<float>(k) / pieces;
            const float lift = 1.025F + shape.bulk * std::sin(pi * v) * (1 - 0.6F * side);
            const Vec3 at = onHead(r * lift, 180 + shape.halfRound * across, top + (bottom - top) * v);
            if (k > 0) {
                m.at(Vec3{0}).rod(from, at, r * 0.022F);
            }
            from = at;
        }
    }
}

} // namespace

MeshPtr beardMesh(int item, float r) {
    MeshBuilder m;
    const Color dark = Color::hex(0x2B1B12);
    const Color ginger = Color::hex(0xC2562A);
    const Color grey = Color::hex(0xC4BCB0);
    switch (item) {
    case 1: // Bushy: thick from ear to ear, its lower edge in tufts.
        chinSheet(m.color(dark), r, {.bulk = 0.18F, .tufts = 7});
        break;
    case 2: // A goatee: a small point on the chin, the cheeks bare.
        chinSheet(m.color(dark), r,
                  {.halfRound = 18,
                   .topAtChin = -40,
                   .topAtEars = -36,
                   .bottomAtChin = -76,
                   .bottomAtEars = -60,
                   .bulk = 0.1F});
        break;
    case 3:
        // A strap along the jaw, from one ear round the chin to the other.
        m.color(dark).at({0, -r * 0.5F, -r * 0.05F}, {-22, 0, 0}).torus(r * 0.8F, r * 0.08F);
        break;
    case 4: { // Long: a full silver beard combed into strands, ending in a point short of the shirt's number.
        // It ends on the chin's curve, so that the shirt's front and its crest stay in sight below it.
        const BeardShape full{.bottomAtChin = longBeardBottom, .bulk = 0.09F, .tufts = 9};
        chinSheet(m.color(grey), r, full);
        beardStrands(m, r, full, grey.darker(0.3F), 9);
        beardPoint(m, r, grey, r * 0.08F);
        break;
    }
    case 5: // Braided: a full ginger beard and two short braids, each tied off with a gold bead, either side of the
            // shirt's number.
        chinSheet(m.color(ginger), r, {.bottomAtChin = longBeardBottom, .bulk = 0.09F});
        for (float side : {-1.0F, 1.0F}) {
            const Vec3 from = onHead(r * 1.06F, 180 + side * 34, -54);
            const Vec3 to = from + Vec3{side * r * 0.03F, -r * 0.11F, r * 0.04F};
            m.color(ginger.darker(0.1F)).at(Vec3{0}).rod(from, to, r * 0.07F);
            for (float t : {0.3F, 0.7F}) {
                m.color(ginger.lighter(0.08F)).at(from + (to - from) * t).sphere(r * 0.08F);
            }
            m.color(gold).at(to).sphere(r * 0.075F);
        }
        break;
    default:
        break;
    }
    return m.mesh();
}

namespace {

/// Where a moustache's hair lies: `across` from -1 at one corner of the mouth to 1 at the other, `drop` of the head's
/// radius below the line over the lip, on the skin.
Vec3 overLip(float r, float across, float drop = 0) {
    return onHead(r * 1.02F, 180 + across * 22, -11 - drop * 57.3F);
}

/// Overlapping tufts along the lip, fullest in the middle.
void tufts(MeshBuilder& m, float r, Color colour, int count, float size) {
    for (int i = 0; i < count; ++i) {
        const float across = 2 * static_cast<float>(i) / static_cast<float>(count - 1) - 1;
        m.color(colour.lighter(0.07F * static_cast<float>(i % 2)))
            .at(overLip(r, across * 0.9F, 0.02F * across * across), {0, 0, 0}, {1.2F, 0.9F, 0.8F})
            .sphere(r * size * (1 - 0.35F * across * across));
    }
}

/// A line of hair along `points`, each joint rounded.
void strand(MeshBuilder& m, std::span<const Vec3> points, float radius) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        m.at(Vec3{0}).rod(points[i], points[i + 1], radius);
        m.at(points[i + 1]).sphere(radius);
    }
}

} // namespace

MeshPtr moustacheMesh(int item, float r) {
    MeshBuilder m;
    const float y = -r * 0.3F;
    const float z = -r * 0.95F;
    switch (item) {
    case 1:
        for (float side : {-1.0F, 1.0F}) {
            m.color(Color::hex(0x111111)).at({side * r * 0.2F, y, z}, {0, 0, side * 70}).capsule(r * 0.08F, r * 0.5F);
        }
        break;
    case 2:
        for (float side : {-1.0F, 1.0F}) {
            m.color(Color::hex(0x3A2414))
                .at({side * r * 0.17F, y, z}, {0, 0, side * 12}, {1.8F, 0.7F, 0.7F})
                .sphere(r * 0.09F);
        }
        break;
    case 3: // The handlebar: thick over the lip, each end swept out and curled up.
        m.color(Color::hex(0x2B1B12));
        for (float side : {-1.0F, 1.0F}) {
            const std::array<Vec3, 6> curl{overLip(r, 0),
                                           overLip(r, side * 0.5F, 0.02F),
                                           overLip(r, side * 0.95F),
                                           overLip(r, side * 1.12F, -0.03F),
                                           overLip(r, side * 1.16F, -0.08F),
                                           overLip(r, side * 1.06F, -0.1F)};
            strand(m, curl, r * 0.055F);
        }
        break;
    case 4: // Bushy: a thick brush of tufts over the whole lip.
        tufts(m, r, Color::hex(0xA0703F), 7, 0.13F);
        break;
    case 5: // The horseshoe: over the lip and down both sides of the mouth to the jaw, in the hair's own dark brown.
    {
        const Color hair = Color::hex(0x3A2414);
        tufts(m, r, hair, 5, 0.09F);
        for (float side : {-1.0F, 1.0F}) {
            const std::array<Vec3, 3> leg{overLip(r, side * 0.95F), overLip(r, side * 1.05F, 0.2F),
                                          overLip(r, side * 1.05F, 0.36F)};
            strand(m.color(hair), leg, r * 0.06F);
        }
        break;
    }
    default:
        break;
    }
    return m.mesh();
}

} // namespace chaman::art::cosmetic

namespace chaman::art::cosmetic {

namespace {

using namespace cosmetic_art::colors;

constexpr float weatherTop = 14;
constexpr float weatherBottom = -1;
constexpr float weatherHalfWidth = 22;
/// The nearest a drop falls to the camera: just in front of the players, and behind the score, the clock and the
/// buttons, which the screen keeps nearer still.
constexpr float weatherNear = -0.5F;

} // namespace

namespace {

/// Freckles scattered over the nose and both cheeks, just proud of the skin.
void freckles(MeshBuilder& m, float r) {
    constexpr std::array<Vec2, 7> spots{{{20, -6}, {26, -10}, {32, -5}, {24, -2}, {36, -9}, {30, -13}, {16, -10}}};
    m.color(Color::hex(0xB8744A));
    for (float side : {-1.0F, 1.0F}) {
        for (const Vec2& spot : spots) {
            m.at(onHead(r * 1.0F, 180 + side * spot.x, spot.y), {0, 0, 0}, {1, 1, 0.4F}).sphere(r * 0.028F);
        }
    }
}

/// A crown of golden leaves round the brow, their tips up, on a red band with a red stone at the front. It stands
/// proud of the head as far as the fullest hair does, and its leaves alternate with a deep bronze, so that it reads
/// over curls, even golden ones.
void leafCrown(MeshBuilder& m, float r) {
    constexpr int leaves = 18;
    constexpr float proud = 1.2F;
    m.color(Color::hex(0x9E1B2C)).at({0, onHead(r * proud, 0, 40).y, 0}).torus(r * proud * 0.77F, r * 0.05F);
    for (int i = 0; i < leaves; ++i) {
        const float round = 360.0F * static_cast<float>(i) / leaves;
        const Vec3 at = onHead(r * proud, round, 42);
        m.color(i % 2 == 0 ? gold : gold.darker(0.4F)).at(at, {-24, round, 0}, {0.55F, 1.25F, 0.3F}).sphere(r * 0.17F);
    }
    m.color(Color::hex(0xD7263D)).at(onHead(r * (proud + 0.04F), 180, 40)).sphere(r * 0.11F);
}

} // namespace

MeshPtr headExtrasMesh(int item, float r) {
    MeshBuilder m;
    switch (item) {
    case 1:
        for (float side : {-1.0F, 1.0F}) {
            m.color(Color::hex(0xF0C2A0)).at({side * r * 1.0F, 0, 0}, {0, 0, 0}, {0.45F, 1, 0.8F}).sphere(r * 0.38F);
        }
        freckles(m, r);
        break;
    case 2:
        m.color(turquoise).at({0, r * 0.5F, 0}, {0, 0, 0}, {1, 0.3F, 1}).cylinder(r * 0.9F, r * 0.6F);
        m.color(white).at({0, r * 0.5F, 0}, {0, 0, 0}, {1, 0.08F, 1}).cylinder(r * 0.92F, r * 0.6F);
        break;
    case 3:
        leafCrown(m, r);
        break;
    default:
        break;
    }
    return m.mesh();
}

namespace {

/// A row of lamps along x at height `y` and depth `z`, each a small pane facing the pitch.
void lampRow(MeshBuilder& m, float fromX, float toX, float step, float y, float z, Vec2 size) {
    for (float x = fromX; x <= toX + 0.01F; x += step) {
        m.at({x, y, z}).quad(size);
    }
}

/// Bands of a flat evening sky behind the ground, from the roof up, colours listed from the bottom.
void skyBands(MeshBuilder& m, std::span<const Color> colours, float from, float to) {
    const float band = (to - from) / static_cast<float>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float y = from + band * (static_cast<float>(i) + 0.5F);
        m.color(colours[i]).at({0, y, 44}).quad({150, band + 0.05F});
    }
}

void archArena(MeshBuilder& shell, MeshBuilder& lights) {
    // A white fascia along the roof and a steel arch springing from its ends, with hangers down to it.
    shell.color(Color::hex(0xE9EEF4)).at({0, standRoofY + 0.3F, standRoofFront - 0.2F}).box({96, 1.8F, 0.4F});
    shell.at(Vec3{0}); // Rods are placed by their ends.
    constexpr int pieces = 28;
    const auto arch = [](float t) { return Vec3{-44 + 88 * t, standRoofY + 1.2F + 7.5F * std::sin(pi * t), 31}; };
    for (int i = 0; i < pieces; ++i) {
        const float t0 = static_cast<float>(i) / pieces;
        const float t1 = static_cast<float>(i + 1) / pieces;
        shell.color(white).rod(arch(t0), arch(t1), 0.45F);
        if (i % 3 == 0 && i > 0) {
            const Vec3 top = arch(t0);
            shell.color(silver).rod(top, {top.x, standRoofY + 1.2F, standRoofFront}, 0.07F);
            lights.color(Color::hex(0xCFF4FF)).at(top + Vec3{0, 0, -0.5F}).quad({0.7F, 0.7F});
        }
    }
    lights.color(Color::hex(0xDFF6FF));
    lampRow(lights, -46, 46, 2, standRoofY - 0.45F, standRoofFront - 0.45F, {0.8F, 0.25F});
}

void brickGround(MeshBuilder& shell, MeshBuilder& lights) {
    // Gabled roofs of red tile over a brick fascia, a clock tower in the middle and two old lamp posts.
    const Color brick = Color::hex(0x8A3A24);
    shell.color(brick.darker(0.2F)).at({0, standRoofY + 0.2F, standRoofFront - 0.2F}).box({96, 1.8F, 0.4F});
    for (int i = -3; i <= 3; ++i) {
        const std::array<Vec2, 3> roof{{{-6.5F, 0}, {0, 3.6F}, {6.5F, 0}}};
        shell.color(Color::hex(0xB5532F))
            .at({static_cast<float>(i) * 13, standRoofY + 1, standRoofFront + 3})
            .prism(roof, 6);
    }
    // The tower stands aside, where the score does not hide it.
    constexpr float towerX = -22;
    shell.color(brick).at({towerX, standRoofY + 3.5F, standRoofFront + 0.6F}).box({4.4F, 7, 2.4F});
    const std::array<Vec2, 3> spire{{{-2.6F, 0}, {0, 2.6F}, {2.6F, 0}}};
    shell.color(Color::hex(0x5B2A1C)).at({towerX, standRoofY + 7, standRoofFront + 0.6F}).prism(spire, 2.6F);
    shell.at(Vec3{0});
    for (float side : {-1.0F, 1.0F}) {
        shell.color(Color::hex(0x2B2B33))
            .rod({side * 37, standRoofY - 4, standRoofFront - 1}, {side * 37, standRoofY + 4.5F, standRoofFront - 1},
                 0.25F);
    }
    const std::array<Color, 4> dusk{
        {Color::hex(0xF29B4B), Color::hex(0xC9606A), Color::hex(0x7A3F78), Color::hex(0x3A2656)}};
    skyBands(lights, dusk, standRoofY, 40);
    // The clock low on the tower, below the team's name at the top of the screen.
    lights.color(Color::hex(0xFFF1C9)).at({towerX, standRoofY + 2.3F, standRoofFront - 0.62F}).disc(1.5F);
    for (float side : {-1.0F, 1.0F}) {
        lights.color(Color::hex(0xFFE6A8)).at({side * 37, standRoofY + 4.9F, standRoofFront - 1}).sphere(0.8F);
    }
}

void goldenDome(MeshBuilder& shell, MeshBuilder& lights) {
    // A closed dome from the roof's edge up over the ground, ribbed in gold and sown with lamps.
    const auto dome = [](float u, float v) {
        const float a = v * pi / 2;
        return Vec3{(u - 0.5F) * 130, standRoofY + 0.6F + std::sin(a) * 18, standRoofFront + (1 - std::cos(a)) * 20};
    };
    shell.color(Color::hex(0x2A1B4A)).surface(12, 8, [&](float u, float v) { return dome(1 - u, v); });
    for (int rib = 0; rib <= 10; ++rib) {
        const float u = static_cast<float>(rib) / 10;
        for (int i = 0; i < 8; ++i) {
            shell.color(goldShade).rod(dome(u, static_cast<float>(i) / 8) + Vec3{0, -0.2F, -0.2F},
                                       dome(u, static_cast<float>(i + 1) / 8) + Vec3{0, -0.2F, -0.2F}, 0.18F);
        }
    }
    shell.color(gold).at({0, standRoofY + 0.3F, standRoofFront - 0.2F}).box({96, 1.4F, 0.4F});
    lights.color(Color::hex(0xFFE08A));
    for (int row = 1; row < 8; ++row) {
        for (int column = 0; column < 20; ++column) {
            const float u = (static_cast<float>(column) + 0.5F * static_cast<float>(row % 2) + 0.25F) / 20;
            lights.at(dome(u, static_cast<float>(row) / 8) + Vec3{0, -0.35F, -0.35F}).sphere(0.28F);
        }
    }
}

void twinTowers(MeshBuilder& shell, MeshBuilder& lights) {
    // Two concrete towers at the corners and a big screen between them over the roof.
    const Color concrete = Color::hex(0x8E96A3);
    shell.color(concrete.darker(0.3F)).at({0, standRoofY + 0.3F, standRoofFront - 0.2F}).box({96, 1.6F, 0.4F});
    for (float side : {-1.0F, 1.0F}) {
        shell.color(concrete).at({side * 36, 13, standRoofFront + 1}).box({7, 30, 6});
        shell.color(concrete.darker(0.2F)).at({side * 36, 28.5F, standRoofFront + 1}).box({8, 1, 7});
    }
    // Two screens, either side of the score.
    for (float side : {-1.0F, 1.0F}) {
        shell.color(Color::hex(0x1B2433)).at({side * 22, standRoofY + 2.4F, standRoofFront + 2}).box({11, 5.5F, 0.6F});
    }
    lights.color(Color::hex(0xFFE6A8));
    for (float side : {-1.0F, 1.0F}) {
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 3; ++column) {
                lights
                    .at({side * 36 + (static_cast<float>(column) - 1) * 2, 3 + static_cast<float>(row) * 2.2F,
                         standRoofFront - 2.05F})
                    .quad({1.1F, 0.8F});
            }
        }
        lights.color(white).at({side * 36, 29.6F, standRoofFront - 2.6F}).quad({6.5F, 1.2F});
        lights.color(Color::hex(0xFFE6A8));
    }
    for (float side : {-1.0F, 1.0F}) {
        lights.color(Color::hex(0x14407A)).at({side * 22, standRoofY + 2.4F, standRoofFront + 1.68F}).quad({10, 4.6F});
        lights.color(saffron).at({side * 22, standRoofY + 1.6F, standRoofFront + 1.66F}).quad({6, 1});
    }
}

void waveRoof(MeshBuilder& shell, MeshBuilder& lights) {
    // A turquoise sail in waves over the stands, on white masts, lit along its edge.
    // Its crest in waves along the top, the sail hanging down to the roof's edge where the pitch sees it.
    const auto wave = [](float u, float v) {
        const float x = (u - 0.5F) * 100;
        const float crest = standRoofY + 3.5F + 2.5F * std::sin(u * 4 * pi);
        return Vec3{x, crest + (standRoofY - 0.6F - crest) * v, standRoofFront - 0.6F - v * 0.3F};
    };
    shell.color(turquoise).surface(48, 2, wave);
    shell.color(white).surface(48, 1, [&](float u, float v) { return wave(u, 0) + Vec3{0, -0.5F * v, -0.05F}; });
    for (int i = 0; i <= 8; ++i) {
        const float x = -48 + static_cast<float>(i) * 12;
        const Vec3 top = wave((x + 50) / 100, 0);
        shell.color(white).rod({x, standRoofY - 0.3F, standRoofFront}, top, 0.2F);
    }
    lights.color(Color::hex(0x9FFFF4));
    constexpr int pieces = 48;
    for (int i = 0; i < pieces; ++i) {
        lights.rod(wave(static_cast<float>(i) / pieces, 0) + Vec3{0, -0.1F, -0.1F},
                   wave(static_cast<float>(i + 1) / pieces, 0) + Vec3{0, -0.1F, -0.1F}, 0.16F);
    }
}

/// How far each bought ground's roof comes down and towards the pitch from the stands' top edge.
constexpr Vec3 roofLowering{0, -4, -3};

/// The colours of the near tiers' risers and steps, by ground.
struct Stands {
    Color riser;
    Color step;
};
constexpr std::array<Stands, 6> groundStands{{{Color::hex(0x14407A), Color::hex(0x2A3550)},
                                              {Color::hex(0xB8C4D4), Color::hex(0x5E6B80)},
                                              {Color::hex(0x9C3B2A), Color::hex(0xC9A27A)},
                                              {Color::hex(0x4A2C6E), Color::hex(0x8A6A2A)},
                                              {Color::hex(0xE07B2A), Color::hex(0x6B707A)},
                                              {Color::hex(0x138A84), Color::hex(0xDDEFF0)}}};

} // namespace

GroundMeshes groundMeshes(int item) {
    if (item <= 0 || item >= static_cast<int>(groundStands.size())) {
        return {};
    }
    MeshBuilder shell;
    MeshBuilder lights;
    const Stands& stands = groundStands.at(static_cast<std::size_t>(item));
    switch (item) {
    case 1:
        archArena(shell, lights);
        break;
    case 2:
        brickGround(shell, lights);
        break;
    case 3:
        goldenDome(shell, lights);
        break;
    case 4:
        twinTowers(shell, lights);
        break;
    default:
        waveRoof(shell, lights);
        break;
    }
    // The roofs are drawn at the stands' top edge and brought down and forward over the last rows, below the
    // score and the team names that the top of the screen keeps.
    const Mat4 overTheStands = glm::translate(Mat4{1}, roofLowering);
    return {
        MeshBuilder().add(standFacesGeometry(stands.riser, stands.step)).at(overTheStands).add(shell.build()).mesh(),
        MeshBuilder().at(overTheStands).add(lights.build()).mesh()};
}

void dressGround(Object& ground, int item, Object& stadium) {
    if (item == 0) {
        for (const std::string_view part : {"floodlights", "glow"}) {
            Object* own = stadium.findDescendant(part);
            const Renderer* lights = own ? own->find<Renderer>() : nullptr;
            if (!lights) {
                throw std::logic_error("the stadium has no " + std::string(part));
            }
            ground.addChild(std::string(part)).add<Renderer>(lights->mesh(), lights->material());
            own->hide();
        }
        return;
    }
    const GroundMeshes meshes = groundMeshes(item);
    ground.addChild("shell").add<Renderer>(meshes.shell);
    ground.addChild("lights").add<Renderer>(meshes.lights, Material{.lit = false});
}

namespace {

MeshPtr upTheLeg(const Geometry& piece) {
    // Chunky enough to read on a boot seen small.
    return MeshBuilder().at(Vec3{0}, Vec3{0}, {1.4F, -1.4F, 1.4F}).add(piece).mesh();
}

/// Round a sleeve the patch is seen small: its colour to the edges and its number as large as it goes.
constexpr float sleeveDigits = 1.45F;

std::string patchPicture(int position) {
    Sketch s(128, 128);
    cosmetic_art::positionPatch(s, {0, 0}, 128, position, sleeveDigits);
    return s.done();
}

} // namespace

Sleeve bigHeadedSleeve() {
    const Proportions& body = proportionsOf(Build::bigHeaded);
    return {.radius = body.limbRadius * 1.35F, .hem = -body.armLength * 0.4F};
}

namespace {

/// The badge on the outside of the sleeve, turned from the front towards the outside of the right arm, the one
/// nearer the camera, and standing flat there, so that it reads whole from the match's view.
constexpr float badgeFacing = 55;
/// Below the sleeve's middle, since the big head hangs over the shoulder.
constexpr float badgeMiddle = 0.62F;

MeshPtr sleeveBadge(float size, float proud) {
    const Sleeve sleeve = bigHeadedSleeve();
    const float a = badgeFacing * pi / 180;
    const float out = sleeve.radius * proud;
    // A quad faces -z: half a turn and the facing bring its face to the outside.
    return MeshBuilder()
        .at({out * std::sin(a), sleeve.hem * badgeMiddle, out * std::cos(a)}, {0, 180 + badgeFacing, 0})
        .quad(Vec2{size})
        .mesh();
}

} // namespace

MeshPtr positionSleeveMesh() {
    return sleeveBadge(-bigHeadedSleeve().hem * 1.5F, 1.05F);
}

MeshPtr clubSleeveBadgeMesh() {
    return sleeveBadge(-bigHeadedSleeve().hem * 2.1F, 1.14F);
}

MeshPtr clubSleeveNumberMesh() {
    return sleeveBadge(-bigHeadedSleeve().hem * 1.1F, 1.2F);
}

int positionShirtNumber(int position) {
    return cosmetic_art::positionShirtNumber(position);
}

Material positionNumberMaterial(int position) {
    return {.texture = Picture::svg(fmt::format("position-number-{}", position),
                                    [position] {
                                        Sketch s(128, 128);
                                        cosmetic_art::positionPatch(s, {0, 0}, 128, position, sleeveDigits, false);
                                        return s.done();
                                    }),
            .blend = Blend::transparent,
            .twoSided = true};
}

Material positionPatchMaterial(int position) {
    return {.texture =
                Picture::svg(fmt::format("position-patch-{}", position), [position] { return patchPicture(position); }),
            .twoSided = true};
}

namespace {

// Each position's boot has its own mark; the boot is drawn hanging down -y, the heel at -z and the toe at +z.
constexpr float bootAnkle = -0.08F;
/// Where the boot's outer and inner sides are.
constexpr float bootSide = 0.13F;

void heelWings(MeshBuilder& m) {
    const std::array<Vec2, 4> wing{{{0, 0}, {-0.22F, -0.12F}, {-0.14F, -0.02F}, {-0.2F, 0.04F}}};
    for (float x : {-bootSide, bootSide}) {
        m.at({x, bootAnkle, -0.06F}, {0, 90, 0}).prism(wing, 0.02F);
    }
}

void sideBars(MeshBuilder& m) {
    for (int i = 0; i < 3; ++i) {
        for (float x : {-bootSide, bootSide}) {
            m.at({x, 0, static_cast<float>(i) * 0.09F - 0.02F}, {0, 0, 0}).box({0.015F, 0.12F, 0.04F});
        }
    }
}

void sideStars(MeshBuilder& m) {
    for (float x : {-bootSide, bootSide}) {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * pi / 5;
            const float r = i % 2 == 0 ? 0.09F : 0.04F;
            star.emplace_back(std::sin(a) * r, std::cos(a) * r);
        }
        m.at({x, 0, 0.06F}, {0, 90, 0}).prism(star, 0.02F);
    }
}

void sideBolts(MeshBuilder& m) {
    const std::array<Vec2, 7> bolt{{{-0.12F, 0.05F},
                                    {0.02F, 0.05F},
                                    {0.0F, 0.012F},
                                    {0.14F, 0.012F},
                                    {-0.04F, -0.06F},
                                    {-0.01F, -0.01F},
                                    {-0.14F, -0.01F}}};
    for (float x : {-bootSide, bootSide}) {
        m.at({x, 0, 0.06F}, {0, 90, 0}).prism(bolt, 0.02F);
    }
}

void heelFlames(MeshBuilder& m, Color c) {
    for (int i = 0; i < 3; ++i) {
        m.color(i == 1 ? red : c)
            .at({(static_cast<float>(i) - 1) * 0.07F, -0.04F, -0.24F}, {235, 0, 0})
            .cone(0.055F, 0, 0.26F + 0.08F * static_cast<float>(i % 2));
    }
}

/// An arrow along each side of the boot, pointing at the goal: the striker's.
void sideArrows(MeshBuilder& m) {
    for (float x : {-0.1F, 0.1F}) {
        m.at({x, -0.05F, -0.02F}).box({0.014F, 0.03F, 0.16F});
        m.at({x, -0.05F, 0.08F}, {90, 0, 0}).cone(0.045F, 0, 0.09F);
    }
}

} // namespace

MeshPtr positionBootMesh(int position) {
    const Color c = cosmetic_art::positionColour(position);
    MeshBuilder m;
    // Drawn hanging down -y, the heel at -z and the toe at +z, then stood up the leg.
    m.color(c).at({0, bootAnkle, -0.02F}).torus(0.1F, 0.018F);
    switch (position) {
    case 1: // The keeper's padded toe cap.
        m.at({0, -0.05F, 0.27F}, {0, 0, 0}, {1.1F, 0.5F, 0.6F}).sphere(0.07F);
        break;
    case 2: // A wing on the heel.
        heelWings(m);
        break;
    case 3: // Three bars down the side.
        sideBars(m);
        break;
    case 4: // A star on each side.
        sideStars(m);
        break;
    case 5: // A bolt along each side.
        sideBolts(m);
        break;
    case 6: // Flames licking up from the heel.
        heelFlames(m, c);
        break;
    case 7: // A pompom on the laces.
        m.at({0, -0.1F, 0.14F}).sphere(0.045F);
        break;
    case 8: // Two fins behind the heel.
        for (float x : {-0.05F, 0.05F}) {
            m.at({x, -0.02F, -0.14F}, {-90, 0, 0}).cone(0.04F, 0, 0.2F);
        }
        break;
    case 9: // Studs standing up along the top.
        for (int i = 0; i < 4; ++i) {
            m.at({0, -0.07F, static_cast<float>(i) * 0.07F}, {180, 0, 0}).cone(0.035F, 0, 0.12F);
        }
        break;
    case 10: // Arrows along the sides.
        sideArrows(m);
        break;
    default:
        break;
    }
    return upTheLeg(m.build());
}

/// Just outside the boot's sides.
constexpr float clubStripeSide = 0.09F;

MeshPtr clubBootMesh(Color main, Color second) {
    // A stripe along each side of the boot, clear of the position's ring and mark, in the club's two colours.
    MeshBuilder m;
    for (float x : {-clubStripeSide, clubStripeSide}) {
        m.color(main).at({x, -0.045F, 0.03F}).box({0.01F, 0.04F, 0.24F});
        m.color(second).at({x * 1.02F, -0.045F, 0.03F}).box({0.01F, 0.012F, 0.24F});
    }
    return upTheLeg(m.build());
}

namespace {

/// The storm's sky: a dark veil high over the ground, and its lightning, which flashes, forks down the sky and
/// thunders.
void addStorm(Object& parent, Object& fall) {
    // The storm's sky: a dark veil high over the ground, and its lightning.
    parent.addChild("storm").add<Renderer>(MeshBuilder().at({0, 30, 40}).quad({200, 60}).mesh(),
                                           Material{.color = Color::hex(0x1A2233).withAlpha(0.6F),
                                                    .lit = false,
                                                    .blend = Blend::transparent,
                                                    .twoSided = true});
    fall.addChild("thunder").add<AudioSource>({.clip = Clip{"weather/thunder"}, .volume = 0.8F});
    // The strike itself, forked down the sky behind the stands, seen only while it flashes.
    MeshBuilder bolt;
    bolt.color(Color::hex(0xFFF6C8)).tint(0);
    constexpr std::array<Vec3, 7> trunk{
        {{0, 27, 0}, {1.4F, 24.5F, 0}, {-0.4F, 22.5F, 0}, {1.6F, 20, 0}, {0.2F, 18, 0}, {1.8F, 15.5F, 0}, {1, 13, 0}}};
    for (std::size_t i = 1; i < trunk.size(); ++i) {
        bolt.rod(trunk[i - 1], trunk[i], 0.32F);
    }
    bolt.rod(trunk[2], {-2.2F, 19.5F, 0}, 0.2F).rod({-2.2F, 19.5F, 0}, {-2.8F, 17.2F, 0}, 0.14F);
    Object& strike = fall.addChild("bolt", {-9, 0, 26});
    strike.add<Renderer>(bolt.mesh(), Material{.lit = false});
    strike.hide();
    fall.add<Lightning>();
}

} // namespace

void addWeather(Object& parent, int item) {
    if (item == 0) {
        return;
    }
    const bool snow = item == 2;
    const bool storm = item == 3;
    const MeshPtr drop = snow ? MeshBuilder().color(white).tint(0).sphere(0.07F).mesh()
                              : MeshBuilder().color(Color::hex(0xBFE3FF)).tint(0).box({0.02F, 0.5F, 0.02F}).mesh();
    Object& fall = parent.addChild(snow ? "snow" : "rain");
    auto& renderer =
        fall.add<Renderer>(drop, Material{.color = white.withAlpha(0.7F), .lit = false, .blend = Blend::transparent});
    auto& drops = renderer.editInstances();
    // A fixed scatter, so that every match looks the same under the same weather.
    unsigned seed = 12345U + static_cast<unsigned>(item);
    const auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24);
    };
    const float speed = snow ? 1.5F : storm ? 17.0F : 11.0F;
    // The storm's wind drives its rain in slanting streaks; the others fall nearly straight.
    const float drift = snow ? 0.4F : storm ? 7.0F : 0.5F;
    const float lean = snow ? 0 : std::atan2(drift, speed) * 180 / pi;
    const int count = storm ? 1100 : 600;
    for (int i = 0; i < count; ++i) {
        const Vec3 at{-weatherHalfWidth + 2 * weatherHalfWidth * next(),
                      weatherBottom + (weatherTop - weatherBottom) * next(), weatherNear + 13 * next()};
        drops.push_back({.place = glm::translate(Mat4{1}, at) * glm::rotate(Mat4{1}, -lean * pi / 180, Vec3{0, 0, 1})});
    }
    fall.add<Falling>(speed, drift);
    // The rain is heard under the crowd, a storm's harder; snow falls to a soft wind, lower still.
    fall.add<AudioSource>({.clip = Clip{snow    ? "weather/snow"
                                        : storm ? "weather/storm"
                                                : "weather/rain"},
                           .loop = true,
                           .playsWhenActive = true,
                           .volume = snow    ? 0.3F
                                     : storm ? 0.75F
                                             : 0.55F});
    // Clouds take some of the floodlights' glare; a storm takes more.
    fall.add<Overcast>(snow ? 0.92F : storm ? 0.7F : 0.85F);
    if (storm) {
        addStorm(parent, fall);
    }
}

void Lightning::onUpdate() {
    frame_ = (frame_ + 1) % everyFrames;
    const bool lit = frame_ < firstFlash || (frame_ >= firstFlash + gap && frame_ < firstFlash + gap + secondFlash);
    light(lit);
    if (frame_ == thunderFrame) {
        if (Object* thunder = object().findDescendant("thunder")) {
            if (auto* sound = thunder->find<AudioSource>()) {
                sound->play();
            }
        }
    }
}

void Lightning::onRunningChanged() {
    if (!running()) {
        light(false);
    }
}

namespace {

Lighting& lightingOf(Component& weather) {
    // A weather shown in a little world of its own, as the shop's preview is, lights that world alone.
    if (auto* stage = weather.object().findAbove<ui::Stage>()) {
        return stage->view.lighting;
    }
    return weather.scene().state<Lighting>();
}

} // namespace

void Lightning::light(bool lit) {
    if (lit == lit_) {
        return;
    }
    lit_ = lit;
    if (Object* bolt = object().findDescendant("bolt")) {
        bolt->setShown(lit);
    }
    constexpr float flash = 2.2F;
    Lighting& lighting = lightingOf(*this);
    const float scale = lit ? flash : 1 / flash;
    for (Color* light : {&lighting.sun, &lighting.ambient}) {
        *light = {light->r * scale, light->g * scale, light->b * scale, light->a};
    }
}

void Overcast::onRunningChanged() {
    if (running() == dimmed_) {
        return;
    }
    Lighting& lighting = lightingOf(*this);
    const float scale = running() ? light_ : 1 / light_;
    for (Color* light : {&lighting.sun, &lighting.ambient}) {
        *light = {light->r * scale, light->g * scale, light->b * scale, light->a};
    }
    dimmed_ = running();
}

void Falling::onUpdate() {
    auto* renderer = object().find<Renderer>();
    if (!renderer) {
        return;
    }
    const float step = Clock::frameLength;
    for (Renderer::Instance& drop : renderer->editInstances()) {
        Vec3 at = drop.place[3];
        at.y -= speed_ * step;
        at.x -= drift_ * step;
        if (at.y < weatherBottom) {
            at.y += weatherTop - weatherBottom;
        }
        // What the wind blows off one end of the ground comes back in at the other.
        if (at.x < -weatherHalfWidth) {
            at.x += 2 * weatherHalfWidth;
        }
        drop.place[3] = glm::vec4(at, 1);
    }
}

} // namespace chaman::art::cosmetic

#include "shared/cosmetic_catalogue.h"

namespace chaman::art::cosmetic {

namespace {

Objects hang(Object& parent, std::string name, int first, int last, MeshPtr (*make)(int, float), float radius) {
    Object& group = parent.addChild(std::move(name));
    Objects made;
    for (int item = first; item <= last; ++item) {
        Object& one = group.addChild(fmt::format("{}{}", group.name(), item));
        one.add<Renderer>(make(item, radius));
        one.hide();
        made.emplace_back(one);
    }
    return made;
}

} // namespace

/// The skin of each head item; the free default keeps the figure's own. The champion's is a sunlit tan, a face and
/// not a gold mask: his laurel and its stone are what shine.
constexpr std::array<std::optional<Color>, 4> headSkins{
    {std::nullopt, Color::hex(0xF6D2B3), Color::hex(0xB7774B), cosmetic_art::colors::championSkin}};

SkinTone::SkinTone(Ref<Renderer> face, std::span<const FaceLook> looks, Color skin, Objects hands)
    : face_(std::move(face)), hands_(std::move(hands)) {
    for (const FaceLook& look : looks) {
        FaceLook dressed = look;
        dressed.skin = skin;
        for (const FaceState state : {FaceState::normal, FaceState::wince}) {
            own_.push_back(facePicture(look, state));
            skinned_.push_back(facePicture(dressed, state));
        }
    }
}

std::optional<std::size_t> SkinTone::indexIn(const std::vector<Picture>& from) const {
    const Renderer* face = face_.get();
    if (!face || !face->material()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (face->material()->texture == from[i]) {
            return i;
        }
    }
    return std::nullopt;
}

void SkinTone::onRunningChanged() {
    if (Renderer* face = face_.get(); face && !own_.empty()) {
        const std::size_t i = indexIn(running() ? own_ : skinned_).value_or(0);
        face->ownMaterial().texture = running() ? skinned_[i] : own_[i];
    }
    for (const Ref<Object>& hand : hands_) {
        if (Object* one = hand.get()) {
            one->setShown(running());
        }
    }
}

void SkinTone::onLateUpdate() {
    // The match shows the figure's own wince and its own face after it; put this skin back on either.
    if (const auto i = indexIn(own_)) {
        face_->ownMaterial().texture = skinned_[*i];
    }
}

namespace {

/// A cover over each forearm and hand in the skin of a head item, hidden until that item is worn.
Objects handCovers(Object& figure, Color skin, int item) {
    const Proportions& p = proportionsOf(Build::bigHeaded);
    const MeshPtr cover = MeshBuilder()
                              .color(skin)
                              .at({0, -p.armLength * 0.6F, 0})
                              .capsule(p.limbRadius * 1.06F, p.armLength * 0.8F)
                              .at({0, -p.armLength, 0})
                              .sphere(p.limbRadius * 1.46F)
                              .mesh();
    Objects covers;
    for (const std::string_view arm : {"armLeft", "armRight"}) {
        if (Object* joint = figure.findDescendant(arm)) {
            Object& one = joint->addChild(fmt::format("hands{}", item));
            one.add<Renderer>(cover);
            one.hide();
            covers.emplace_back(one);
        }
    }
    return covers;
}

} // namespace

namespace {

/// The bought boots' picture shows on the whole upper, which is white under it, and the sole stays plain beneath:
/// the figure's own boots are dark, which would black out any picture laid over them.
void wearBootsOf(const std::array<Ref<Object>, 2>& boots) {
    const Vec3 size = proportionsOf(Build::bigHeaded).bootSize;
    // Modelled upside down, as the figure's own boot is.
    const MeshPtr upper =
        MeshBuilder().detail(16).color(white).at({0, 0, size.z * 0.2F}).roundedBox(size, size.y * 0.45F).mesh();
    const MeshPtr sole = MeshBuilder()
                             .color(Color::hex(0xF2F2F2))
                             .at({0, size.y * 0.42F, size.z * 0.2F})
                             .box({size.x * 0.9F, size.y * 0.18F, size.z * 0.92F})
                             .mesh();
    for (const Ref<Object>& boot : boots) {
        if (Object* mesh = boot.get()) {
            if (auto* renderer = mesh->find<Renderer>()) {
                renderer->setMesh(upper);
            }
            mesh->addChild("sole").add<Renderer>(sole);
        }
    }
}

} // namespace

WornParts wearOn(Object& figure, const FaceLook& face) {
    return wearOn(figure, std::span<const FaceLook>(&face, 1));
}

namespace {

/// Shows the hair volume of the chosen face while no hair item is worn.
class AvatarHairVolume : public Component {
public:
    explicit AvatarHairVolume(Objects volumes) : volumes_(std::move(volumes)) {}

    void onUpdate() override {
        const int chosen = store().getInt("selectedAvatar");
        const bool hairWorn = store().getInt(rowOf(Category::hare).key) > 0;
        for (std::size_t i = 0; i < volumes_.size(); ++i) {
            if (Object* volume = volumes_[i].get()) {
                volume->setShown(!hairWorn && static_cast<int>(i) == chosen);
            }
        }
    }

private:
    Objects volumes_;
};

} // namespace

void addAvatarHairVolumes(Object& slot) {
    Object& scratch = slot.addChild("scratch");
    Objects volumes;
    for (const FaceLook& face : avatarFaces()) {
        Object& volume = slot.addChild(fmt::format("hair {}", volumes.size()));
        const Figure model = buildFigure(scratch, {.face = face});
        if (const Renderer* hair = model.hairSlot.find<Renderer>()) {
            volume.add<Renderer>(hair->mesh());
        }
        volume.hide();
        volumes.emplace_back(volume);
    }
    scratch.destroy();
    slot.add<AvatarHairVolume>(std::move(volumes));
}

FaceLook underWorn(FaceLook face, int hare, int beard, int moustache) {
    if (hare > 0) {
        face.hair = bald;
    }
    if (beard > 0) {
        face.beard = noBeard;
    }
    if (moustache > 0) {
        face.moustache = noMoustache;
    }
    return face;
}

WornParts wearOn(Object& figure, std::span<const FaceLook> faces) {
    const float r = proportionsOf(Build::bigHeaded).headRadius;
    Object* head = figure.findDescendant("head");
    Object* near = figure.findDescendant("shoe");
    Object* far = figure.findDescendant("boot");
    if (!head || !near || !far) {
        throw std::logic_error("\"" + figure.name() + "\" is not a jointed figure");
    }
    // The figure's face looks along its +z, the items' along -z.
    Object& worn = head->addChild("worn");
    worn.setLocalEuler({0, 180, 0});
    WornParts parts;
    parts.heads = hang(worn, "heads", 0, rowOf(Category::head).size(), headExtrasMesh, r);
    for (std::size_t item = 0; item < parts.heads.size(); ++item) {
        if (const auto skin = headSkins.at(item)) {
            parts.heads[item]->add<SkinTone>(head->find<Renderer>(), faces, *skin,
                                             handCovers(figure, *skin, static_cast<int>(item)));
        }
    }
    parts.hares = hang(worn, "hares", 1, rowOf(Category::hare).size(), hairMesh, r * 1.02F);
    parts.beards = hang(worn, "beards", 1, rowOf(Category::beard).size(), beardMesh, r);
    parts.moustaches = hang(worn, "moustaches", 1, rowOf(Category::mustache).size(), moustacheMesh, r);
    parts.boots = {near->findDescendant("mesh"), far->findDescendant("mesh")};
    wearBootsOf(parts.boots);
    return parts;
}

} // namespace chaman::art::cosmetic
