/*
 * Makes the whistle signals from lists of blast lengths. Each blast is synthesised on its own with
 * a slightly different pitch and rattle, the blasts are laid end to end with gaps, and reverb goes
 * over the whole so that one blast's tail can run into the next.
 */
#include "filters.h"
#include "reverb.h"
#include "sounds.h"

#include <array>

namespace chaman::sounds {

namespace {

constexpr float whistlePitch = 2900;
constexpr double gap = 0.12;

/// One blast. The pea inside rattles round the chamber, breaking the tone up many times a second.
Samples blast(double length, float pitch, Noise& noise) {
    Samples out = silence(length);
    Biquad breath = bandpass(pitch, 3);
    float phase = 0;
    float trill = 0;
    float trillRate = noise.between(28, 36);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        const float rise =
            std::min(1.0F, t / 0.015F) * std::clamp((static_cast<float>(length) - t) / 0.04F, 0.0F, 1.0F);
        trillRate = std::clamp(trillRate + noise.white() * 0.3F, 24.0F, 40.0F);
        // Phase is summed step by step because the rate wanders; multiplying the current rate by t
        // would make the tone jump.
        trill += twoPi * trillRate / sampleRate;
        const float rattle = std::sin(trill);
        // The pitch settles from below as the breath builds.
        const float f = pitch * (1 - 0.05F * std::exp(-t / 0.03F)) * (1 + 0.018F * rattle);
        phase += twoPi * f / sampleRate;
        const float tone = std::sin(phase) + 0.15F * std::sin(2 * phase) + 0.05F * std::sin(3 * phase);
        out[n] = rise * ((0.75F + 0.25F * rattle) * tone + 0.2F * breath(noise.white()));
    }
    return out;
}

Samples blasts(std::initializer_list<double> lengths, Noise& noise) {
    Samples out;
    double at = 0.02;
    for (const double length : lengths) {
        mix(out, blast(length, whistlePitch * noise.between(0.99F, 1.01F), noise), at);
        // Lengths 0.3, 0.3 and 1.0 start at 0.02, 0.44 and 0.86 s.
        at += length + gap;
    }
    return reverb(out, 1.3F, 0.12F);
}

} // namespace

Samples whistleStart(Noise& noise) {
    return blasts({0.6}, noise);
}
Samples whistleGoal(Noise& noise) {
    return blasts({0.18, 0.9}, noise);
}
Samples whistleEnd(Noise& noise) {
    return blasts({0.3, 0.3, 1.0}, noise);
}

} // namespace chaman::sounds
