#pragma once

#include <string_view>

// The league's own keys. Round k of the season is k wherever a key names a round.
namespace chaman::league_key {

/// The round in play, 1 to 30; 31 hides every round's buttons in the match.
inline constexpr std::string_view round = "ghahremaniingame";
/// The last round finished, 1 to 30, or the page's state, 31 to 34.
inline constexpr std::string_view progress = "ghahremaniinmenu";
/// The round started, 1 to 30, or the page's state, 31 to 34.
inline constexpr std::string_view lock = "ghahremaniinmenu2";
inline constexpr std::string_view latestWin = "ghahremaniinmenuwin";
inline constexpr std::string_view latestDraw = "ghahremaniinmenudraw";
inline constexpr std::string_view latestLoss = "ghahremaniinmenulose";
/// The season's results, a letter a round from round 1 on: 'w', 'd', 'l', or '-' for a round not played. The
/// latest-result keys keep only the last round of each result; the ladder marks every round from this.
inline constexpr std::string_view results = "ghahremaniresults";
inline constexpr char won = 'w';
inline constexpr char drawn = 'd';
inline constexpr char lost = 'l';
inline constexpr char unplayed = '-';
/// 1 raises the menu's prompt to go on, 2 lowers it.
inline constexpr std::string_view continuePrompt = "ghahremanicontinue";
inline constexpr std::string_view ticket = "winners";
inline constexpr std::string_view team = "Winnerdress";

inline constexpr int hideAll = 31;
inline constexpr int seasonStarted = 31;
inline constexpr int teamChanging = 32;
inline constexpr int left = 33;
inline constexpr int restarted = 34;

} // namespace chaman::league_key
