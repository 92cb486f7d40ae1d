#pragma once

#include "platform/color.h"

namespace chaman::match_parts {

/// How a side's score box wears its kit: filled with the shirt, edged so that it stands off the scoreboard whatever
/// the shirt, and with figures that read on it.
struct ScoreBoxLook {
    Color fill;
    Color rim;
    Color figures;
};

/// How far apart two colours read, as the ratio of their lightness: 1 for the same, 21 for black on white.
float contrast(Color a, Color b);

ScoreBoxLook scoreBoxLook(Color shirt, Color second);

/// The dark or the light ink, whichever reads better on that colour.
Color inkOn(Color colour);

/// The scoreboard's own colour, which the boxes stand on.
Color scoreboardColour();

} // namespace chaman::match_parts
