// The stadiums, the weathers, the commentators, the club crests and the field positions.
#include "art/cosmetics_art.h"
#include "shared/cosmetic_catalogue.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

namespace chaman::art::cosmetic_art {

namespace {

using namespace colors;

// fmt::runtime puts off the check of the pattern, so a placeholder that doesn't fit its value
// throws fmt::format_error when the tile is drawn instead of failing the build.
std::string f(std::string_view pattern, auto... values) {
    return fmt::format(fmt::runtime(pattern), values...);
}

// The sky runs from y 24 down to y 224, the same lower edge at which pitchStrip ends.
void night(Sketch& s) {
    s.verticalGlow({16, 24}, {224, 200}, Color::hex(0x06122A), Color::hex(0x1F5A9A), 24);
}

// `top` is the centre of the lamp, not the tip of the mast, which hangs `height` below it. From y
// 60 with height 100 the mast ends at 160, hidden by a stand that starts at 120 and is drawn
// afterwards.
void floodlight(Sketch& s, Vec2 top, float height) {
    s.rect({top.x - 3, top.y}, {6, height}, Color::hex(0x07142A));
    s.rect({top.x - 16, top.y - 10}, {32, 14}, Color::hex(0x172A46), 4);
    s.circle(top, 26, Color::hex(0xFFFBEA), 0.25F).circle(top, 6, Color::hex(0xFFFBEA));
}

// The turf starts at y 186, where the stands of stadiumTile end, so a stand that ends higher would
// leave a band of sky under it.
void pitchStrip(Sketch& s) {
    s.rect({16, 186}, {224, 38}, green, 0).rect({16, 186}, {224, 4}, white, 0, 0.7F);
}

} // namespace

// Paints from back to front: stage, sky, the item's stand, then the turf. An item without a case
// still gives a finished picture, of sky and turf alone.
std::string stadiumTile(int item, int prestige) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    night(s);
    const Color stand = Color::hex(0x24466E);
    switch (item) {
    case 0:
        floodlight(s, {44, 60}, 100);
        floodlight(s, {212, 60}, 100);
        s.rect({24, 120}, {208, 66}, stand, 8).rect({24, 120}, {208, 8}, Color::hex(0xB4CDEE));
        break;
    case 1:
        s.rect({24, 126}, {208, 60}, Color::hex(0x2B3F63), 8);
        s.line("M28 130 Q128 20 228 130", white, 10);
        // Starts at 1 and stops at 7 because the sine is 0 at both ends, where a line would have
        // next to no height.
        for (int i = 1; i < 8; ++i) {
            const float x = 28.0F + i * 25;
            s.line(f("M{:.0f} 128 L{:.0f} {:.0f}", x, x, 130 - 95 * std::sin(3.14159F * i / 8)), white, 2, 0.6F);
        }
        break;
    case 2:
        // The blocks stand 70 apart with walls 66 wide, but each roof runs from x - 4 to x + 70,
        // so neighbouring roofs overlap by 4 and close the gap between the walls.
        for (int i = 0; i < 3; ++i) {
            const float x = 24.0F + i * 70;
            s.rect({x, 122}, {66, 64}, Color::hex(0xA3472F), 2);
            s.polygon(std::array<Vec2, 3>{{{x - 4, 124}, {x + 33, 92}, {x + 70, 124}}}, Color::hex(0x5B2A1C));
            for (int w = 0; w < 3; ++w) {
                s.rect({x + 8 + w * 19, 140}, {10, 14}, Color::hex(0xFFE6A8), 2);
            }
        }
        break;
    case 3:
        s.path("M24 186 L24 140 Q128 30 232 140 L232 186 Z", Color::hex(0x34506F));
        s.line("M36 142 Q128 50 220 142", gold, 8);
        for (int i = 0; i < 7; ++i) {
            s.circle({52.0F + i * 25.3F, 150.0F - std::sin(3.14159F * i / 6) * 8}, 5, Color::hex(0xFFE08A));
        }
        s.star({128, 70}, 18, 7, 5, gold);
        break;
    case 4:
        // The towers cover x 30 to 60 and 196 to 226, and the stand below fills exactly the space
        // between them, so moving one means resizing the other.
        for (float x : {30.0F, 196.0F}) {
            s.rect({x, 52}, {30, 134}, Color::hex(0x7E8CA3), 4);
            for (int w = 0; w < 6; ++w) {
                s.rect({x + 8, 62.0F + w * 20}, {14, 8}, Color::hex(0xFFE6A8), 2);
            }
        }
        s.rect({60, 126}, {136, 60}, stand, 4).rect({60, 126}, {136, 6}, white, 0, 0.6F);
        break;
    case 5:
        s.path("M20 186 L20 120 C60 80 90 140 128 100 C166 60 196 120 236 90 L236 186 Z", turquoise.darker(0.35F));
        // Repeats the upper curve of the filled shape above, so that the bright edge lies on the
        // roof line; the two paths have to change together.
        s.line("M20 120 C60 80 90 140 128 100 C166 60 196 120 236 90", turquoise, 8);
        for (int i = 0; i < 6; ++i) {
            s.rect({32.0F + i * 34, 150}, {22, 6}, Color::hex(0x9FFFF4), 3);
        }
        break;
    default:
        break;
    }
    pitchStrip(s);
    return s.done();
}

