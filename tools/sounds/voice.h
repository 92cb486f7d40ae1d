#pragma once

#include "dsp.h"
#include "noise.h"

namespace chaman::sounds {

/// The first three formants of a vowel, in hertz.
struct Vowel {
    float f1, f2, f3;
};

namespace vowel {
inline constexpr Vowel a{800, 1200, 2500};
inline constexpr Vowel e{500, 1800, 2500};
inline constexpr Vowel i{300, 2300, 3000};
inline constexpr Vowel o{500, 900, 2400};
inline constexpr Vowel u{350, 800, 2300};
} // namespace vowel

/// What makes one throat unlike another.
struct Throat {
    float formantScale = 1; ///< Shorter throats, higher formants.
    float vibratoHz = 5;
    float vibratoCents = 20;
    float breath = 0.25F; ///< How much of the sound is breath rather than tone.
};

/// One sung or shouted vowel: its pitch glides from `pitch` to `endPitch`.
struct Syllable {
    double start;
    double length;
    Vowel vowel;
    float pitch;
    float endPitch = 0; ///< 0 keeps `pitch`.
    float gain = 1;
};

/// Adds one voice's syllable into `into`.
void sing(Samples& into, const Syllable& syllable, const Throat& throat, Noise& noise);

/// A crowd: every syllable is sung by many people, a little out of time and tune with one another.
struct Crowd {
    int people = 24;
    float spreadCents = 60;
    double lateness = 0.04;   ///< The most that a voice comes in late.
    float higherShare = 0.2F; ///< Those who sing an octave up.
};

Samples crowdSing(const std::vector<Syllable>& line, const Crowd& crowd, Noise& noise);

/// One person's clap, and a stand's worth of them.
Samples clap(Noise& noise);
Samples crowdClap(Noise& noise, int people, double spread);

} // namespace chaman::sounds
