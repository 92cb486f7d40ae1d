/*
 * Draws a shirt number as seven-bar digits in an SVG picture and hangs it on a figure's back and
 * chest. shirtNumberPicture lays the digits out from left to right and has digit() turn each into
 * rectangles; wearNumber puts the picture on one cutout material that two quads share. Both quads
 * are children of the spine, so they move with it, and their renderers go back to the caller.
 */
#include "scenes/penalty/shirt_number.h"

#include "art/figure.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "scenes/penalty/trainer_figure.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace chaman {

namespace {

/// Which of the seven bars each digit lights: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned, 10> segmentsOf{0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                              0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

// Twice as wide as high, like both quads in wearNumber, so that the digits are not stretched.
constexpr int pictureWidth = 128;
constexpr int pictureHeight = 64;
constexpr float digitWidth = 34;
constexpr float digitHeight = 52;
constexpr float bar = 9;

std::string digit(int value, float left, float top) {
    const float w = digitWidth;
    const float h = digitHeight / 2;
    struct Bar {
        float x, y, width, height;
    };
    // The order has to match the bits of segmentsOf, since bar i is drawn when bit i is set: a 1
    // is 0b0000110, so bars 1 and 2, the two on the right. The upper and lower side bars overlap
    // from 21.5 to 30.5, just where the middle bar lies.
    const std::array<Bar, 7> bars{{{0, 0, w, bar},
                                   {w - bar, 0, bar, h + bar / 2},
                                   {w - bar, h - bar / 2, bar, h + bar / 2},
                                   {0, 2 * h - bar, w, bar},
                                   {0, h - bar / 2, bar, h + bar / 2},
                                   {0, 0, bar, h + bar / 2},
                                   {0, h - bar / 2, w, bar}}};
    std::string out;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (segmentsOf[static_cast<std::size_t>(value)] & (1U << i)) {
            const Bar& b = bars[i];
            out += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="#FFF8E8"/>)", left + b.x,
                               top + b.y, b.width, b.height);
        }
    }
    return out;
}

} // namespace

Picture shirtNumberPicture(int number) {
    return Picture::svg("penalty/number" + std::to_string(number), [number] {
        const std::string digits = std::to_string(number);
        const float gap = 8;
        const float width =
            static_cast<float>(digits.size()) * digitWidth + gap * static_cast<float>(digits.size() - 1);
        // Centres the row: 10 is 2 * 34 + 8 = 76 wide, so its digits start at 26 and 68. Three
        // digits take 118 of the 128, and a fourth would run over the edges. The number must not
        // be negative, as each character is read as a digit.
        float left = (pictureWidth - width) / 2;
        const float top = (pictureHeight - digitHeight) / 2;
        std::string body = art::paint::open(pictureWidth, pictureHeight);
        for (const char c : digits) {
            body += digit(c - '0', left, top);
            left += digitWidth + gap;
        }
        return body + art::paint::close;
    });
}

ShirtNumbers wearNumber(TrainerFigure& figure, int number) {
    const art::Proportions& p = art::proportionsOf(art::Build::athletic);
    const auto material = makeMaterial({.texture = shirtNumberPicture(number), .blend = Blend::cutout});
    const float chestY = p.torsoY + p.torsoHeight * 0.15F;
    // A little more than the torso's radius, so that the body does not cover the number.
    const float skin = p.torsoRadius * 1.08F;
    // The figure faces its own +z; a quad faces -z.
    Object& back = figure.spine.addChild("numberBack", {0, chestY, -skin});
    const float wide = p.torsoRadius * 1.5F;
    Renderer& backLook = back.add<Renderer>(MeshBuilder().quad(Vec2{wide, wide / 2}).mesh(), material);
    // On the chest, above the crossed arms, where the shooter sees it.
    Object& chest = figure.spine.addChild("numberChest", {0, chestY + p.torsoHeight * 0.2F, skin});
    chest.setLocalEuler({0, 180, 0});
    Renderer& chestLook = chest.add<Renderer>(MeshBuilder().quad(Vec2{wide * 0.8F, wide * 0.4F}).mesh(), material);
    return {backLook, chestLook};
}

} // namespace chaman
