#pragma once

#include "dsp.h"

#include <string>
#include <string_view>

namespace chaman::sounds {

/// One of the speech synthesiser's voices, with its own pitch (0 to 99) and words a minute.
struct Speaker {
    std::string_view voice;
    int pitch;
    int speed;
};

/// Speaks Persian text through espeak-ng, trimmed of silence, at the generator's rate.
/// Throws if espeak-ng is missing or fails.
Samples speak(std::string_view text, const Speaker& speaker);

} // namespace chaman::sounds
