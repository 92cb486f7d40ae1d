// The hair styles, beards, moustaches and heads, each drawn on the same face.
#include "art/cosmetics_art.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace chaman::art::cosmetic_art {

namespace {

using namespace colors;

// Low in the tile to leave room for tall hair: the face runs from y 74 to 214, and the mohawk's
// top tip reaches about y 31.
constexpr Vec2 faceCentre{128, 144};
// The hair functions read faceCentre and faceRadius directly, so they fit a face drawn with
// faceSketch's default arguments.
constexpr float faceRadius = 70;

// fmt::runtime gives up the compile-time check of the pattern: a placeholder without a value
// throws fmt::format_error when the picture is drawn, and a spare value is silently ignored. Count
// the pairs whenever a path changes.
std::string f(std::string_view pattern, auto... values) {
    return fmt::format(fmt::runtime(pattern), values...);
}

/// "Your own": no item over the face chosen before the match, marked by a small figure of the player in a ring.
void ownSign(Sketch& s) {
    // The place is fixed whatever the size of the face, so callers draw the sign after the face
    // and hair to keep it on top.
    s.circle({206, 52}, 26, ink, 0.85F).ring({206, 52}, 20, cream, 4);
    s.circle({206, 45}, 7, cream).path("M192 66 Q206 50 220 66 Z", cream);
}

// Returns a sketch that already holds the stage and a bare face. The caller draws the item over
// them and finishes with done().
Sketch faceSketch(int prestige, Vec2 centre = faceCentre, float radius = faceRadius) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    drawFace(s, centre, radius, skin);
    return s;
}

// Beards and moustaches are drawn close up, on the lower face.
constexpr Vec2 closeCentre{128, 70};
// With the centre at y 70, the top of the head falls outside the tile at -48 and the chin comes to
// 188, which leaves room below for a beard.
constexpr float closeRadius = 118;

} // namespace

// Sizes, offsets and line widths are fractions of r, so the same face serves at radius 70, 118 and
// 180. It adds no stage, which lets headTile put ears or a jaw behind the face first.
void drawFace(Sketch& s, Vec2 c, float r, Color skinColor) {
    s.ellipse({c.x, c.y + r * 1.08F}, {r * 0.8F, r * 0.16F}, ink, 0.3F);
    // Drawn before the head, whose disc then hides the inner part of the ears.
    s.circle({c.x - r * 0.98F, c.y + r * 0.05F}, r * 0.2F, skinColor.darker(0.08F));
    s.circle({c.x + r * 0.98F, c.y + r * 0.05F}, r * 0.2F, skinColor.darker(0.08F));
    s.circle(c, r, skinColor);
    s.ellipse({c.x - r * 0.32F, c.y - r * 0.38F}, {r * 0.28F, r * 0.16F}, white, 0.35F, -20);
    for (float side : {-1.0F, 1.0F}) {
        s.circle({c.x + side * r * 0.34F, c.y - r * 0.05F}, r * 0.13F, white);
        s.circle({c.x + side * r * 0.32F, c.y - r * 0.03F}, r * 0.07F, ink);
        s.line(f("M{:.1f} {:.1f} L{:.1f} {:.1f}", c.x + side * r * 0.18F, c.y - r * 0.26F, c.x + side * r * 0.5F,
                 c.y - r * 0.3F),
               Color::hex(0x3A2A1E), r * 0.07F);
    }
    s.ellipse({c.x, c.y + r * 0.16F}, {r * 0.1F, r * 0.13F}, skinColor.darker(0.15F));
    // A quadratic curve passes midway between its control point and the middle of its ends, so
    // 0.42r and 0.6r put the lowest point of the smile at 0.51r. Beards and moustaches have to be
    // set against that height.
    s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", c.x - r * 0.28F, c.y + r * 0.42F, c.x, c.y + r * 0.6F,
             c.x + r * 0.28F, c.y + r * 0.42F),
           Color::hex(0x8A3A2A), r * 0.07F);
}

