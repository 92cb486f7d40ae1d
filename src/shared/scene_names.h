#pragma once

#include <string_view>

namespace chaman::scene_name {

inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view startMenu = "StartMenu";
/// The big prize, the quick match and a continue paid in coins.
inline constexpr std::string_view match = "Game";
/// The league, the friendly and the cups.
inline constexpr std::string_view competitionMatch = "GameFWJANAN";
/// A continue paid in tokens or with a video.
inline constexpr std::string_view continuedMatch = "GameFWJA";
inline constexpr std::string_view trophy = "Cup";
inline constexpr std::string_view shootingPractice = "GameS";
inline constexpr std::string_view keepingPractice = "GameG";
inline constexpr std::string_view penaltyMatch = "GameP";
/// The trainer with the computer at both ends, to watch.
inline constexpr std::string_view watchPractice = "GameW";
inline constexpr std::string_view teamPicker = "TeamPicker";
inline constexpr std::string_view elevenMatch = "Football_match";

} // namespace chaman::scene_name
