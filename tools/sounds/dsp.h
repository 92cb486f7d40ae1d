#pragma once

#include <cmath>
#include <numbers>
#include <vector>

// The few things that every sound is made of: a buffer of samples at one rate, and ways to lay one into another.
namespace chaman::sounds {

inline constexpr int sampleRate = 44100;
inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float twoPi = 2 * pi;

using Samples = std::vector<float>;

inline int frames(double seconds) {
    return static_cast<int>(std::lround(seconds * sampleRate));
}
inline double seconds(std::size_t frameCount) {
    return static_cast<double>(frameCount) / sampleRate;
}
inline float decibels(float db) {
    return std::pow(10.0F, db / 20);
}
inline float toDecibels(float gain) {
    return 20 * std::log10(std::max(gain, 1e-9F));
}
/// The frequency ratio of an interval; Persian modes need fractions of a semitone, so it is in cents.
inline float cents(float interval) {
    return std::pow(2.0F, interval / 1200);
}

/// Adds `what` into `into` from `at` seconds on, growing `into` as needed.
void mix(Samples& into, const Samples& what, double at, float gain = 1);
/// Adds `what` into a loop, wrapping what runs past its end round to its start.
void mixWrapped(Samples& loop, const Samples& what, double at, float gain = 1);
void scale(Samples& samples, float gain);
void fadeOut(Samples& samples, double length);
void fadeIn(Samples& samples, double length);
Samples silence(double length);

} // namespace chaman::sounds
