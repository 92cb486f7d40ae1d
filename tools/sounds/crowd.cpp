/*
 * Synthesises the crowd, from a looping murmur to single reactions such as a cheer or a groan. Dry
 * layers of voices and filtered noise are built first, claps and whistles are mixed over them, and
 * reverb comes after that. Reactions are faded before the reverb, while the murmur is closed into
 * a loop after it. The random choices draw on the caller's noise source, so adding or reordering a
 * draw changes the sounds made after it.
 */
#include "filters.h"
#include "loops.h"
#include "reverb.h"
#include "sounds.h"
#include "voice.h"

#include <array>

namespace chaman::sounds {

namespace {

constexpr double bedLength = 9;
constexpr double loopCrossfade = 1;
constexpr int talkers = 40;
constexpr float stadiumSize = 2;
constexpr std::array vowels{vowel::a, vowel::e, vowel::i, vowel::o, vowel::u};

/// The breath of tens of thousands: noise in the band of voices, swelling and ebbing slowly.
Samples roarTake(double length, Noise& noise) {
    Samples out = silence(length);
    Biquad low = highpass(150);
    Biquad high = lowpass(1100);
    std::array<float, 3> swellHz{};
    std::array<float, 3> swellPhase{};
    for (std::size_t i = 0; i < swellHz.size(); ++i) {
        swellHz[i] = noise.between(0.07F, 0.3F);
        swellPhase[i] = noise.uniform() * twoPi;
    }
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        // Three slow sines of 0.12 each move the level around 1, so it stays between 0.64 and 1.36
        // and never reaches silence. Their random rates give periods of roughly 3 to 14 seconds.
        float swell = 1;
        for (std::size_t i = 0; i < swellHz.size(); ++i) {
            swell += 0.12F * std::sin(twoPi * swellHz[i] * t + swellPhase[i]);
        }
        out[n] = swell * high(low(noise.white()));
    }
    return out;
}

/// Many people talking at once, none of them clearly.
Samples babble(double length, Noise& noise) {
    Samples out = silence(length);
    for (int talker = 0; talker < talkers; ++talker) {
        const Throat throat{.formantScale = noise.between(0.9F, 1.2F), .vibratoCents = 5, .breath = 0.35F};
        // About three talkers in ten get a high voice, the others a low one. The base pitch is
        // kept for the whole take, and each syllable strays around it.
        const float voice = noise.uniform() < 0.3F ? noise.between(190, 280) : noise.between(100, 170);
        const float gain = noise.between(0.3F, 1);
        // Starts are scattered over the first half second so that the talkers don't all begin
        // together.
        double at = noise.uniform() * 0.5;
        // Only the start of a syllable is tested, so the last one may be asked to run up to 0.22 s
        // past the length.
        while (at < length) {
            const double syllable = noise.between(0.08F, 0.22F);
            const float pitch = voice * noise.between(0.85F, 1.2F);
            sing(out,
                 {at, syllable, vowels[static_cast<std::size_t>(noise.below(vowels.size()))], pitch,
                  pitch * noise.between(0.85F, 1.1F), gain},
                 throat, noise);
            // Most gaps are a few hundredths of a second, as between syllables. About one in seven
            // is a longer pause, as between sentences.
            at += syllable + (noise.uniform() < 0.15F ? noise.between(0.3F, 1.2F) : noise.between(0.01F, 0.08F));
        }
    }
    filter(out, lowpass(2200)); // they are far away
    return out;
}

/// A few people whom the stand cannot drown: a shout, a whistle through fingers.
void standOuts(Samples& take, double length, int shouts, Noise& noise) {
    for (int i = 0; i < shouts; ++i) {
        // The length must be over a second, or the start could turn negative. The second held back
        // leaves room for the longest shout, 0.45 s.
        const double at = noise.uniform() * (length - 1);
        const float pitch = noise.between(220, 330);
        sing(
            take,
            {at, noise.between(0.2F, 0.45F), noise.uniform() < 0.5F ? vowel::e : vowel::o, pitch, pitch * 0.85F, 0.05F},
            {.breath = 0.3F}, noise);
    }
}

void fingerWhistle(Samples& into, double at, Noise& noise) {
    const double length = noise.between(0.4F, 0.7F);
    Samples blow = silence(length);
    const float from = noise.between(1800, 2300);
    const float to = from * noise.between(1.15F, 1.35F);
    float phase = 0;
    for (std::size_t n = 0; n < blow.size(); ++n) {
        const float along = static_cast<float>(seconds(n) / length);
        // The phase is summed step by step, so the changing pitch causes no jumps in the wave. The
        // square root makes the pitch climb fastest at first: from 2000 to 2500 Hz, it is already
        // at 2250 a quarter of the way along.
        phase += twoPi * (from + (to - from) * std::sqrt(along)) / sampleRate;
        // The half sine is zero at both ends, so the whistle starts and stops without a click.
        blow[n] = std::sin(phase) * std::sin(pi * along);
    }
    mix(into, blow, at, 0.05F);
}

Samples swellOf(const std::vector<Syllable>& line, double length, float roar, Noise& noise) {
    Samples out = crowdSing(line, {.people = 40, .spreadCents = 80, .lateness = 0.25, .higherShare = 0.25F}, noise);
    Samples breath = roarTake(length, noise);
    for (std::size_t n = 0; n < breath.size(); ++n) {
        const double t = seconds(n);
        const double rise = std::min(1.0, t / 0.3);
        // The breath holds for the first 40% of the length, then falls to zero, squared to sink
        // quickly at first. With a length of 4, fall is 1 until 1.6 s and 0.5 at 2.8 s, which
        // leaves a quarter of the level.
        const double fall = std::clamp((length - t) / (length * 0.6), 0.0, 1.0);
        breath[n] *= static_cast<float>(roar * rise * fall * fall);
    }
    mix(out, breath, 0);
    return out;
}

} // namespace

