#pragma once

#include "shared/teams.h"

#include <span>
#include <string>
#include <string_view>

// The buttons that choose a team: one family a side and list, and a button a position in the list.
namespace chaman {

enum class Side { user, computer };

/// What a team button signals besides its key: the list panel that it belongs to and the menu object of that side.
enum class TeamPanel { none, friendlyUser, friendlyComputer, jamhazfi, afc, national, asiaNational };

enum class TeamFamily {
    playerFriendly,
    playerAfcFriendly,
    playerNationalFriendly,
    playerAsiaNationalFriendly,
    cpuFriendly,
    cpuAfcFriendly,
    cpuNationalFriendly,
    cpuAsiaNationalFriendly,
    winner,
    cpuWinner,
    jamhazfi,
    cpuJamhazfi,
    afc,
    cpuAfc,
    national,
    cpuNational,
    asiaNational,
    cpuAsiaNational,
};

struct TeamFamilyRow {
    TeamFamily family;
    std::string_view prefix; ///< Of the handlers' names: "CpuAfc" + "Alahli".
    std::string_view key;
    const TeamList* list;
    /// Whose words name the handlers. The domestic friendly's and the cups' buttons still carry the clubs of the
    /// older list.
    const TeamList* words;
    Side side;
    TeamPanel panel;
    /// It has a no-team button, which writes seventeen.
    bool clearable;
};

std::span<const TeamFamilyRow> teamFamilies();
const TeamFamilyRow& teamFamily(TeamFamily family);

/// "WinnerPerspolis", "PlayerNationalFriendlyHungary"; empty for a position outside the list.
std::string teamHandlerName(TeamFamily family, int position);

} // namespace chaman
