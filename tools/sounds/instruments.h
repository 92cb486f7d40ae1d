#pragma once

#include "dsp.h"
#include "noise.h"

namespace chaman::sounds {

/// A struck or plucked string, made by a delay line that feeds back through a gentle low-pass.
struct String {
    float ringSeconds = 2.5F; ///< Until it has fallen by 60 dB.
    float brightness = 0.7F;  ///< Of the strike, from 0 (soft) to 1 (a bare hammer).
    int courses = 2;          ///< Strings struck together, a hair out of tune.
    float detuneCents = 3;
};

Samples pluck(float frequency, float velocity, double length, const String& string, Noise& noise);

/// The frame drum: the deep middle stroke, the sharp edge stroke, and the rattle of the rings inside the frame.
Samples drumLow(float pitch, float velocity, Noise& noise);
Samples drumEdge(float velocity, Noise& noise);
Samples rings(float velocity, Noise& noise);

} // namespace chaman::sounds
