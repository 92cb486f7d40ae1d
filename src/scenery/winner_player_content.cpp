#include "scenery/winner_player_content.h"

#include "platform/store/store.h"

#include <algorithm>
#include <stdexcept>

namespace chaman {

Squad& WinnerPlayerContent::squad(std::string_view key) {
    const auto found = std::ranges::find(squadKeys, key, &SquadKey::key);
    if (found == squadKeys.end()) {
        throw std::invalid_argument("no squad for " + std::string(key));
    }
    return squads[static_cast<std::size_t>(found - squadKeys.begin())];
}

void WinnerPlayerContent::refresh() {
    showGroups();
    for (std::size_t i = 0; i < squadKeys.size(); ++i) {
        dress(i);
    }
}

void WinnerPlayerContent::showGroups() {
    const int chosen = store().getInt("Objects") - firstCompetition;
    if (chosen < 0 || chosen >= static_cast<int>(groups.size())) {
        return; // Training, a friendly or the big prize: the groups keep their state.
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto used = std::min<std::size_t>(groups[i].size(), groupSize);
        setShown(std::span(groups[i]).first(used), static_cast<int>(i) == chosen);
    }
}

void WinnerPlayerContent::dress(std::size_t index) {
    const SquadKey& row = squadKeys[index];
    const int value = store().getInt(row.key);
    const Team* team = row.list->at(value);
    if (!team) {
        return;
    }
    Squad& squad = squads[index];
    showOnly(std::span(squad.teams).first(std::min<std::size_t>(squad.teams.size(), row.list->size())), value - 1);
    wear(squad.keepers, keeperPlayers, materialAt(squad.keeperMaterials, value));
    wear(squad.outfield, outfieldPlayers, materialAt(squad.outfieldMaterials, value));
    wear(squad.flag, materialAt(squad.flagMaterials, value));
    setLabel(squad.label, team->label);
}

} // namespace chaman
