#pragma once

#include "dsp.h"

namespace chaman::sounds {

/// The highest sample, whatever its sign.
float peak(const Samples& samples);
/// Loudness as the ear takes it for short sounds: the RMS of the 50 ms windows that are within 10 dB of the
/// loudest one, so that a kick's silent tail does not make it seem quiet.
float loudness(const Samples& samples);
/// Brings `samples` to `targetDb` of loudness, and softly limits whatever would rise above `ceilingDb`.
/// Cuts a ringing tail where it has fallen 60 dB below the peak.
void trimTail(Samples& samples);
void level(Samples& samples, float targetDb, float ceilingDb);

} // namespace chaman::sounds
