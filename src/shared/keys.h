#pragma once

#include <string_view>

// Store keys that more than one part of the game reads or writes. They are case-sensitive and spelt as they have
// always been.
namespace chaman::key {

inline constexpr std::string_view coins = "MoneyAmount";
inline constexpr std::string_view gems = "GemAmount";
inline constexpr std::string_view tokens = "TokenAmount";
/// 1 once the welcome reward is taken.
inline constexpr std::string_view onceReward = "oncereward";
inline constexpr std::string_view playerName = "user_name";
/// Pack panel K (1 to 4) of the menu: 1 open, 2 closed. Winning a title opens one.
inline constexpr std::string_view packPanels[] = {"PackPanel1", "PackPanel2", "PackPanel3", "PackPanel4"};

} // namespace chaman::key
