#pragma once

#include <string_view>

// The tags by which the match's components find one another.
namespace chaman::eleven_tag {

inline constexpr std::string_view homePlayer = "PlayerTeam1";
inline constexpr std::string_view awayPlayer = "OponentTeam";
inline constexpr std::string_view homeKeeper = "GoalKeeper";
inline constexpr std::string_view awayKeeper = "GoalKeeper_Oponent";
inline constexpr std::string_view ball = "Ball";
inline constexpr std::string_view referee = "MainCamera";
inline constexpr std::string_view joystick = "joystick";
inline constexpr std::string_view marker = "PlayerSelected";
inline constexpr std::string_view diveLeft = "GoalKeeper_Jump_Left";
inline constexpr std::string_view diveRight = "GoalKeeper_Jump_Right";
inline constexpr std::string_view awayEndLine = "Corner_Oponent";
inline constexpr std::string_view landing = "Landing"; ///< Where a home corner will come down.
inline constexpr std::string_view shotAim = "ShotAim"; ///< Where the user's shot will cross the goal line.

} // namespace chaman::eleven_tag
