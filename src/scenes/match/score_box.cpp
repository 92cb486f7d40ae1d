#include "scenes/match/score_box.h"

#include "art/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chaman::match_parts {

namespace {

namespace palette = art::palette;

/// Large figures and a plain edge read from this ratio on.
constexpr float readable = 3;
/// A rim that only needs to part from the fill beside it.
constexpr float apart = 1.4F;

float lightness(Color colour) {
    const auto linear = [](float part) {
        return part <= 0.04045F ? part / 12.92F : std::pow((part + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(colour.r) + 0.7152F * linear(colour.g) + 0.0722F * linear(colour.b);
}

} // namespace

float contrast(Color a, Color b) {
    const float first = lightness(a);
    const float second = lightness(b);
    return (std::max(first, second) + 0.05F) / (std::min(first, second) + 0.05F);
}

Color inkOn(Color colour) {
    return contrast(palette::night, colour) > contrast(palette::cream, colour) ? palette::night : palette::cream;
}

Color scoreboardColour() {
    return palette::night;
}

ScoreBoxLook scoreBoxLook(Color shirt, Color second) {
    const Color board = scoreboardColour();
    ScoreBoxLook look{.fill = shirt, .rim = palette::cream, .figures = inkOn(shirt)};
    // The kit's own trim when it shows against both the board and the shirt, as on the shirt itself; else a colour
    // of the board's that does: a white shirt is no plain white tile, and a dark one does not melt into the board.
    // Failing all, the one of those that parts from the shirt the most.
    float best = 0;
    for (const Color rim : std::array{second, palette::saffron, palette::cream, palette::turquoise, palette::mist}) {
        const float fromShirt = contrast(rim, shirt);
        if (contrast(rim, board) < readable || fromShirt <= best) {
            continue;
        }
        look.rim = rim;
        best = fromShirt;
        if (fromShirt >= apart) {
            break;
        }
    }
    return look;
}

} // namespace chaman::match_parts
