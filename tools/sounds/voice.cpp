/*
 * Synthesises crowds of singers and clappers, one person at a time. For singing, each person gets
 * a random throat, tuning and loudness, then every syllable is added into one shared buffer: a
 * sawtooth blended with breath noise passes through three parallel formant filters under an
 * envelope. Claps are made separately and mixed at scattered starts. All randomness comes from the
 * caller's noise source, so adding or reordering draws changes everything after them.
 */
#include "voice.h"

#include "filters.h"

#include <algorithm>
#include <array>

namespace chaman::sounds {

namespace {

constexpr double attack = 0.04;
constexpr double release = 0.08;
constexpr double clapLength = 0.09;

/// A band-limited sawtooth step, so that high voices do not alias.
float blep(float phase, float step) {
    // The correction covers one sample either side of the wrap. At phase 0 it returns -1, which
    // cancels the raw sawtooth's -1, and just before 1 it nears +1, so both sides of the jump meet
    // at 0.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float envelope(double t, double length) {
    const double rise = std::min(1.0, t / attack);
    const double fall = std::clamp((length - t) / release, 0.0, 1.0);
    // Multiplying lets short syllables keep both slopes without reaching full level: one of 0.05 s
    // peaks at 0.625 * 0.3125, about 0.2.
    return static_cast<float>(rise * fall);
}

} // namespace

void sing(Samples& into, const Syllable& syllable, const Throat& throat, Noise& noise) {
    const int count = frames(syllable.length);
    const int start = frames(syllable.start);
    // A syllable that starts before zero is dropped whole, not clipped.
    if (count <= 0 || start < 0) {
        return;
    }
    if (into.size() < static_cast<std::size_t>(start + count)) {
        into.resize(static_cast<std::size_t>(start + count));
    }
    const float endPitch = syllable.endPitch > 0 ? syllable.endPitch : syllable.pitch;
    const Vowel& v = syllable.vowel;
    const float s = throat.formantScale;
    Biquad f1 = bandpass(v.f1 * s, 6);
    Biquad f2 = bandpass(v.f2 * s, 9);
    Biquad f3 = bandpass(v.f3 * s, 12);
    float phase = noise.uniform();
    float vibratoPhase = noise.uniform() * twoPi;
    for (int n = 0; n < count; ++n) {
        const double t = seconds(static_cast<std::size_t>(n));
        const float along = static_cast<float>(t / syllable.length);
        // The glide is geometric, covering equal musical intervals in equal times: from 200 to 400
        // Hz it passes 283 at halfway. Both pitches must be above zero.
        const float glide = syllable.pitch * std::pow(endPitch / syllable.pitch, along);
        vibratoPhase += twoPi * throat.vibratoHz / sampleRate;
        const float pitch = glide * cents(throat.vibratoCents * std::sin(vibratoPhase));
        const float step = pitch / sampleRate;
        phase += step;
        if (phase >= 1) {
            phase -= 1;
        }
        const float tone = 2 * phase - 1 - blep(phase, step);
        const float source = (1 - throat.breath) * tone + throat.breath * noise.white();
        const float formed = f1(source) + 0.6F * f2(source) + 0.25F * f3(source);
        into[static_cast<std::size_t>(start + n)] += syllable.gain * envelope(t, syllable.length) * formed;
    }
}

Samples crowdSing(const std::vector<Syllable>& line, const Crowd& crowd, Noise& noise) {
    Samples out;
    for (int person = 0; person < crowd.people; ++person) {
        const float tune = cents(noise.gaussian() * crowd.spreadCents) * (noise.uniform() < crowd.higherShare ? 2 : 1);
        const Throat throat{.formantScale = noise.between(0.9F, 1.15F),
                            .vibratoHz = noise.between(4, 6.5F),
                            .vibratoCents = noise.between(10, 35),
                            .breath = noise.between(0.2F, 0.45F)};
        // Dividing by the head count stops a bigger crowd from simply being louder; with 24 people
        // each voice gets about 0.02 to 0.04.
        const float gain = noise.between(0.5F, 1) / static_cast<float>(crowd.people);
        for (Syllable syllable : line) {
            const double late = noise.uniform() * crowd.lateness;
            syllable.start += late;
            // Lateness is taken off the length, so voices start apart but end within 20 ms of the
            // written end, unless the 0.05 s floor applies.
            syllable.length = std::max(0.05, syllable.length - late + noise.between(-0.02F, 0.02F));
            syllable.pitch *= tune;
            syllable.endPitch *= tune;
            syllable.gain *= gain;
            sing(out, syllable, throat, noise);
        }
    }
    return out;
}

Samples clap(Noise& noise) {
    Samples out = silence(clapLength);
    Biquad body = bandpass(noise.between(900, 1700), 1.3F);
    // Two palms meet in a few quick slaps before the ring of the hollow between them.
    const std::array<double, 3> slaps{0.0, noise.between(0.003F, 0.006F), noise.between(0.007F, 0.011F)};
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = seconds(n);
        float shape = 0;
        for (const double slap : slaps) {
            shape += t >= slap ? static_cast<float>(std::exp(-(t - slap) / 0.0015)) : 0.0F;
        }
        shape += t >= slaps.back() ? 0.5F * static_cast<float>(std::exp(-(t - slaps.back()) / 0.012)) : 0.0F;
        // The noise is shaped before the filter, so the filter's own ringing carries on past each
        // slap.
        out[n] = body(noise.white() * shape);
    }
    return out;
}

Samples crowdClap(Noise& noise, int people, double spread) {
    Samples out;
    for (int person = 0; person < people; ++person) {
        // Taking the absolute value keeps every start at zero or later, with claps thickest at the
        // beginning and stragglers thinning out.
        mix(out, clap(noise), std::abs(noise.gaussian()) * spread / 2, noise.between(0.5F, 1));
    }
    return out;
}

} // namespace chaman::sounds
