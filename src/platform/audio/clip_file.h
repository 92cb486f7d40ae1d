#pragma once

#include "platform/audio/clip.h"

#include <filesystem>
#include <optional>

namespace chaman {

/// Where a clip's Ogg file lies.
std::filesystem::path clipPath(const Clip& clip);
/// The length of an Ogg Vorbis file in seconds, read from its pages without decoding it; none if it cannot be read.
std::optional<double> oggLength(const std::filesystem::path& path);

} // namespace chaman
