#pragma once

namespace chaman {

class Scene;

/// Which of the trainer's three scenes a rig is for.
enum class PenaltyMode { shooting, keeping, match, watch };

/// The one rig of the trainer: pitch, stands, goal, ball, keeper, wall, cameras, sound and the drivers of the mode.
void buildPenaltyRig(Scene& scene, PenaltyMode mode);

inline void buildShootingPractice(Scene& scene) {
    buildPenaltyRig(scene, PenaltyMode::shooting);
}
inline void buildKeepingPractice(Scene& scene) {
    buildPenaltyRig(scene, PenaltyMode::keeping);
}
inline void buildPenaltyMatch(Scene& scene) {
    buildPenaltyRig(scene, PenaltyMode::match);
}
inline void buildWatchPractice(Scene& scene) {
    buildPenaltyRig(scene, PenaltyMode::watch);
}

} // namespace chaman
