/*
 * Measures a clip's loudness and brings it to a wanted level. `level` takes its gain from
 * `loudness` and then bends the peaks under a ceiling, while `trimTail` sets its threshold from
 * `peak`. Both change the samples in place, but only `trimTail` changes their number.
 */
#include "levels.h"

#include <algorithm>

namespace chaman::sounds {

namespace {

constexpr double window = 0.05;
constexpr double hop = 0.01;
constexpr float gateDb = 10;
/// Where the limiter begins to bend, as a share of the ceiling.
constexpr float knee = 0.6F;
constexpr float tailDb = -60;
constexpr double tailFade = 0.01;

} // namespace

float peak(const Samples& samples) {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

float loudness(const Samples& samples) {
    const auto width = static_cast<std::size_t>(frames(window));
    const auto step = static_cast<std::size_t>(frames(hop));
    std::vector<float> powers;
    // The first window is taken even when the clip is empty or shorter than 50 ms, so
    // `max_element` below has a value to find.
    for (std::size_t start = 0; start == 0 || start + width <= samples.size(); start += step) {
        const std::size_t end = std::min(samples.size(), start + width);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            sum += double{samples[i]} * samples[i];
        }
        powers.push_back(static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(1, end - start))));
    }
    const float loudest = *std::max_element(powers.begin(), powers.end());
    // Powers are squared amplitudes, so the decibel factor goes in twice: 10 dB down is a tenth of
    // the loudest power.
    const float gate = loudest * decibels(-gateDb) * decibels(-gateDb);
    double sum = 0;
    int counted = 0;
    for (const float power : powers) {
        if (power >= gate) {
            sum += power;
            ++counted;
        }
    }
    return static_cast<float>(std::sqrt(sum / std::max(1, counted)));
}

void trimTail(Samples& samples) {
    // For a silent clip this is 0, and the strict comparison below then cuts nothing.
    const float quiet = peak(samples) * decibels(tailDb);
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < quiet) {
        --end;
    }
    samples.resize(std::min(samples.size(), end + static_cast<std::size_t>(frames(tailFade))));
    fadeOut(samples, tailFade);
}

void level(Samples& samples, float targetDb, float ceilingDb) {
    const float now = loudness(samples);
    if (now <= 0) {
        return;
    }
    scale(samples, decibels(targetDb) / now);
    const float ceiling = decibels(ceilingDb);
    const float bend = knee * ceiling;
    for (float& sample : samples) {
        const float size = std::abs(sample);
        if (size > bend) {
            // The curve leaves the bend with slope 1 and flattens towards the ceiling. With a
            // ceiling of 1, a sample of 1 becomes 0.6 + 0.4 * tanh(1), about 0.90.
            sample = std::copysign(bend + (ceiling - bend) * std::tanh((size - bend) / (ceiling - bend)), sample);
        }
    }
}

} // namespace chaman::sounds