std::string weatherTile(int item, int prestige) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    // `c` is the centre of the middle puff. The side puffs reach 74 to the left and right of it,
    // just as wide as the flat base, so the outline has no step at its ends.
    const auto cloud = [&s](Vec2 c, Color color) {
        s.circle({c.x - 44, c.y + 8}, 30, color).circle({c.x + 40, c.y + 6}, 34, color).circle(c, 44, color);
        s.rect({c.x - 74, c.y + 6}, {148, 34}, color, 17);
    };
    switch (item) {
    case 0:
        // A crescent moon among stars: a clear night, not a sunny day.
        s.path("M140 48 A62 62 0 1 0 202 110 A50 50 0 1 1 140 48 Z", Color::hex(0xFFF3C4));
        for (const Vec2& p : {Vec2{60, 60}, Vec2{200, 200}, Vec2{70, 180}, Vec2{210, 50}}) {
            s.star(p, 12, 4, 4, white);
        }
        break;
    case 1:
        cloud({128, 96}, Color::hex(0xB4C3D6));
        // Every second drop sits 14 lower, which breaks up the row. Each falls 32 and leans 8 to
        // the left.
        for (int i = 0; i < 7; ++i) {
            const float x = 64.0F + i * 22;
            s.line(f("M{:.0f} {:.0f} L{:.0f} {:.0f}", x, 150.0F + (i % 2) * 14, x - 8, 182.0F + (i % 2) * 14),
                   Color::hex(0x5FB7FF), 7);
        }
        break;
    case 2:
        cloud({128, 92}, Color::hex(0xE6EEF7));
        for (int i = 0; i < 6; ++i) {
            const Vec2 p{60.0F + i * 27, 162.0F + (i % 2) * 30};
            // Three lines through the centre, 60 degrees apart, make the six arms of a flake.
            for (int arm = 0; arm < 3; ++arm) {
                // The product becomes a float before the division, so 60 degrees gives about 1.047
                // and nothing is cut off as in whole numbers.
                const float a = arm * 60 * 3.14159F / 180;
                s.line(f("M{:.1f} {:.1f} L{:.1f} {:.1f}", p.x - std::cos(a) * 11, p.y - std::sin(a) * 11,
                         p.x + std::cos(a) * 11, p.y + std::sin(a) * 11),
                       white, 4);
            }
        }
        break;
    case 3:
        cloud({128, 86}, Color::hex(0x4A5870));
        // Drawn after the cloud and starting at y 120, above the cloud's lower edge, so that the
        // bolt comes out of it without a gap.
        s.path("M136 120 L104 176 L128 176 L110 228 L166 156 L140 156 L160 120 Z", gold);
        for (int i = 0; i < 4; ++i) {
            const float x = 56.0F + i * 52;
            s.line(f("M{:.0f} 140 L{:.0f} 172", x, x - 8), Color::hex(0x5FB7FF), 6);
        }
        break;
    default:
        break;
    }
    return s.done();
}

