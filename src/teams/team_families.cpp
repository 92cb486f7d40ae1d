/*
 * Holds one row for each team family: its store key, its team list, its handler words, its side,
 * the panel it signals and whether its slot can be emptied. The screens look rows up by family, so
 * the row order is part of the contract: the eight friendly families come first, the user's four
 * before the computer's, and the winner and cup families follow in user and computer pairs. Only
 * user rows are clearable, and outside the friendlies the computer's rows signal no panel.
 */
#include "teams/team_families.h"

#include <array>

namespace chaman {

namespace {

using enum TeamFamily;
using enum Side;

// clang-format off
constexpr std::array rows{
    //           family                      prefix                         key                                list                       words                      side      panel                          clearable
    TeamFamilyRow{playerFriendly,             "PlayerFriendly",              "PlayerFriendlydress",             &DomesticClubNames,        &TrainerClubNames,         user,     TeamPanel::friendlyUser,       false},
    TeamFamilyRow{playerAfcFriendly,          "PlayerAfcFriendly",           "PlayerAfcFriendlydress",          &AsianFriendlyClubNames,   &AsianFriendlyClubNames,   user,     TeamPanel::friendlyUser,       false},
    TeamFamilyRow{playerNationalFriendly,     "PlayerNationalFriendly",      "PlayerNationalFriendlydress",     &FriendlyNationNames,      &FriendlyNationNames,      user,     TeamPanel::friendlyUser,       false},
    TeamFamilyRow{playerAsiaNationalFriendly, "PlayerAsiaNationalFriendly",  "PlayerAsiaNationalFriendlydress", &AsianFriendlyNationNames, &AsianFriendlyNationNames, user,     TeamPanel::friendlyUser,       false},
    TeamFamilyRow{cpuFriendly,                "CpuFriendly",                 "CpuFriendlydress",                &DomesticClubNames,        &TrainerClubNames,         computer, TeamPanel::friendlyComputer,   false},
    TeamFamilyRow{cpuAfcFriendly,             "CpuAfcFriendly",              "CpuAfcFriendlydress",             &AsianFriendlyClubNames,   &AsianFriendlyClubNames,   computer, TeamPanel::friendlyComputer,   false},
    TeamFamilyRow{cpuNationalFriendly,        "CpuNationalFriendly",         "CpuNationalFriendlydress",        &FriendlyNationNames,      &FriendlyNationNames,      computer, TeamPanel::friendlyComputer,   false},
    TeamFamilyRow{cpuAsiaNationalFriendly,    "CpuAsiaNationalFriendly",     "CpuAsiaNationalFriendlydress",    &AsianFriendlyNationNames, &AsianFriendlyNationNames, computer, TeamPanel::friendlyComputer,   false},
    TeamFamilyRow{winner,                     "Winner",                      "Winnerdress",                     &DomesticClubNames,        &DomesticClubNames,        user,     TeamPanel::none,               true},
    TeamFamilyRow{cpuWinner,                  "CpuWinner",                   "CpuWinnerdress",                  &DomesticClubNames,        &DomesticClubNames,        computer, TeamPanel::none,               false},
    TeamFamilyRow{jamhazfi,                   "Jamhazfi",                    "Jamhazfidress",                   &DomesticClubNames,        &TrainerClubNames,         user,     TeamPanel::jamhazfi,           true},
    TeamFamilyRow{cpuJamhazfi,                "CpuJamhazfi",                 "CpuJamhazfidress",                &DomesticClubNames,        &TrainerClubNames,         computer, TeamPanel::none,               false},
    TeamFamilyRow{afc,                        "Afc",                         "Afcdress",                        &DomesticClubNames,        &TrainerClubNames,         user,     TeamPanel::afc,                true},
    TeamFamilyRow{cpuAfc,                     "CpuAfc",                      "CpuAfcdress",                     &AsianCupClubNames,        &AsianCupClubNames,        computer, TeamPanel::none,               false},
    TeamFamilyRow{national,                   "National",                    "Nationaldress",                   &NationsCupNames,          &NationsCupNames,          user,     TeamPanel::national,           true},
    TeamFamilyRow{cpuNational,                "CpuNational",                 "CpuNationaldress",                &NationsCupNames,          &NationsCupNames,          computer, TeamPanel::none,               false},
    TeamFamilyRow{asiaNational,               "AsiaNational",                "AsiaNationaldress",               &AsianCupNationNames,      &AsianCupNationNames,      user,     TeamPanel::asiaNational,       true},
    TeamFamilyRow{cpuAsiaNational,            "CpuAsiaNational",             "CpuAsiaNationaldress",            &AsianCupNationNames,      &AsianCupNationNames,      computer, TeamPanel::none,               false},
};
// clang-format on

} // namespace

// A view of the constant table, which lives as long as the program, so callers may keep it and own
// nothing. Some callers take a leading part of it, so a row added among the friendlies shifts what
// they see.
std::span<const TeamFamilyRow> teamFamilies() {
    return rows;
}

// The family's number is the row's index, with no search and no check. TeamFamily must therefore
// list its values in row order: afc has to be 12, since twelve rows stand before it. A new family
// goes in at the same place in both.
const TeamFamilyRow& teamFamily(TeamFamily family) {
    return rows[static_cast<std::size_t>(family)];
}

// Uses the row's words, not its list, because the two differ for some families: afc checks picks
// against DomesticClubNames but takes its names from TrainerClubNames. Both must hold the same
// team at a position. For afc and 3 the prefix "Afc" and the word there give AfcTeraktor; a
// position without a team gives an empty name.
std::string teamHandlerName(TeamFamily family, int position) {
    const TeamFamilyRow& row = teamFamily(family);
    const Team* team = row.words->at(position);
    return team ? std::string{row.prefix} + std::string{team->word} : std::string{};
}

} // namespace chaman