namespace {

// The hair styles that take more than a shape or two, each over the face of faceSketch.

void spikes(Sketch& s, const std::string& cap) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    s.path(cap, Color::hex(0x111111));
    for (int i = -3; i <= 3; ++i) {
        // Radians from straight up, hence sine for x and minus cosine for y. The spikes run from
        // -1.26 to 1.26; the middle one has its base at (128, 74) and its tip at (128, 42.5).
        const float a = static_cast<float>(i) * 0.42F;
        const Vec2 base{c.x + std::sin(a) * r, c.y - std::cos(a) * r};
        const Vec2 tip{c.x + std::sin(a) * r * 1.45F, c.y - std::cos(a) * r * 1.45F};
        // A step along the rim of the head, at right angles to the spike. Bases are 0.44r wide and
        // about 0.42r apart, so they overlap slightly and leave no gaps.
        const Vec2 side{std::cos(a) * r * 0.22F, std::sin(a) * r * 0.22F};
        s.polygon(std::array<Vec2, 3>{{base - side, tip, base + side}}, Color::hex(0x111111));
    }
}

void mohawk(Sketch& s) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    s.rect({c.x - r * 0.2F, c.y - r * 1.5F}, {r * 0.4F, r * 0.9F}, red, r * 0.16F);
    for (int i = 0; i < 4; ++i) {
        // Bases stand at 1.3r, 1.1r, 0.9r and 0.7r, with tips 0.32r above them, so each tooth
        // after the first overlaps the foot of the one before.
        s.polygon(std::array<Vec2, 3>{{{c.x - r * 0.2F, c.y - r * (1.3F - i * 0.2F)},
                                       {c.x, c.y - r * (1.62F - i * 0.2F)},
                                       {c.x + r * 0.2F, c.y - r * (1.3F - i * 0.2F)}}},
                  red.lighter(0.2F));
    }
}

void afro(Sketch& s, Color dark) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    for (int i = 0; i < 13; ++i) {
        // Runs from -1.7 to about 1.7 radians, a little past level on both sides, which brings the
        // hair down to the ears.
        const float a = -1.7F + static_cast<float>(i) * 0.283F;
        s.circle({c.x + std::sin(a) * r * 0.98F, c.y - std::cos(a) * r * 0.9F - r * 0.12F}, r * 0.36F, dark);
    }
    s.circle({c.x, c.y - r * 0.78F}, r * 0.55F, dark);
}

void sweptFringe(Sketch& s, const std::string& cap) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    s.path(cap, Color::hex(0xB5562A));
    // Starts and ends at the left temple: out along the brow, then back over the crown. hairMesh
    // uses the same two colours for item 5, so tile and figure match while both are kept in step.
    s.path(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
             c.x - r * 0.95F, c.y - r * 0.3F, c.x - r * 0.2F, c.y - r * 0.2F, c.x + r * 0.45F, c.y - r * 0.75F,
             c.x + r * 0.8F, c.y - r * 0.62F, c.x + r * 0.1F, c.y - r * 1.25F, c.x - r * 0.95F, c.y - r * 0.3F),
           Color::hex(0xD0703A));
}

void locks(Sketch& s, const std::string& cap, Color dark) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    s.path(cap, dark);
    // Hanging from the temples to the shoulders on both sides, clear of the eyes.
    for (float side : {-1.0F, 1.0F}) {
        for (int i = 0; i < 4; ++i) {
            // The step of 0.16r equals the stroke's width, so the locks hang side by side. The
            // innermost, at 0.78r, is well outside the eye, whose white ends at 0.47r.
            const float x = c.x + side * r * (0.78F + static_cast<float>(i) * 0.16F);
            s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", x, c.y - r * 0.45F, x + side * 6, c.y + r * 0.4F,
                     x - side * 2, c.y + r * (1.0F + 0.08F * static_cast<float>(i % 2))),
                   dark.lighter(0.12F * static_cast<float>(i % 2)), r * 0.16F);
        }
    }
    s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", c.x - r * 0.92F, c.y - r * 0.38F, c.x, c.y - r * 0.62F,
             c.x + r * 0.92F, c.y - r * 0.38F),
           saffron, r * 0.07F);
}

