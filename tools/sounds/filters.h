/*
 * Provides a small filter that is called once per sample and remembers the last two inputs and
 * outputs. Tuning works out the coefficients and calling applies them, so one object must see its
 * samples in order and serve a single stream.
 */
#pragma once

#include "dsp.h"

#include <algorithm>

namespace chaman::sounds {

/// A two-pole filter after the well-known cookbook formulas. Its frequency may be changed while it runs.
class Biquad {
public:
    enum class Kind { lowpass, highpass, bandpass };

    // The kind and q are stored first because tune() reads both; q must not be zero.
    Biquad(Kind kind, float frequency, float q) : kind_(kind), q_(q) { tune(frequency); }

    void tune(float frequency) {
        // The clamp keeps the frequency above zero and below half the sample rate: asking for
        // 30000 Hz gives 19845.
        const float w = twoPi * std::clamp(frequency, 10.0F, 0.45F * sampleRate) / sampleRate;
        const float alpha = std::sin(w) / (2 * q_);
        const float c = std::cos(w);
        float b0 = 0;
        float b1 = 0;
        float b2 = 0;
        switch (kind_) {
        case Kind::lowpass:
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
            break;
        case Kind::highpass:
            b0 = b2 = (1 + c) / 2;
            b1 = -(1 + c);
            break;
        case Kind::bandpass: // 0 dB at the centre
            b0 = alpha;
            b2 = -alpha;
            break;
        }
        // Dividing by a0 here spares each sample a division. The history is left alone, so a sweep
        // can retune at every sample without restarting the filter.
        const float a0 = 1 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }

    float operator()(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Kind kind_;
    float q_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline Biquad lowpass(float frequency, float q = 0.707F) {
    return {Biquad::Kind::lowpass, frequency, q};
}
inline Biquad highpass(float frequency, float q = 0.707F) {
    return {Biquad::Kind::highpass, frequency, q};
}
inline Biquad bandpass(float frequency, float q) {
    return {Biquad::Kind::bandpass, frequency, q};
}

/// Runs a whole buffer through a filter.
inline void filter(Samples& samples, Biquad filter) {
    // The filter was passed by value, so the caller's own keeps its history unchanged.
    for (float& sample : samples) {
        sample = filter(sample);
    }
}

} // namespace chaman::sounds
