#include "filters.h"
#include "loops.h"
#include "reverb.h"
#include "sounds.h"

#include <algorithm>
#include <array>

namespace chaman::sounds {

namespace {

constexpr double rainLength = 8;
constexpr double rainCrossfade = 1;

/// One drop on a roof or a seat: a short tick of bright noise, each a little different.
Samples drop(Noise& noise) {
    const double length = noise.between(0.008F, 0.02F);
    Samples out = silence(length);
    Biquad band = bandpass(noise.between(2500, 6000), 2.5F);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float along = static_cast<float>(seconds(n) / length);
        out[n] = band(noise.white()) * std::exp(-6 * along);
    }
    return out;
}

/// Rain over the ground: a wash of noise, soft below and hissing above, under drops that fall `drops` to the second.
Samples rainTake(double length, int drops, float wash, Noise& noise) {
    Samples out = silence(length);
    Biquad low = highpass(400);
    Biquad high = lowpass(7000);
    float gust = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        // The wash swells a little, as the wind carries the rain.
        gust += (noise.white() * 0.002F - gust * 0.00005F);
        out[n] = wash * (1 + std::clamp(gust, -0.3F, 0.3F)) * high(low(noise.white()));
    }
    const int count = static_cast<int>(length * drops);
    for (int i = 0; i < count; ++i) {
        mix(out, drop(noise), noise.uniform() * (length - 0.05), noise.between(0.1F, 0.5F));
    }
    return out;
}

/// Wind over a snowed-in ground: a low hush with no drops in it, swelling and falling away slowly.
Samples snowTake(double length, Noise& noise) {
    Samples out = silence(length);
    Biquad low = highpass(120);
    Biquad high = lowpass(900);
    Biquad higher = lowpass(1400);
    float gust = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        gust += (noise.white() * 0.0015F - gust * 0.00003F);
        const float swell = 0.7F + 0.3F * std::sin(twoPi * 0.13F * t) + std::clamp(gust, -0.25F, 0.25F);
        out[n] = 0.3F * swell * higher(high(low(noise.white())));
    }
    return out;
}

} // namespace

Samples snow(Noise& noise) {
    return closeLoop(snowTake(rainLength + rainCrossfade, noise), rainLength, rainCrossfade);
}

Samples rain(Noise& noise) {
    return closeLoop(rainTake(rainLength + rainCrossfade, 60, 0.25F, noise), rainLength, rainCrossfade);
}

Samples heavyRain(Noise& noise) {
    return closeLoop(rainTake(rainLength + rainCrossfade, 160, 0.45F, noise), rainLength, rainCrossfade);
}

Samples thunder(Noise& noise) {
    constexpr double length = 4.5;
    Samples out = silence(length);
    // A crack that opens into a low rumble rolling away over the roofs.
    Biquad crackBand = lowpass(2400);
    Biquad rumbleLow = lowpass(160);
    Biquad rumbleLower = lowpass(90);
    std::array<float, 3> rollHz{noise.between(2, 4), noise.between(5, 8), noise.between(0.6F, 1.2F)};
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        const float crack = t < 0.25F ? crackBand(noise.white()) * std::exp(-14 * t) : crackBand(0);
        float roll = 1;
        for (std::size_t i = 0; i < rollHz.size(); ++i) {
            roll += 0.35F * std::sin(twoPi * rollHz[i] * t + static_cast<float>(i));
        }
        const float rise = std::min(1.0F, t / 0.15F);
        const float fall = std::exp(-0.9F * t);
        const float rumble = rumbleLower(rumbleLow(noise.white())) * 6 * rise * fall * std::max(roll, 0.2F);
        out[n] = 0.5F * crack + rumble;
    }
    fadeOut(out, 0.8);
    return reverb(out, 3, 0.35F);
}

} // namespace chaman::sounds
