#pragma once

#include "platform/text/text.h"
#include "rosters/roster_table.h"
#include "shared/store_display.h"

#include <array>
#include <string_view>
#include <vector>

namespace chaman {

/// A side's line-up board: the eleven shirt numbers and the eleven names, the keeper's first.
struct RosterBoard {
    std::vector<Ref<Text>> numbers;
    std::vector<Ref<Text>> labels;
};

/// A team-choice key, its list and the names of its board's two fields.
struct RosterBoardKey {
    std::string_view key;
    const TeamList* list;
    std::string_view numbers;
    std::string_view labels;
};

/// The friendlies and the cups; the league shows no line-up.
inline constexpr std::array<RosterBoardKey, 16> rosterBoardKeys{{
    {"PlayerFriendlydress", &DomesticClubNames, "PFNU", "PFNA"},
    {"PlayerAfcFriendlydress", &AsianFriendlyClubNames, "PAFNU", "PAFNA"},
    {"PlayerNationalFriendlydress", &FriendlyNationNames, "PNFNU", "PNFNA"},
    {"PlayerAsiaNationalFriendlydress", &AsianFriendlyNationNames, "PANFNU", "PANFNA"},
    {"CpuFriendlydress", &DomesticClubNames, "CFNU", "CFNA"},
    {"CpuAfcFriendlydress", &AsianFriendlyClubNames, "CAFNU", "CAFNA"},
    {"CpuNationalFriendlydress", &FriendlyNationNames, "CNFNU", "CNFNA"},
    {"CpuAsiaNationalFriendlydress", &AsianFriendlyNationNames, "CANFNU", "CANFNA"},
    {"Jamhazfidress", &DomesticClubNames, "PJNU", "PJNA"},
    {"CpuJamhazfidress", &DomesticClubNames, "CJNU", "CJNA"},
    {"Afcdress", &DomesticClubNames, "PANU", "PANA"},
    {"CpuAfcdress", &AsianCupClubNames, "CANU", "CANA"},
    {"Nationaldress", &NationsCupNames, "PNNU", "PNNA"},
    {"CpuNationaldress", &NationsCupNames, "CNNU", "CNNA"},
    {"AsiaNationaldress", &AsianCupNationNames, "PANNU", "PANNA"},
    {"CpuAsiaNationaldress", &AsianCupNationNames, "CANNU", "CANNA"},
}};

/// The line-up of the team that a key names in its list, or null.
const RosterRow* rosterFor(const RosterBoardKey& board, int value);

/// Keeps every line-up board in step with its key: the chosen team's numbers, in the team's colour, and names.
class PlayerCpuNamesNumbers : public StoreDisplay {
public:
    /// In the order of `rosterBoardKeys`.
    std::array<RosterBoard, rosterBoardKeys.size()> boards;

    RosterBoard& board(std::string_view key);

protected:
    void refresh() override;
};

} // namespace chaman
