#pragma once

#include "dsp.h"
#include "noise.h"

#include <functional>
#include <string>
#include <vector>

namespace chaman::sounds {

/// Sounds of one family are brought to one loudness, so that the game can mix them by volume alone.
struct Family {
    float loudnessDb;    ///< The RMS of the loud part, in dB below full scale.
    float vorbisQuality; ///< Tunes get a little more than noises.
};

namespace family {
inline constexpr Family whistle{-16, 0.2F};
inline constexpr Family ball{-16, 0.2F};
inline constexpr Family crowd{-18, 0.2F};
inline constexpr Family ui{-18, 0.2F};
inline constexpr Family music{-18, 0.3F};
inline constexpr Family commentary{-16, 0.2F};
/// Under the crowd, which is -18.
inline constexpr Family weather{-24, 0.2F};
} // namespace family

struct Entry {
    std::string name; ///< The clip's name: assets/sounds/<name>.ogg.
    Family family;
    bool loop;
    std::function<Samples(Noise&)> make;
};

std::vector<Entry> catalogue();

} // namespace chaman::sounds