// Takes items 0 to 4. The layers go shoulders, headscarf, face, what the item wears on the face,
// and the headset last, so that nothing covers it.
std::string reporterTile(int item, int prestige) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    if (item == 0) {
        // No commentary: a microphone crossed out.
        s.rect({104, 56}, {48, 96}, silver, 24)
            .line("M92 120 Q128 176 164 120", silver, 8)
            .line("M128 160 L128 200", silver, 8);
        s.line("M84 204 L172 52", red, 12);
        return s.done();
    }
    struct Look {
        Color skin;
        Color shirt;
        Color headset;
    };
    constexpr std::array<Look, 4> looks{{{Color::hex(0xE0A97E), turquoise, ink},
                                         {Color::hex(0xF6D2B3), Color::hex(0x2B3F63), red},
                                         {Color::hex(0xB7774B), Color::hex(0x4A2C5E), silver},
                                         {Color::hex(0xE8B890), Color::hex(0x8A1F3A), gold}}};
    // Item 0 has returned by now, so the index starts at 0. Anything outside 1 to 4 makes at()
    // throw std::out_of_range, a negative item included, since the cast turns it into a huge
    // index.
    const Look& look = looks.at(static_cast<std::size_t>(item - 1));
    const Vec2 c{128, 112};
    const float r = 52;
    s.path("M52 236 Q52 170 128 166 Q204 170 204 236 Z", look.shirt);
    // Kept apart from the switch below because it has to lie under the face: its disc has a radius
    // of about 69 against the face's 52, which leaves a border showing. The parts in the switch go
    // over the face.
    if (item == 4) {
        // A headscarf frames her face.
        s.circle({c.x, c.y + 6}, r * 1.32F, Color::hex(0x2E7D6B));
        s.path("M70 236 Q80 150 128 160 Q176 150 186 236 Z", Color::hex(0x2E7D6B));
    }
    drawFace(s, c, r, look.skin);
    switch (item) {
    case 1:
        s.path("M74 96 Q128 40 182 96 Z", turquoise.darker(0.3F)).rect({128, 88}, {70, 10}, turquoise.darker(0.3F), 5);
        break;
    case 2:
        s.ring({c.x - 18, c.y - 3}, 12, ink, 4).ring({c.x + 18, c.y - 3}, 12, ink, 4);
        s.polygon(std::array<Vec2, 4>{{{124, 176}, {132, 176}, {138, 220}, {118, 220}}}, red);
        break;
    case 3:
        s.path("M86 86 Q128 50 170 86 Q150 70 128 72 Q106 70 86 86 Z", silver);
        s.path("M104 150 L128 140 L152 150 L128 160 Z", Color::hex(0xD8D8D8));
        s.polygon(std::array<Vec2, 6>{{{108, 176}, {128, 184}, {148, 176}, {148, 192}, {128, 184}, {108, 192}}},
                  saffron);
        break;
    default:
        break;
    }
    // The headset and its microphone.
    s.line(f("M{:.0f} {:.0f} Q{:.0f} {:.0f} {:.0f} {:.0f}", c.x - r, c.y, c.x, c.y - r * 1.6F, c.x + r, c.y),
           look.headset, 7);
    s.rect({c.x - r - 10, c.y - 12}, {18, 28}, look.headset, 6)
        .rect({c.x + r - 8, c.y - 12}, {18, 28}, look.headset, 6);
    // The microphone's arm ends at x 138, within the disc of radius 7 drawn next around x 136 at
    // the same height, which hides the end of the line.
    s.line(f("M{:.0f} {:.0f} Q{:.0f} {:.0f} {:.0f} {:.0f}", c.x + r, c.y + 14, c.x + r * 0.6F, c.y + r * 0.9F, c.x + 10,
             c.y + r * 0.72F),
           look.headset, 5);
    s.circle({c.x + 8, c.y + r * 0.72F}, 7, look.headset);
    return s.done();
}

namespace {

// Gives the outline as path data, so that one string can serve both for the fill and for the
// stroke, as in clubTile. Shapes other than 1 to 3 get the default crest.
std::string crestOutline(int shape) {
    switch (shape) {
    case 1:
        // The arc ends at 127.9 instead of 128 because SVG leaves out an arc whose two ends
        // coincide; the Z closes the tiny gap.
        return "M128 32 A92 92 0 1 1 127.9 32 Z";
    case 2:
        return "M128 28 L212 60 L212 130 Q212 196 128 236 Q44 196 44 130 L44 60 Z";
    case 3:
        return "M44 36 L212 36 L212 140 Q212 200 128 232 Q44 200 44 140 Z";
    default:
        return "M128 30 Q176 52 214 44 L214 132 Q210 198 128 234 Q46 198 42 132 L42 44 Q80 52 128 30 Z";
    }
}

} // namespace

