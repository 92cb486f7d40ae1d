#pragma once

#include "dsp.h"

namespace chaman::sounds {

/// Makes a loop of `length` seconds from a longer take: what lies past the end fades, with equal power, into the
/// start, so the last sample runs on into the first. The take must be at least `length + crossfade` long.
Samples closeLoop(const Samples& take, double length, double crossfade);

/// How far the step from the last sample to the first stands out from the loop's ordinary steps: the jump over
/// the RMS of the steps from one sample to the next near the seam. Below about 4 nobody hears a seam.
float seamJump(const Samples& loop);

} // namespace chaman::sounds