void flameQuiff(Sketch& s) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    // Needs no cap: Z closes the shape with a straight edge from side to side at 0.2r, just above
    // the whites of the eyes, which reach 0.18r.
    s.path(f("M{:.1f} {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} Z",
             c.x - r, c.y - r * 0.2F, c.x - r, c.y - r * 1.6F, c.x + r * 0.2F, c.y - r * 1.9F, c.x + r * 1.1F,
             c.y - r * 1.3F, c.x + r * 0.6F, c.y - r * 1.0F, c.x + r * 1.1F, c.y - r * 0.5F, c.x + r, c.y - r * 0.2F),
           red);
    s.path(f("M{:.1f} {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} Z",
             c.x - r * 0.6F, c.y - r * 0.7F, c.x - r * 0.5F, c.y - r * 1.4F, c.x + r * 0.3F, c.y - r * 1.6F,
             c.x + r * 0.9F, c.y - r * 1.25F, c.x + r * 0.3F, c.y - r * 1.1F, c.x + r * 0.6F, c.y - r * 0.8F,
             c.x + r * 0.5F, c.y - r * 0.7F),
           saffron);
}

void goldenCurls(Sketch& s, Color blond) {
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    for (int i = 0; i < 16; ++i) {
        const float a = -1.6F + static_cast<float>(i % 8) * 0.46F;
        // Curls 0 to 7 make the outer arc and 8 to 15 an inner one laid over it. Curls 3 and 11
        // share an angle but not a shade, as 3 % 3 is 0 and 11 % 3 is 2.
        const float k = i < 8 ? 1.0F : 0.68F;
        s.circle({c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k * 0.95F}, r * 0.24F,
                 blond.darker(0.05F * (i % 3)));
    }
}

/// From ear to ear under the mouth, then hanging in a long rounded point off the bottom of the tile, with two locks
/// parted down its front: the beard as it is worn.
void longBeard(Sketch& s) {
    const Vec2 c = closeCentre;
    const float r = closeRadius;
    const Color ash = Color::hex(0xC4BCB0);
    // The 1.95r is a control point that the curve stops short of: the beard ends at about 1.63r,
    // so the locks, which end at 1.6r, stay within it. The upper edge passes at 0.74r, below the
    // smile's 0.51r, and the mouth shows.
    s.path(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} "
             "Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
             c.x - r * 0.96F, c.y + r * 0.05F, c.x - r * 0.9F, c.y + r * 1.0F, c.x - r * 0.4F, c.y + r * 1.3F, c.x,
             c.y + r * 1.95F, c.x + r * 0.4F, c.y + r * 1.3F, c.x + r * 0.9F, c.y + r * 1.0F, c.x + r * 0.96F,
             c.y + r * 0.05F, c.x + r * 0.5F, c.y + r * 0.78F, c.x, c.y + r * 0.74F, c.x - r * 0.5F, c.y + r * 0.78F,
             c.x - r * 0.96F, c.y + r * 0.05F),
           ash);
    for (float side : {-1.0F, 1.0F}) {
        s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", c.x + side * r * 0.12F, c.y + r * 0.85F,
                 c.x + side * r * 0.16F, c.y + r * 1.2F, c.x + side * r * 0.04F, c.y + r * 1.6F),
               ash.darker(0.18F), r * 0.04F);
    }
}

} // namespace

