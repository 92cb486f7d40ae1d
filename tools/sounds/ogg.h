#pragma once

#include "dsp.h"

#include <filesystem>

namespace chaman::sounds {

/// Writes mono Ogg Vorbis at the generator's rate. Quality is Vorbis's own scale, from -0.1 to 1.
void writeOgg(const std::filesystem::path& path, const Samples& samples, float quality);
/// Decodes a mono Ogg Vorbis file, to check what the game will hear.
Samples readOgg(const std::filesystem::path& path);

} // namespace chaman::sounds
