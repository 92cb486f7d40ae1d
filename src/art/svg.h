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

/// The whole screen that every menu stands on, 1280 x 720: the stadium at night from the stands opposite
/// (floodlights, stands, crowd, boards and turf) under a deep blue veil, and over it the eight-pointed star of the
/// tiles in faint white lines. One picture, so that a page pays for one layer under it, not three.
Picture backdrop();

} // namespace chaman::art::svg