// Item numbers match the cases of hairMesh, with 0 for the player's own hair. A number without a
// case gives a bare head, where bootTile would throw.
std::string hairTile(int item, int prestige) {
    Sketch s = faceSketch(prestige);
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    const Color dark = Color::hex(0x2B1B12);
    const Color blond = Color::hex(0xE8C15A);
    // The top of the head, from ear to ear.
    const std::string cap = f("M{:.1f} {:.1f} A{:.1f} {:.1f} 0 0 1 {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
                              c.x - r * 1.02F, c.y - r * 0.1F, r * 1.02F, r * 1.02F, c.x + r * 1.02F, c.y - r * 0.1F,
                              c.x, c.y - r * 0.62F, c.x - r * 1.02F, c.y - r * 0.1F);
    // The cap is a half circle of 1.02r, slightly wider than the face so that no skin shows round
    // it, and its lower edge rises to 0.36r in the middle, above the brows. Items 3, 4, 9 and 10
    // are drawn without it.
    switch (item) {
    case 0:
        // The player's own short dark crop, as the figure wears it with no hair item.
        s.path(cap, dark);
        ownSign(s);
        break;
    case 1:
        // A flat top.
        s.path(cap, Color::hex(0x8A5A2B));
        s.rect({c.x - r * 0.8F, c.y - r * 1.4F}, {r * 1.6F, r * 0.9F}, Color::hex(0x8A5A2B), r * 0.12F);
        break;
    case 2:
        spikes(s, cap);
        break;
    case 3:
        mohawk(s);
        break;
    case 4:
        afro(s, dark);
        break;
    case 5:
        sweptFringe(s, cap);
        break;
    case 6:
        s.rect({c.x - r * 1.12F, c.y - r * 0.4F}, {r * 0.36F, r * 1.5F}, blond, r * 0.18F);
        s.rect({c.x + r * 0.76F, c.y - r * 0.4F}, {r * 0.36F, r * 1.5F}, blond, r * 0.18F);
        // Drawn after the two side pieces so that it overlaps their tops and joins them into one
        // head of hair.
        s.path(cap, blond);
        break;
    case 7:
        locks(s, cap, dark);
        break;
    case 8:
        s.path(cap, Color::hex(0x111111));
        // Centred on the highest point of the cap, 1.12r up, so that the bun's lower half sinks
        // into the hair.
        s.circle({c.x, c.y - r * 1.12F}, r * 0.34F, Color::hex(0x111111));
        s.rect({c.x - r * 0.24F, c.y - r * 0.9F}, {r * 0.48F, r * 0.1F}, red, 4);
        break;
    case 9:
        flameQuiff(s);
        break;
    case 10:
        goldenCurls(s, blond);
        break;
    default:
        break;
    }
    return s.done();
}

