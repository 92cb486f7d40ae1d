#pragma once

#include "shared/teams.h"

#include <array>
#include <optional>
#include <string_view>

namespace chaman {

enum class Side { user, computer };

/// One team-choice key of the match and the names of the fields that its kit set fills in the scene.
struct KitSetKey {
    std::string_view key;
    const TeamList* list;
    Side side;
    std::string_view label;
    std::string_view outfield;
    std::string_view keeper;
    std::string_view outfieldMaterials;
    std::string_view keeperMaterials;
    std::string_view flag;
    std::string_view flagMaterials;
};

inline constexpr int kitSetCount = 18;
/// The user's four friendly sets come first, in the order of the friendly lists, then the computer's four.
inline constexpr int firstComputerFriendlySet = 4;
inline constexpr int friendlySetCount = 8;

// clang-format off
inline constexpr std::array<KitSetKey, kitSetCount> kitSetKeys{{
    {"PlayerFriendlydress", &DomesticClubNames, Side::user, "Playerfriendlytextchange", "PlayerFriendlydress", "PlayerGoalerFriendlydress", "PlayerFriendlymat", "PlayerGoalerFriendlymat", "PlayerFriendlyflag", "PlayerFriendlyflagmat"},
    {"PlayerAfcFriendlydress", &AsianFriendlyClubNames, Side::user, "PlayerAfcfriendlytextchange", "PlayerAfcFriendlydress", "PlayerGoalerAfcFriendlydress", "PlayerAfcFriendlymat", "PlayerGoalerAfcFriendlymat", "PlayerAfcFriendlyflag", "PlayerAfcFriendlyflagmat"},
    {"PlayerNationalFriendlydress", &FriendlyNationNames, Side::user, "PlayerNationalfriendlytextchange", "PlayerNationalFriendlydress", "PlayerGoalerNationalFriendlydress", "PlayerNationalFriendlymat", "PlayerGoalerNationalFriendlymat", "PlayerNationalFriendlyflag", "PlayerNationalFriendlyflagmat"},
    {"PlayerAsiaNationalFriendlydress", &AsianFriendlyNationNames, Side::user, "PlayerAsiaNationalfriendlytextchange", "PlayerAsiaNationalFriendlydress", "PlayerGoalerAsiaNationalFriendlydress", "PlayerAsiaNationalFriendlymat", "PlayerGoalerAsiaNationalFriendlymat", "PlayerAsiaNationalFriendlyflag", "PlayerAsiaNationalFriendlyflagmat"},
    {"CpuFriendlydress", &DomesticClubNames, Side::computer, "Cpufriendlytextchange", "CpuFriendlydress", "CpuGoalerFriendlydress", "CpuFriendlymat", "CpuGoalerFriendlymat", "CpuFriendlyflag", "CpuFriendlyflagmat"},
    {"CpuAfcFriendlydress", &AsianFriendlyClubNames, Side::computer, "CpuAfcfriendlytextchange", "CpuAfcFriendlydress", "CpuGoalerAfcFriendlydress", "CpuAfcFriendlymat", "CpuGoalerAfcFriendlymat", "CpuAfcFriendlyflag", "CpuAfcFriendlyflagmat"},
    {"CpuNationalFriendlydress", &FriendlyNationNames, Side::computer, "CpuNationalfriendlytextchange", "CpuNationalFriendlydress", "CpuGoalerNationalFriendlydress", "CpuNationalFriendlymat", "CpuGoalerNationalFriendlymat", "CpuNationalFriendlyflag", "CpuNationalFriendlyflagmat"},
    {"CpuAsiaNationalFriendlydress", &AsianFriendlyNationNames, Side::computer, "CpuAsiaNationalfriendlytextchange", "CpuAsiaNationalFriendlydress", "CpuGoalerAsiaNationalFriendlydress", "CpuAsiaNationalFriendlymat", "CpuGoalerAsiaNationalFriendlymat", "CpuAsiaNationalFriendlyflag", "CpuAsiaNationalFriendlyflagmat"},
    {"Winnerdress", &DomesticClubNames, Side::user, "Winnertextchange", "Winnerdress", "WinnerGoalerdress", "Winnermat", "WinnerGoalermat", "Winnerflag", "Winnerflagmat"},
    {"CpuWinnerdress", &DomesticClubNames, Side::computer, "CpuWinnertextchange", "CpuWinnerdress", "CpuWinnerGoalerdress", "CpuWinnermat", "CpuWinnerGoalermat", "CpuWinnerflag", "CpuWinnerflagmat"},
    {"Jamhazfidress", &DomesticClubNames, Side::user, "Jamhazfitextchange", "Jamhazfidress", "JamhazfiGoalerdress", "Jamhazfimat", "JamhazfiGoalermat", "Jamhazfiflag", "Jamhazfiflagmat"},
    {"CpuJamhazfidress", &DomesticClubNames, Side::computer, "CpuJamhazfitextchange", "CpuJamhazfidress", "CpuGoalerJamhazfidress", "CpuJamhazfimat", "CpuGoalerJamhazfimat", "CpuJamhazfiflag", "CpuJamhazfiflagmat"},
    {"Afcdress", &DomesticClubNames, Side::user, "Afctextchange", "Afcdress", "AfcGoalerdress", "Afcmat", "AfcGoalermat", "Afcflag", "Afcflagmat"},
    {"CpuAfcdress", &AsianCupClubNames, Side::computer, "CpuAfctextchange", "CpuAfcdress", "CpuGoalerAfcdress", "CpuAfcmat", "CpuGoalerAfcmat", "CpuAfcflag", "CpuAfcflagmat"},
    {"Nationaldress", &NationsCupNames, Side::user, "Nationaltextchange", "Nationaldress", "NationalGoalerdress", "Nationalmat", "NationalGoalermat", "Nationalflag", "Nationalflagmat"},
    {"CpuNationaldress", &NationsCupNames, Side::computer, "CpuNationaltextchange", "CpuNationaldress", "CpuGoalerNationaldress", "CpuNationalmat", "CpuGoalerNationalmat", "CpuNationalflag", "CpuNationalflagmat"},
    {"AsiaNationaldress", &AsianCupNationNames, Side::user, "AsiaNationaltextchange", "AsiaNationaldress", "AsiaNationalGoalerdress", "AsiaNationalmat", "AsiaNationalGoalermat", "AsiaNationalflag", "AsiaNationalflagmat"},
    {"CpuAsiaNationaldress", &AsianCupNationNames, Side::computer, "CpuAsiaNationaltextchange", "CpuAsiaNationaldress", "CpuGoalerAsiaNationaldress", "CpuAsiaNationalmat", "CpuGoalerAsiaNationalmat", "CpuAsiaNationalflag", "CpuAsiaNationalflagmat"},
}};
// clang-format on

/// The index of a key's kit set; none for a key that has none.
std::optional<int> kitSetIndex(std::string_view key);

/// The user's kit set that the computer's set `index` plays against in this visit: the same competition's, or in a
/// friendly the user's list that "Objects" names. None for a user's set, or a friendly that "Objects" does not name.
std::optional<int> rivalSet(int index, int objects);

} // namespace chaman
