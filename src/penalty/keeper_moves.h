#pragma once

#include "platform/animation/state_animator.h"

namespace chaman::keeper {

// What the keeper's animations are: the states that the rules name, how long they last, and how far a dive
// reaches. The poses themselves are drawn from these by KeeperPose.

inline constexpr std::string_view idle = "idle";
inline constexpr std::string_view moveLeft = "move left";
inline constexpr std::string_view moveRight = "move right";
inline constexpr std::string_view save = "save";
inline constexpr std::string_view saveCenter = "save center";
inline constexpr std::string_view getUp = "get up";

inline constexpr float diveSeconds = 0.6F;
inline constexpr float getUpSeconds = 1.4F;

/// How far to the side a dive carries the hands, in metres, for the animator's "distance" from 0 to 1.
float reach(float distance);

/// The keeper's states: standing and stepping by "move", a dive to the side or in the middle, getting up.
ControllerPtr controller();
/// The twin's: it stays in a dive, so that its state lasts as long as a dive does.
ControllerPtr cloneController();

/// Standing or stepping, when the rules may still move him.
bool standing(const StateAnimator& animator);
bool diving(const StateAnimator& animator);

} // namespace chaman::keeper