std::string beardTile(int item, int prestige) {
    // c and r below repeat the centre and radius passed here; change one without the other and the
    // beards no longer fit the face.
    Sketch s = faceSketch(prestige, closeCentre, closeRadius);
    const Vec2 c = closeCentre;
    const float r = closeRadius;
    const Color dark = Color::hex(0x2B1B12);
    const Color ginger = Color::hex(0xC2562A);
    switch (item) {
    case 0:
        ownSign(s);
        break;
    case 1:
        // The upper edge dips to 0.35r in the middle, above the smile's 0.51r, so this beard
        // covers the middle of the mouth.
        s.path(
            f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} "
              "Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
              c.x - r * 0.98F, c.y, c.x - r * 0.9F, c.y + r * 1.2F, c.x, c.y + r * 1.25F, c.x + r * 0.9F,
              c.y + r * 1.2F, c.x + r * 0.98F, c.y, c.x + r * 0.5F, c.y + r * 0.6F, c.x, c.y + r * 0.35F,
              c.x - r * 0.5F, c.y + r * 0.6F, c.x - r * 0.98F, c.y),
            dark);
        break;
    case 2:
        // With its control point at 1.5r, the tip comes to 1.09r, just past the chin.
        s.path(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z", c.x - r * 0.25F,
                 c.y + r * 0.68F, c.x, c.y + r * 1.5F, c.x + r * 0.25F, c.y + r * 0.68F, c.x, c.y + r * 0.78F,
                 c.x - r * 0.25F, c.y + r * 0.68F),
               dark);
        break;
    case 3:
        // An open stroke and not a filled shape, which keeps the cheeks and mouth inside it bare.
        s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", c.x - r * 0.97F,
                 c.y + r * 0.05F, c.x - r * 0.85F, c.y + r * 0.95F, c.x, c.y + r * 1.02F, c.x + r * 0.85F,
                 c.y + r * 0.95F, c.x + r * 0.97F, c.y + r * 0.05F),
               dark, r * 0.16F);
        break;
    case 4:
        longBeard(s);
        break;
    case 5:
        s.path(
            f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
              c.x - r * 0.95F, c.y + r * 0.1F, c.x - r * 0.8F, c.y + r * 1.15F, c.x, c.y + r * 1.1F, c.x + r * 0.8F,
              c.y + r * 1.15F, c.x + r * 0.95F, c.y + r * 0.1F, c.x, c.y + r * 0.7F, c.x - r * 0.95F, c.y + r * 0.1F),
            ginger);
        // Here side holds the offset itself and not just a sign. The braids start at 1.0r, above
        // the beard's lower edge at about 1.1r, so no gap opens between them.
        for (float side : {-0.32F, 0.32F}) {
            s.rect({c.x + side * r - r * 0.1F, c.y + r * 1.0F}, {r * 0.2F, r * 0.6F}, ginger, r * 0.08F);
            s.rect({c.x + side * r - r * 0.13F, c.y + r * 1.3F}, {r * 0.26F, r * 0.09F}, gold, 3);
        }
        break;
    default:
        break;
    }
    return s.done();
}

std::string moustacheTile(int item, int prestige) {
    // Closer still: the moustache fills the middle of the tile.
    constexpr float r = 180;
    // Raising the head's centre by 0.3r, or 54 units, to y 74 brings the upper lip to (128, 128).
    // So c below is the lip, not the centre of the head as in the other functions.
    Sketch s = faceSketch(prestige, {128, 128 - r * 0.3F}, r);
    const Vec2 c{128, 128};
    const Color dark = Color::hex(0x2B1B12);
    switch (item) {
    case 0:
        ownSign(s);
        break;
    case 1:
        s.path(f("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z",
                 c.x - r * 0.55F, c.y + r * 0.2F, c.x - r * 0.1F, c.y - r * 0.1F, c.x, c.y - r * 0.04F, c.x + r * 0.1F,
                 c.y - r * 0.1F, c.x + r * 0.55F, c.y + r * 0.2F, c.x, c.y + r * 0.1F),
               Color::hex(0x111111));
        break;
    case 2:
        // Two tufts, parted in the middle.
        s.ellipse({c.x - r * 0.17F, c.y + r * 0.03F}, {r * 0.15F, r * 0.055F}, Color::hex(0x3A2414), 1, -12);
        s.ellipse({c.x + r * 0.17F, c.y + r * 0.03F}, {r * 0.15F, r * 0.055F}, Color::hex(0x3A2414), 1, 12);
        break;
    case 3:
        for (float side : {-1.0F, 1.0F}) {
            // Both halves start at c, so they join without a parting. The second curve turns back
            // from 0.6r to 0.48r, which makes the curl.
            s.line(f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", c.x, c.y,
                     c.x + side * r * 0.4F, c.y + r * 0.15F, c.x + side * r * 0.6F, c.y - r * 0.15F,
                     c.x + side * r * 0.62F, c.y - r * 0.32F, c.x + side * r * 0.48F, c.y - r * 0.3F),
                   dark, r * 0.1F);
        }
        break;
    case 4:
        // Measured from the lip, the smile lies 0.12r to 0.21r down, while this shape's lower edge
        // is at 0.33r in the middle and lower at the sides, so the mouth is hidden.
        s.path(
            f("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
              c.x - r * 0.4F, c.y + r * 0.5F, c.x - r * 0.42F, c.y - r * 0.14F, c.x, c.y - r * 0.06F, c.x + r * 0.42F,
              c.y - r * 0.14F, c.x + r * 0.4F, c.y + r * 0.5F, c.x, c.y + r * 0.16F, c.x - r * 0.4F, c.y + r * 0.5F),
            Color::hex(0xA0703F));
        break;
    case 5:
        // One open line up the left, across the lip and down the right. Its legs, at 0.36r, pass
        // outside the ends of the smile at 0.28r.
        s.line(f("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", c.x - r * 0.36F, c.y + r * 0.62F,
                 c.x - r * 0.36F, c.y, c.x + r * 0.36F, c.y, c.x + r * 0.36F, c.y + r * 0.62F),
               silver.darker(0.2F), r * 0.12F);
        s.circle({c.x - r * 0.36F, c.y + r * 0.64F}, r * 0.07F, gold)
            .circle({c.x + r * 0.36F, c.y + r * 0.64F}, r * 0.07F, gold);
        break;
    default:
        break;
    }
    return s.done();
}

