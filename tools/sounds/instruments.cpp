#include "instruments.h"

#include "filters.h"

#include <algorithm>
#include <array>

namespace chaman::sounds {

namespace {

constexpr float strikeLowHz = 1200;
constexpr float strikeSpanHz = 5000;

/// One string of the course, after the classic plucked-string loop with an all-pass to tune it to a fraction of a
/// sample: quarter tones must be quarter tones at the top of the range too.
void addString(Samples& out, float frequency, float velocity, const String& string, Noise& noise) {
    const float delay = static_cast<float>(sampleRate) / frequency - 0.5F; // the averaging filter adds half a sample
    const int whole = std::max(2, static_cast<int>(std::floor(delay - 0.1F)));
    const float part = delay - static_cast<float>(whole);
    const float tuning = (1 - part) / (1 + part);
    const float feedback = std::pow(10.0F, -3.0F / (string.ringSeconds * frequency));

    Samples line(static_cast<std::size_t>(whole), 0.0F);
    // The strike: one period of noise, duller the softer it is.
    const float smooth = std::exp(-twoPi * (strikeLowHz + strikeSpanHz * string.brightness * velocity) / sampleRate);
    float first = 0;
    float second = 0;
    for (float& sample : line) {
        first = smooth * first + (1 - smooth) * noise.white();
        second = smooth * second + (1 - smooth) * first;
        sample = 2 * second * velocity;
    }
    std::size_t at = 0;
    float previous = 0;
    float allpassIn = 0;
    float allpassOut = 0;
    for (float& sample : out) {
        const float delayed = line[at];
        const float averaged = 0.5F * (delayed + previous);
        previous = delayed;
        allpassOut = tuning * averaged + allpassIn - tuning * allpassOut;
        allpassIn = averaged;
        line[at] = feedback * allpassOut;
        at = (at + 1) % line.size();
        sample += delayed;
    }
}

} // namespace

Samples pluck(float frequency, float velocity, double length, const String& string, Noise& noise) {
    Samples out = silence(length);
    for (int course = 0; course < string.courses; ++course) {
        const float spread = string.courses > 1 ? static_cast<float>(course) / (string.courses - 1) - 0.5F : 0;
        addString(out, frequency * cents(2 * spread * string.detuneCents), velocity / string.courses, string, noise);
    }
    // The hammer's knock, heard before the string has settled.
    Biquad knock = bandpass(3000, 1.5F);
    for (std::size_t n = 0; n < std::min<std::size_t>(out.size(), frames(0.006)); ++n) {
        out[n] += 0.3F * velocity * string.brightness * knock(noise.white());
    }
    fadeOut(out, 0.05);
    return out;
}

Samples drumLow(float pitch, float velocity, Noise& noise) {
    Samples out = silence(0.45);
    Biquad thump = lowpass(300);
    float phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        phase += twoPi * pitch * (1 + 0.5F * std::exp(-t / 0.025F)) / sampleRate;
        out[n] =
            velocity * (std::sin(phase) * std::exp(-t / 0.16F) + 0.6F * thump(noise.white()) * std::exp(-t / 0.015F));
    }
    fadeOut(out, 0.02);
    return out;
}

Samples drumEdge(float velocity, Noise& noise) {
    Samples out = silence(0.18);
    Biquad skin = bandpass(noise.between(2200, 2800), 2);
    Biquad frame = bandpass(640, 8);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        const float strike = noise.white() * std::exp(-t / 0.012F);
        out[n] = velocity * (1.4F * skin(strike) + 0.8F * frame(strike));
    }
    return out;
}

Samples rings(float velocity, Noise& noise) {
    Samples out = silence(0.3);
    Biquad metal = bandpass(7000, 1.5F);
    // The rings do not all strike at once: a few quick taps make their rattle.
    const std::array taps{0.0F, noise.between(0.01F, 0.02F), noise.between(0.03F, 0.05F), noise.between(0.06F, 0.09F)};
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(seconds(n));
        float shape = 0;
        float weight = 1;
        for (const float tap : taps) {
            shape += t >= tap ? weight * std::exp(-(t - tap) / 0.035F) : 0.0F;
            weight *= 0.6F;
        }
        out[n] = velocity * metal(noise.white()) * shape;
    }
    return out;
}

} // namespace chaman::sounds
