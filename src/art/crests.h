#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"

#include <string_view>

namespace chaman::art {

/// A club's crest, our own design in the club's two colours: a shield, a disc or a pennant, with a device on it.
/// The team's id picks the shape and the device, so that a club keeps its crest from visit to visit.
Picture crestPicture(std::string_view team, Color main, Color second);

} // namespace chaman::art