// Calls drawFace itself, because the skin varies by item and cases 1 and 2 need shapes behind the
// face, drawn before it. Their skin colours are repeated in headSkins for the worn head, so change
// both together.
std::string headTile(int item, int prestige) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    const Vec2 c = faceCentre;
    const float r = faceRadius;
    switch (item) {
    case 0:
        drawFace(s, c, r, skin);
        break;
    case 1:
        // Round and pale, with big ears and freckles.
        s.circle({c.x - r * 1.02F, c.y}, r * 0.36F, Color::hex(0xF0C2A0))
            .circle({c.x + r * 1.02F, c.y}, r * 0.36F, Color::hex(0xF0C2A0));
        drawFace(s, c, r * 0.98F, Color::hex(0xF6D2B3));
        // Offsets are in radii from the face's centre: the first freckle lands at x 128 - 31.5 =
        // 96.5 and y 144 + 14 = 158.
        for (const Vec2& d : {Vec2{-0.45F, 0.2F}, Vec2{-0.55F, 0.3F}, Vec2{0.45F, 0.2F}, Vec2{0.55F, 0.3F}}) {
            s.circle({c.x + d.x * r, c.y + d.y * r}, r * 0.04F, Color::hex(0xC07A4A));
        }
        break;
    case 2:
        // A square jaw under a sweatband.
        s.rect({c.x - r, c.y - r}, {r * 2, r * 2.05F}, Color::hex(0x9A6038), r * 0.5F);
        drawFace(s, c, r * 0.9F, Color::hex(0xB7774B));
        // The band goes on after the face, or the forehead would cover it.
        s.rect({c.x - r * 1.02F, c.y - r * 0.72F}, {r * 2.04F, r * 0.24F}, turquoise, r * 0.1F);
        s.rect({c.x - r * 1.02F, c.y - r * 0.64F}, {r * 2.04F, r * 0.06F}, white);
        break;
    case 3:
        // The champion: a sunlit face under a laurel and its star.
        drawFace(s, c, r, championSkin);
        for (float side : {-1.0F, 1.0F}) {
            for (int i = 0; i < 5; ++i) {
                // For side 1 the leaves stand at -80, -64, -48, -32 and -16 degrees from the top,
                // and side -1 mirrors them; the gap left at the top takes the star. The angle is
                // in radians for sine and cosine, and 57.3 turns it back into degrees for the
                // leaf's tilt.
                const float a = (-80.0F + i * 16) * side * 3.14159F / 180;
                s.ellipse({c.x + std::sin(a) * r * 0.98F, c.y - std::cos(a) * r * 0.98F}, {r * 0.2F, r * 0.09F},
                          i % 2 == 0 ? gold : gold.darker(0.18F), 1, a * 57.3F + 90 * side);
            }
        }
        s.star({c.x, c.y - r * 1.1F}, r * 0.22F, r * 0.09F, 5, saffron);
        break;
    default:
        break;
    }
    return s.done();
}

} // namespace chaman::art::cosmetic_art
