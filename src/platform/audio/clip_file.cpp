/*
 * Maps clip names to asset paths and reads a sound's length through vorbisfile.
 */
#include "platform/audio/clip_file.h"

#include "platform/host/assets.h"

#include <vorbis/vorbisfile.h>

namespace chaman {

std::filesystem::path clipPath(const Clip& clip) {
    return assetPath("sounds/" + clip.name + ".ogg");
}

std::optional<double> oggLength(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    const double length = ov_time_total(&file, -1);
    // Closes the file that ov_fopen() opened, so it comes before either return.
    ov_clear(&file);
    if (length < 0) {
        return std::nullopt;
    }
    return length;
}

} // namespace chaman
