/*
 * Keeps one constant row of store keys and flags for each contest and hands it out by position.
 * statisticsOf turns the enum value straight into an index, so the rows must stand in the order in
 * which Contest declares its values. goalKey builds on it and picks one of the two goal columns.
 */
#include "league/statistics_table.h"

namespace chaman {

namespace {

using enum Contest;

// Short names keep the flag columns narrow; they follow the order of Tally, so the league's T, T,
// T, T, F, F holds titles to losses but neither goal count.
constexpr bool T = true;
constexpr bool F = false;

// clang-format off
constexpr std::array<StatisticsRow, contestCount> rows{{
    {league, {"GhahremaniAmount", "GhahremaniWinAmount", "GhahremaniDarwAmount", "GhahremaniLoseAmount",
              "GhahremaniGoalzadehAmount", "GhahremaniGoalkhordehAmount"},
     "Ghahremani", {T, T, T, T, F, F}},
    {friendly, {"ReghabatiAmount", "ReghabatiWinAmount", "ReghabatiDarwAmount", "ReghabatiLoseAmount",
                "ReghabatiGoalZadehAmount", "ReghabatiGoalKhordehAmount"},
     "Reghabati", {F, T, T, T, T, T}},
    {bigPrize, {"JayzeBozorgAmount", "", "", "", "", ""}, "JayzeBozorg", {T, F, F, F, F, F}},
    {knockoutCup, {"JamHazfiAmount", "JamHazfiWinAmount", "JamHazfiDarwAmount", "JamHazfiLoseAmount",
                   "JamHazfiGoalZadehAmount", "JamHazfiGoalKhordehAmount"},
     "JamHazfi", {T, T, T, T, T, T}},
    {asianClubCup, {"AfcAmount", "AfcWinAmount", "AfcDarwAmount", "AfcLoseAmount",
                    "AfcGoalZadehAmount", "AfcGoalKhordehAmount"},
     "Afc", {T, T, T, T, T, T}},
    {nationsCup, {"NationalAmount", "NationalWinAmount", "NationalDarwAmount", "NationalLoseAmount",
                  "NationalGoalZadehAmount", "NationalGoalKhordehAmount"},
     "National", {T, T, T, T, T, T}},
    {asianNationsCup, {"AsiaNationalAmount", "AsiaNationalWinAmount", "AsiaNationalDarwAmount", "AsiaNationalLoseAmount",
                       "AsiaNationalGoalZadehAmount", "AsiaNationalGoalKhordehAmount"},
     "AsiaNational", {T, T, T, T, T, T}},
}};
// clang-format on

} // namespace

const StatisticsRow& statisticsOf(Contest contest) {
    // The index is not checked, so the contest must be one of the declared values.
    return rows[static_cast<std::size_t>(contest)];
}

std::optional<std::string_view> goalKey(Contest contest, bool scored) {
    // For the league with scored false this takes column 5, "GhahremaniGoalkhordehAmount".
    const std::string_view key =
        statisticsOf(contest).keys[static_cast<std::size_t>(scored ? Tally::goalsFor : Tally::goalsAgainst)];
    return key.empty() ? std::nullopt : std::optional{key};
}

} // namespace chaman
