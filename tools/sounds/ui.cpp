/*
 * Builds short interface sounds from two tone makers, a struck ring and a buzz, whose buffers the
 * public functions layer with mix at offsets in seconds. The click, the purchase sound and the
 * whoosh draw from the caller's noise source, so they depend on what was drawn before. The rest
 * ignore it and come out the same on every call.
 */
#include "filters.h"
#include "sounds.h"

#include <array>

namespace chaman::sounds {

namespace {

/// A bright tone with a few harmonics, struck and left to ring for `ringSeconds`.
Samples chime(float frequency, double length, float ringSeconds, std::array<float, 3> harmonics) {
    Samples out = silence(length);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        float tone = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            tone += harmonics[h] * std::sin(twoPi * frequency * static_cast<float>(h + 1) * t);
        }
        // The ramp climbs from zero over 3 ms so the strike starts without a jump; after
        // `ringSeconds` the decay leaves about 37% of the level.
        out[n] = tone * std::min(1.0F, t / 0.003F) * std::exp(-t / ringSeconds);
    }
    fadeOut(out, 0.02);
    return out;
}

/// A square-ish buzz, for what the player may not do.
Samples buzz(float frequency, double length) {
    Samples out = silence(length);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        float tone = 0;
        // Odd harmonics at 1/h build towards a square wave; stopping at the ninth puts the top
        // partial of a 220 Hz buzz at 1980 Hz.
        for (int h = 1; h <= 9; h += 2) {
            tone += std::sin(twoPi * frequency * static_cast<float>(h) * t) / static_cast<float>(h);
        }
        out[n] = tone;
    }
    filter(out, lowpass(1800));
    fadeIn(out, 0.005);
    fadeOut(out, 0.03);
    return out;
}

constexpr std::array bell{1.0F, 0.3F, 0.1F};
constexpr std::array pure{1.0F, 0.15F, 0.0F};

} // namespace

Samples click(Noise& noise) {
    Samples out = chime(1700, 0.04, 0.006F, {1, 0.4F, 0});
    Biquad tick = bandpass(4000, 1);
    for (std::size_t n = 0; n < out.size(); ++n) {
        out[n] += 0.4F * tick(noise.white()) * std::exp(-static_cast<float>(seconds(n)) / 0.002F);
    }
    return out;
}

Samples coin(Noise&) {
    Samples out;
    mix(out, chime(987.8F, 0.1, 0.08F, bell), 0);      // B5
    mix(out, chime(1318.5F, 0.45, 0.15F, bell), 0.08); // E6
    return out;
}

Samples buy(Noise& noise) {
    constexpr std::array notes{1046.5F, 1318.5F, 1568.0F, 2093.0F}; // C6 E6 G6 C7
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Notes start 60 ms apart but last 0.5 s, so they ring over one another; the last runs
        // from 0.18 to 0.68 s.
        mix(out, chime(notes[i], 0.5, 0.12F, bell), 0.06 * static_cast<double>(i), 0.8F);
    }
    // A sparkle of tiny bells over the top.
    for (int i = 0; i < 6; ++i) {
        mix(out, chime(noise.between(3000, 5000), 0.15, 0.04F, pure), 0.2 + 0.05 * i, 0.25F);
    }
    return out;
}

Samples error(Noise&) {
    Samples out;
    mix(out, buzz(220, 0.12), 0);
    mix(out, buzz(174.6F, 0.18), 0.15);
    return out;
}

Samples whoosh(Noise& noise) {
    constexpr double length = 0.4;
    Samples out = silence(length);
    Biquad air = bandpass(500, 2);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float along = static_cast<float>(seconds(n) / length);
        // Up and down, as a panel flies past.
        air.tune(400 + 2600 * std::sin(pi * along));
        out[n] = air(noise.white()) * std::pow(std::sin(pi * along), 2.0F);
    }
    return out;
}

Samples countdown(Noise&) {
    // A 10 s ring only falls to about 98% in 0.18 s, so the fades alone shape the beep.
    Samples out = chime(880, 0.18, 10, pure);
    fadeIn(out, 0.005);
    fadeOut(out, 0.04);
    return out;
}

Samples go(Noise&) {
    Samples out = chime(1760, 0.55, 0.35F, pure);
    mix(out, chime(1318.5F, 0.55, 0.35F, pure), 0, 0.6F);
    fadeIn(out, 0.005);
    return out;
}

} // namespace chaman::sounds
