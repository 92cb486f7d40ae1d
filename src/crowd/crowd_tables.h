#pragma once

#include "shared/show.h"
#include "shared/teams.h"

#include <array>
#include <string_view>

namespace chaman {

inline constexpr int standGroups = 6;

/// A user's team-choice key and the stands that it dresses: in each of the six stand groups, the crowd of the
/// team at position v is member v-1.
struct CrowdTableKey {
    std::string_view key;
    const TeamList* list;
    std::string_view stands; ///< The name of the first stand group; the others add 1 to 5.
};

/// The club friendlies, the nation friendlies, then the league and the four cups.
inline constexpr std::array<CrowdTableKey, 9> crowdTableKeys{{
    {"PlayerFriendlydress", &DomesticClubNames, "A"},
    {"PlayerAfcFriendlydress", &AsianFriendlyClubNames, "AAF"},
    {"PlayerNationalFriendlydress", &FriendlyNationNames, "ANF"},
    {"PlayerAsiaNationalFriendlydress", &AsianFriendlyNationNames, "AANF"},
    {"Winnerdress", &DomesticClubNames, "AW"},
    {"Jamhazfidress", &DomesticClubNames, "AJ"},
    {"Afcdress", &DomesticClubNames, "AA"},
    {"Nationaldress", &NationsCupNames, "AN"},
    {"AsiaNationaldress", &AsianCupNationNames, "AAN"},
}};

/// The six stand groups of one key.
struct CrowdTable {
    std::array<Objects, standGroups> stands;
};

/// Shows in each stand group the crowd of the team that `value` names, and hides the crowds of the other teams of
/// the list. A value that names no team changes nothing.
void applyCrowdTable(CrowdTable& table, const TeamList& list, int value);

} // namespace chaman
