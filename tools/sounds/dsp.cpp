/*
 * Lays sample buffers over one another and shapes their level, changing the buffers in place.
 * Times come in as seconds and are turned into sample counts before use.
 */
#include "dsp.h"

#include <algorithm>

namespace chaman::sounds {

void mix(Samples& into, const Samples& what, double at, float gain) {
    // A negative time is raised to zero, so the sound is moved to the start and loses nothing.
    const auto start = static_cast<std::size_t>(std::max(0, frames(at)));
    if (into.size() < start + what.size()) {
        into.resize(start + what.size());
    }
    for (std::size_t i = 0; i < what.size(); ++i) {
        into[start + i] += what[i] * gain;
    }
}

void mixWrapped(Samples& loop, const Samples& what, double at, float gain) {
    if (loop.empty()) {
        return;
    }
    const auto length = static_cast<long>(loop.size());
    // The remainder of a negative number is negative in C++, hence the second step: in a loop of
    // 100 samples, -30 becomes 70.
    const long start = ((frames(at) % length) + length) % length;
    for (std::size_t i = 0; i < what.size(); ++i) {
        loop[static_cast<std::size_t>((start + static_cast<long>(i)) % length)] += what[i] * gain;
    }
}

void scale(Samples& samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void fadeOut(Samples& samples, double length) {
    const auto count = std::min(samples.size(), static_cast<std::size_t>(frames(length)));
    // A fade longer than the buffer covers all of it. With a count of 4, the last sample becomes 0
    // and those before it get 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void fadeIn(Samples& samples, double length) {
    const auto count = std::min(samples.size(), static_cast<std::size_t>(frames(length)));
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

Samples silence(double length) {
    return Samples(static_cast<std::size_t>(frames(length)), 0.0F);
}

} // namespace chaman::sounds