Samples roarLoop(double length, Noise& noise) {
    // The take is longer than the loop by the crossfade, giving closeLoop spare sound to blend
    // across the seam.
    return closeLoop(roarTake(length + loopCrossfade, noise), length, loopCrossfade);
}

Samples crowdBed(Noise& noise) {
    // This comes to 10.5 s: the loop, its crossfade and half a second over.
    const double take = bedLength + loopCrossfade + 0.5;
    Samples out = babble(take, noise);
    mix(out, roarTake(take, noise), 0, 0.02F);
    standOuts(out, take, 6, noise);
    for (int i = 0; i < 8; ++i) {
        mix(out, clap(noise), noise.uniform() * (take - 1), 0.02F);
    }
    // Reverb goes on before the loop is closed, so the echoes are part of what is blended at the
    // seam.
    return closeLoop(reverb(out, stadiumSize, 0.5F), bedLength, loopCrossfade);
}

Samples cheer(Noise& noise) {
    constexpr double length = 4;
    // The second syllable enters 0.2 s before the first ends and at the pitch the first has
    // reached, 330 Hz, so the shout passes from one vowel to the other without a gap.
    Samples out = swellOf({{0, 1.6, vowel::e, 300, 330}, {1.4, 2.4, vowel::a, 330, 260}}, length, 0.07F, noise);
    for (int i = 0; i < 40; ++i) {
        mix(out, clap(noise), noise.between(0.5F, 3.2F), 0.15F);
    }
    fingerWhistle(out, 0.6, noise);
    fingerWhistle(out, 1.5, noise);
    fadeOut(out, 0.5);
    return reverb(out, stadiumSize, 0.45F);
}

Samples groan(Noise& noise) {
    constexpr double length = 2.6;
    Samples out = swellOf({{0, 1.9, vowel::o, 230, 150}}, length, 0.06F, noise);
    fadeOut(out, 0.4);
    return reverb(out, stadiumSize, 0.45F);
}

Samples applause(Noise& noise) {
    // The stand claps the sides off, neither glad nor sorry: claps in their hundreds over an even murmur, no voice
    // rising or falling in it.
    constexpr double length = 4;
    Samples out = babble(length, noise);
    for (std::size_t n = 0; n < out.size(); ++n) {
        out[n] *= 0.35F;
    }
    for (int i = 0; i < 160; ++i) {
        const double at = noise.between(0.05F, 3.3F);
        // Later claps are quieter, so the applause is already dying down before the final fade.
        mix(out, clap(noise), at, at < 2.5 ? 0.12F : 0.07F);
    }
    fadeOut(out, 0.8);
    return reverb(out, stadiumSize, 0.45F);
}

Samples ooh(Noise& noise) {
    constexpr double length = 2.2;
    // The vowel stays the same while the pitch rises to 270 Hz and falls again, with a short
    // overlap hiding the join.
    Samples out = swellOf({{0, 0.8, vowel::u, 190, 270}, {0.72, 1.1, vowel::u, 270, 210}}, length, 0.05F, noise);
    fadeOut(out, 0.4);
    return reverb(out, stadiumSize, 0.45F);
}

} // namespace chaman::sounds