/// Clubs wear the crests of the team lists, which the scene gives; this is the club not yet chosen.
std::string clubTile(int /*item*/, int prestige) {
    Sketch s(tile, tile);
    s.stage(tile, prestige);
    s.path(crestOutline(0), Color::hex(0x0B1F3A), 0.6F);
    s.line(crestOutline(0), white, 6, 0.7F);
    // The hook and stem of a question mark, whose dot follows below.
    s.line("M104 104 Q104 80 128 80 Q152 80 152 104 Q152 120 128 130 L128 150", white, 12, 0.8F);
    s.circle({128, 176}, 8, white, 0.8F);
    return s.done();
}

namespace {

/// The shirt numbers of the ten positions, from the keeper's spot up to the striker's, and each one's colour.
constexpr std::array<int, 10> shirtNumbers{1, 2, 4, 3, 6, 7, 8, 11, 10, 9};
/// None of them pale, which would vanish on a white kit's socks.
constexpr std::array<Color, 10> positionColours{
    orange, turquoise, blue, green, purple, saffron, pink, Color::hex(0x8CCB1E), red, gold};

/// A Persian digit as strokes in a cell `size` wide and twice as tall, its top left at `at`: the nought a dot at the
/// middle of the line, the one a stroke, the two and three a stem with one or two teeth at the top, the four a zigzag
/// on a stem, the five a loop, the six a hook onto its stem, the seven and eight a V and its upturn, the nine a loop on
/// a stem.
std::string digitStrokes(int digit, Vec2 at, float size) {
    // clang-format off
    static const std::array<std::vector<std::vector<Vec2>>, 10> shapes{{
        {{{0.5F, 0.8F}, {0.68F, 1}, {0.5F, 1.2F}, {0.32F, 1}, {0.5F, 0.8F}}},
        {{{0.42F, 0.05F}, {0.58F, 2}}},
        {{{0.22F, 0.05F}, {0.38F, 2}}, {{0.32F, 0.62F}, {0.82F, 0.55F}, {0.92F, 0.05F}}},
        {{{0.16F, 0.05F}, {0.32F, 2}}, {{0.26F, 0.62F}, {0.56F, 0.55F}, {0.62F, 0.15F}, {0.68F, 0.55F},
                                       {0.9F, 0.5F}, {0.96F, 0.05F}}},
        {{{0.85F, 0.05F}, {0.3F, 0.3F}, {0.62F, 0.6F}, {0.22F, 0.9F}, {0.7F, 1.1F}, {0.7F, 2}}},
        {{{0.5F, 0.5F}, {0.88F, 1.55F}, {0.5F, 1.92F}, {0.12F, 1.55F}, {0.5F, 0.5F}}},
        {{{0.12F, 0.1F}, {0.42F, 0.58F}, {0.8F, 0.5F}, {0.62F, 2}}},
        {{{0.05F, 0.05F}, {0.5F, 2}, {0.95F, 0.05F}}},
        {{{0.05F, 2}, {0.5F, 0.05F}, {0.95F, 2}}},
        {{{0.8F, 2}, {0.8F, 0.45F}, {0.66F, 0.08F}, {0.3F, 0.08F}, {0.2F, 0.45F}, {0.45F, 0.72F}, {0.8F, 0.56F}}},
    }};
    // clang-format on
    std::string d;
    // A digit outside 0 to 9 makes at() throw.
    for (const std::vector<Vec2>& stroke : shapes.at(static_cast<std::size_t>(digit))) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const Vec2 p = at + stroke[i] * size;
            // Each stroke opens with M, which lifts the pen, and goes on with L. The one at {100,
            // 50} with size 30 gives "M112.6 51.5 L117.4 110.0 ". The space at the end lets
            // positionPatch join several digits into one path.
            d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? 'M' : 'L', p.x, p.y);
        }
    }
    return d;
}

} // namespace

// Positions count from 1, so 0 or 11 throws std::out_of_range instead of giving some other colour.
Color positionColour(int position) {
    return positionColours.at(static_cast<std::size_t>(position - 1));
}

