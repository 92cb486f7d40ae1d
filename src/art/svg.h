#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"
#include "platform/math.h"

#include <string>

// Pictures that the theme draws in code rather than keeping as files.
namespace chaman::art::svg {

/// `#RRGGBB`, without the alpha.
std::string hex(Color color);

/// A rounded bar that is lit from above, drawn at the size shown.
Picture pill(Vec2 size, Color color);

/// The stadium at night from the stands opposite, 1280 x 720: floodlights, stands, crowd, boards and turf.
Picture stadiumView();

/// The eight-pointed star of the tiles, repeated over the whole screen in white lines.
Picture starTiles();

} // namespace chaman::art::svg
