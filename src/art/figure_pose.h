#pragma once

namespace chaman::art {

enum class PoseKind { idle, run, kick, jump, tackle, throwIn, dive, cheer };

/// What shapes a pose beyond its kind and time.
struct PoseParams {
    float speed = 1;     ///< How fast a cycle runs: a run at full pace is 1.
    float direction = 1; ///< 1 running forwards, -1 backwards.
    float amount = 1;    ///< From 0 to 1: how far into the pose, for kicks and dives.
};

/// Angles in degrees, lengths in the figure's units. Swings are forwards, towards where the figure faces.
struct JointAngles {
    float lean = 0; ///< Of the whole body, forwards.
    float roll = 0; ///< Of the whole body, towards its right: a dive.
    float rise = 0; ///< Up from standing.
    float armLeft = 0;
    float armRight = 0;
    float armSpread = 0; ///< Both arms out to the sides.
    float legLeft = 0;
    float legRight = 0; ///< The kicking leg.
};

/// The pose at `time` seconds into it. Cycles repeat; a kick, a dive and a tackle play once, then hold.
JointAngles figurePose(PoseKind kind, float time, const PoseParams& params = {});

/// From `a` towards `b` by `t`, 0 to 1.
JointAngles blend(const JointAngles& a, const JointAngles& b, float t);

/// How long a kick takes, start to follow-through.
inline constexpr float kickSeconds = 0.32F;

} // namespace chaman::art
