#pragma once

#include <string_view>

namespace chaman::trophy_key {

/// Which trophy the trophy scene shows, 1 to 5; 6 once it has been left.
inline constexpr std::string_view shown = "cupshow";

} // namespace chaman::trophy_key

namespace chaman::trophy {

inline constexpr int league = 1;
/// The big prize has no trophy of its own and shows this one.
inline constexpr int knockoutCup = 2;
inline constexpr int asianClubCup = 3;
inline constexpr int nationsCup = 4;
inline constexpr int asianNationsCup = 5;
inline constexpr int none = 6;

} // namespace chaman::trophy
