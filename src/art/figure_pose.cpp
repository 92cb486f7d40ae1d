/*
 * Turns a pose kind and a time into joint angles, with one pure function for each kind. figurePose
 * picks the function, and blend eases one set of angles towards another. Nothing is remembered
 * between calls, so the caller keeps the time and the angles last shown. Idle, run, throw-in and
 * cheer cycle for ever, while the other poses run once and stay at their end.
 */
#include "art/figure_pose.h"

#include "platform/math.h"

#include <cmath>

namespace chaman::art {

namespace {

constexpr float tau = 2 * pi;
constexpr float runStridesPerSecond = 2.6F;
constexpr float breathsPerSecond = 0.8F;

// The offset counts in cycles, not radians: 0.25 starts the wave a quarter turn on, at its peak.
float wave(float time, float perSecond, float offset = 0) {
    return std::sin(tau * (time * perSecond + offset));
}

JointAngles idle(float time) {
    const float breath = wave(time, breathsPerSecond);
    return {.lean = 2 + breath, .rise = 0.02F * breath, .armLeft = 6 * breath, .armRight = -6 * breath, .armSpread = 8};
}

// Each arm swings with the opposite leg. The rise is a quarter cycle off the stride, so the body
// is highest as the legs pass each other and lowest at full swing; the absolute value gives two
// bounces a stride.
JointAngles run(float time, const PoseParams& params) {
    const float stride = wave(time, runStridesPerSecond * params.speed);
    const float swing = 38 * params.direction;
    return {.lean = 10 * params.direction,
            .rise = 0.07F * std::abs(wave(time, runStridesPerSecond * params.speed, 0.25F)),
            .armLeft = swing * stride,
            .armRight = -swing * stride,
            .armSpread = 10,
            .legLeft = -swing * stride,
            .legRight = swing * stride};
}

JointAngles kick(float time, const PoseParams& params) {
    // Wind up behind, whip through fast enough to strike the ball hard, and hold the follow-through.
    const float t = clamp01(time / kickSeconds) * params.amount;
    const float windUp = 0.15F;
    const float strike = 0.35F;
    // At full amount the wind-up ends after 0.048 s and the strike after 0.16 s. Beyond that the
    // last argument exceeds 1, so the follow-through relies on smoothStep staying at its end
    // value.
    const float leg = t < windUp ? smoothStep(0, -50, t / windUp) : smoothStep(-50, 85, (t - windUp) / strike);
    return {.lean = -leg * 0.12F,
            .armLeft = leg * 0.4F,
            .armRight = -leg * 0.3F,
            .armSpread = 30,
            .legLeft = -8,
            .legRight = leg};
}

JointAngles jump(float time) {
    const float tuck = smoothStep(0, 1, time * 5);
    return {.lean = -4,
            .rise = 0,
            .armLeft = 140 * tuck,
            .armRight = 120 * tuck,
            .armSpread = 20 * tuck,
            .legLeft = 30 * tuck,
            .legRight = -20 * tuck};
}

JointAngles tackle(float time, const PoseParams& params) {
    // Full depth comes after 0.25 s. Amount scales every angle, so 0.5 gives a lean of -27.5
    // degrees.
    const float t = smoothStep(0, 1, time * 4) * params.amount;
    return {.lean = -55 * t,
            .rise = -0.3F * t,
            .armLeft = -30 * t,
            .armRight = 40 * t,
            .armSpread = 40 * t,
            .legLeft = 20 * t,
            .legRight = 85 * t};
}

JointAngles throwIn(float time) {
    const float cycle = 1.2F;
    const float t = std::fmod(time, cycle) / cycle;
    // The arms rise from 150 to 190 degrees in 0.72 s and come down to 120 in the remaining 0.48
    // s.
    const float arms = t < 0.6F ? smoothStep(150, 190, t / 0.6F) : smoothStep(190, 120, (t - 0.6F) / 0.4F);
    return {
        .lean = (arms - 160) * 0.2F, .armLeft = arms, .armRight = arms, .armSpread = 0, .legLeft = -10, .legRight = 12};
}

JointAngles dive(float time, const PoseParams& params) {
    const float t = smoothStep(0, 1, time * 3) * params.amount;
    return {.roll = 75 * t * params.direction,
            .rise = 0.4F * t,
            .armLeft = 170 * t,
            .armRight = 170 * t,
            .armSpread = 10,
            .legLeft = 10 * t,
            .legRight = -10 * t};
}

JointAngles cheer(float time) {
    const float hop = std::abs(wave(time, 1.4F));
    // Twice the hop's frequency, but the hop's absolute value doubles its own beat, so the arms
    // pump once for each hop.
    const float pump = wave(time, 2.8F);
    return {.lean = -6,
            .rise = 0.35F * hop,
            .armLeft = 160 + 15 * pump,
            .armRight = 160 - 15 * pump,
            .armSpread = 25,
            .legLeft = 12 * hop,
            .legRight = -12 * hop};
}

} // namespace

JointAngles figurePose(PoseKind kind, float time, const PoseParams& params) {
    switch (kind) {
    case PoseKind::run:
        return run(time, params);
    case PoseKind::kick:
        return kick(time, params);
    case PoseKind::jump:
        return jump(time);
    case PoseKind::tackle:
        return tackle(time, params);
    case PoseKind::throwIn:
        return throwIn(time);
    case PoseKind::dive:
        return dive(time, params);
    case PoseKind::cheer:
        return cheer(time);
    case PoseKind::idle:
        break;
    }
    return idle(time);
}

JointAngles blend(const JointAngles& a, const JointAngles& b, float t) {
    // Clamping keeps a large step from overshooting. The values below are positional and must
    // follow the field order of JointAngles.
    const auto mix = [t](float from, float to) { return from + (to - from) * clamp01(t); };
    return {mix(a.lean, b.lean),       mix(a.roll, b.roll),         mix(a.rise, b.rise),
            mix(a.armLeft, b.armLeft), mix(a.armRight, b.armRight), mix(a.armSpread, b.armSpread),
            mix(a.legLeft, b.legLeft), mix(a.legRight, b.legRight)};
}

} // namespace chaman::art
