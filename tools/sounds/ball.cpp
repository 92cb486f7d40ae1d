#include "filters.h"
#include "reverb.h"
#include "sounds.h"

#include <array>

namespace chaman::sounds {

namespace {

/// How a blow on the ball sounds: a falling thump of the air inside, the slap of the skin, and a click.
struct Blow {
    float startHz;
    float endHz;
    float thumpSeconds;
    float slapHz;
    float slap;
    float click;
    double length = 0.35;
};

constexpr std::array kicks{
    //   start  end  thump   slap Hz  slap  click
    Blow{170, 65, 0.08F, 1100, 0.5F, 0.35F},
    Blow{200, 75, 0.06F, 1400, 0.6F, 0.5F},
    Blow{140, 55, 0.10F, 900, 0.45F, 0.25F},
};
constexpr Blow headBlow{230, 120, 0.05F, 700, 0.35F, 0.1F, 0.3};
constexpr Blow bounceBlow{110, 55, 0.07F, 500, 0.2F, 0.05F, 0.3};

Samples strike(const Blow& blow, Noise& noise) {
    Samples out = silence(blow.length);
    Biquad slap = bandpass(blow.slapHz, 1.2F);
    Biquad click = highpass(3000);
    float phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        const float sweep = std::exp(-t / (blow.thumpSeconds * 0.6F));
        phase += twoPi * (blow.endHz + (blow.startHz - blow.endHz) * sweep) / sampleRate;
        const float thump = std::sin(phase) * std::exp(-t / blow.thumpSeconds);
        const float skin = slap(noise.white()) * std::exp(-t / 0.015F);
        const float tick = click(noise.white()) * std::exp(-t / 0.003F);
        out[n] = thump + blow.slap * 2 * skin + blow.click * tick;
    }
    fadeOut(out, 0.03);
    return out;
}

} // namespace

Samples kick(int variant, Noise& noise) {
    return strike(kicks.at(static_cast<std::size_t>(variant)), noise);
}
Samples header(Noise& noise) {
    return strike(headBlow, noise);
}

Samples catchBall(Noise& noise) {
    // The ball smacks into two gloves and stops there: a short, dull blow and the slap of the palms, with no ring.
    constexpr Blow gloves{150, 80, 0.035F, 1600, 0.8F, 0.05F, 0.25};
    Samples out = strike(gloves, noise);
    Biquad palms = bandpass(900, 0.9F);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        // The second glove closes a moment after the first.
        const float later = std::max(0.0F, t - 0.012F);
        out[n] += 0.6F * palms(noise.white()) * (t > 0.012F ? std::exp(-later / 0.02F) : 0.0F);
    }
    return out;
}

Samples bounce(Noise& noise) {
    Samples out = strike(bounceBlow, noise);
    // The grass brushes the ball as it lands.
    Biquad grass = bandpass(2500, 0.8F);
    for (std::size_t n = 0; n < out.size(); ++n) {
        out[n] += 0.15F * grass(noise.white()) * std::exp(-static_cast<float>(seconds(n)) / 0.04F);
    }
    return out;
}

Samples post(Noise& noise) {
    // The modes of a free metal tube, each with a twin a hair away so that the ring shimmers.
    struct Mode {
        float ratio, gain, ringSeconds;
    };
    constexpr std::array modes{Mode{1, 1, 1.1F}, Mode{2.756F, 0.7F, 0.8F}, Mode{5.404F, 0.45F, 0.5F},
                               Mode{8.933F, 0.3F, 0.3F}, Mode{13.34F, 0.2F, 0.18F}};
    constexpr float base = 410;
    Samples out = silence(1.6);
    for (const Mode& mode : modes) {
        const float f = base * mode.ratio;
        const float twin = f + noise.between(1, 3);
        const float start = noise.uniform() * twoPi;
        for (std::size_t n = 0; n < out.size(); ++n) {
            const float t = static_cast<float>(seconds(n));
            const float ring = std::sin(twoPi * f * t + start) + 0.5F * std::sin(twoPi * twin * t);
            out[n] += mode.gain * ring * std::exp(-t / (mode.ringSeconds / 6.9F));
        }
    }
    mix(out, strike(kicks[1], noise), 0, 0.8F);
    fadeOut(out, 0.1);
    return reverb(out, 1.2F, 0.15F);
}

Samples net(Noise& noise) {
    Samples out = silence(0.8);
    Biquad swish = bandpass(2000, 1.5F);
    float rustle = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        // The mesh stretches as the ball sinks in: the swish climbs, then the cords shiver.
        swish.tune(2000 + 3500 * std::min(1.0F, t / 0.25F));
        rustle = 0.995F * rustle + 0.005F * std::abs(noise.white()) * 8;
        const float shape = std::min(1.0F, t / 0.03F) * std::exp(-t / 0.22F);
        out[n] = swish(noise.white()) * shape * (0.5F + rustle);
    }
    mix(out, strike(bounceBlow, noise), 0, 0.4F);
    fadeOut(out, 0.1);
    return out;
}

} // namespace chaman::sounds
