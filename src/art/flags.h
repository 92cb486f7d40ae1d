#pragma once

#include "platform/graphics/picture.h"

#include <string_view>

namespace chaman::art {

/// A nation's flag, 4 by 3. Most come from the flag package that the build copies into the assets; the few
/// that it lacks or that its pictures cannot show here are drawn in code. No picture for a team without a flag.
Picture flagPicture(std::string_view nation);

} // namespace chaman::art
