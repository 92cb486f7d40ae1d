#pragma once

#include "platform/text/text.h"
#include "shared/store_display.h"
#include "shared/teams.h"
#include "shared/wear.h"

#include <array>

namespace chaman {

/// The champion's squad of one competition that ends with a trophy.
struct Squad {
    Ref<Text> label;
    Objects outfield; ///< Thirteen players.
    Objects keepers;  ///< Two.
    Materials outfieldMaterials;
    Materials keeperMaterials;
    Ref<Object> flag;
    Materials flagMaterials;
    Objects teams; ///< One object a team, such as its banner; only the champion's shows.
};

/// A competition that ends with a trophy: the user's key, its list, and the names of its squad's fields.
struct SquadKey {
    std::string_view key;
    const TeamList* list;
    std::string_view group; ///< Its scenery, shown while "Objects" names the competition.
    std::string_view teams;
};

/// The league, the domestic cup, the Asian club cup and the two nations cups, as "Objects" 9 to 13 name them.
inline constexpr std::array<SquadKey, 5> squadKeys{{
    {"Winnerdress", &DomesticClubNames, "WCon", "AW"},
    {"Jamhazfidress", &DomesticClubNames, "JCon", "AJ"},
    {"Afcdress", &DomesticClubNames, "ACon", "AA"},
    {"Nationaldress", &NationsCupNames, "NCon", "AN"},
    {"AsiaNationaldress", &AsianCupNationNames, "ANCon", "AAN"},
}};

/// Celebrates a won competition: shows its scenery and dresses the squads as the teams that the user chose.
class WinnerPlayerContent : public StoreDisplay {
public:
    static constexpr int firstCompetition = 9;
    static constexpr int groupSize = 18;
    static constexpr int outfieldPlayers = 13;
    static constexpr int keeperPlayers = 2;

    /// In the order of `squadKeys`.
    std::array<Squad, squadKeys.size()> squads;
    std::array<Objects, squadKeys.size()> groups;

    Squad& squad(std::string_view key);

protected:
    void refresh() override;

private:
    void showGroups();
    void dress(std::size_t index);
};

} // namespace chaman
