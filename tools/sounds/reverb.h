#pragma once

#include "dsp.h"

namespace chaman::sounds {

/// A plain room of four combs and two all-passes. `size` stretches the room; `wet` is how much of it is heard.
Samples reverb(const Samples& dry, float size, float wet);
/// The same room for a loop: the loop is played into the room three times and the last pass kept, so the tail
/// of its end rings into its start and the seam stays closed.
Samples loopReverb(const Samples& loop, float size, float wet);

} // namespace chaman::sounds