// Draws a position's shirt number centred in a square of side `size`, on a coloured plate if
// `plate` is set. `digitScale` enlarges the number but leaves the plate as it is.
void positionPatch(Sketch& s, Vec2 topLeft, float size, int position, float digitScale, bool plate) {
    const Color colour = positionColour(position);
    // The measures below are for a square of 120 and shrink or grow with it: at size 84, k is 0.7
    // and the plate's rim is 7 wide instead of 10.
    const float k = size / 120;
    if (plate) {
        // The whole plate is darkened first and then covered by a smaller square in the plain
        // colour, so that only a darker rim remains.
        s.rect(topLeft, {size, size}, colour, 26 * k).rect(topLeft, {size, size}, colour.darker(0.25F), 26 * k, 0.35F);
        s.rect(topLeft + 10 * k, {100 * k, 100 * k}, colour, 18 * k);
    }
    // The shirt number differs from the position: position 3 wears 4, and positions 8 and 9 wear
    // the two-digit 11 and 10.
    const std::string digits = std::to_string(positionShirtNumber(position));
    // Two digits stand closer and smaller, so that both stay on the front of a chest.
    const float digit = (digits.size() == 1 ? 30 : 19) * k * digitScale;
    // The gap shrinks with a small digitScale but stops growing at 1, so that larger digits don't
    // drift apart.
    const float gap = (digits.size() == 1 ? 0 : 9) * k * std::min(digitScale, 1.0F);
    const float width = static_cast<float>(digits.size()) * digit + static_cast<float>(digits.size() - 1) * gap;
    const Vec2 centre = topLeft + size / 2;
    std::string strokes;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A digit is twice as tall as wide, so starting one width above the centre puts it in the
        // middle. At size 120 and scale 1, two digits take 19 + 9 + 19 = 47, so from a corner at 0
        // they start at x 36.5 and 64.5.
        strokes += digitStrokes(
            digits[i] - '0', {centre.x - width / 2 + static_cast<float>(i) * (digit + gap), centre.y - digit}, digit);
    }
    // The wider ink line under the white one leaves an outline of 4.5 * k * digitScale on each
    // side. All digits go into one path, so that no digit's ink can cover the white of its
    // neighbour.
    s.line(strokes, ink, 22 * k * digitScale).line(strokes, white, 13 * k * digitScale);
}

std::string positionTile(int position) {
    Sketch s(tile, tile);
    s.rect({48, 20}, {160, 216}, green, 10);
    // Four lighter bands of 27, one every 54, stripe the pitch's full height of 216.
    for (int i = 0; i < 4; ++i) {
        s.rect({48, 20.0F + i * 54}, {160, 27}, Color::hex(0x279245));
    }
    s.line("M52 128 L204 128", white, 3, 0.8F).ring({128, 128}, 22, white, 3, 0.8F);
    // The two penalty areas mirror each other about the halfway line at y 128, so a change to one
    // needs the same change to the other.
    s.line("M92 232 L92 204 L164 204 L164 232", white, 3, 0.8F).line("M92 24 L92 52 L164 52 L164 24", white, 3, 0.8F);
    // Own goal at the bottom; the formation that the ten positions make.
    constexpr std::array<Vec2, positionCount> spots{{{128, 220},
                                                     {180, 184},
                                                     {128, 184},
                                                     {76, 184},
                                                     {128, 150},
                                                     {176, 118},
                                                     {128, 112},
                                                     {80, 118},
                                                     {128, 76},
                                                     {128, 44}}};
    // All ten spots are drawn faintly, the chosen one too, which the larger discs below then
    // cover.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        s.circle(spots[i], 9, white, 0.45F);
    }
    // `spots`, `shirtNumbers` and `positionColours` share one order, so a position moved in one
    // has to move in all three. Position 10 is the topmost spot, {128, 44}, with number 9 in gold.
    const Vec2 chosen = spots.at(static_cast<std::size_t>(position - 1));
    const Color colour = positionColour(position);
    s.circle(chosen, 36, colour, 0.5F).circle(chosen, 22, colour).ring(chosen, 22, ink, 4);
    // The number that the position's player wears on the chest, in the corner.
    positionPatch(s, {2, 2}, 84, position);
    return s.done();
}

// Throws std::out_of_range for a position outside 1 to 10, as positionColour does.
int positionShirtNumber(int position) {
    return shirtNumbers.at(static_cast<std::size_t>(position - 1));
}

} // namespace chaman::art::cosmetic_art
