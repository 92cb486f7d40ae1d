/*
 * Dresses the kit sets from the team numbers held in the store. A refresh picks the chant, then
 * goes through every set; a computer's set also looks up its rival's team to choose between usual
 * and change material. That check reads the store, not the rival's set, so the order of dressing
 * does not matter.
 */
#include "kits/item_change_in_game.h"

#include "kits/team_kits.h"
#include "platform/store/store.h"

#include <stdexcept>

namespace chaman {

KitSet& ItemChangeInGame::set(std::string_view key) {
    const std::optional<int> index = kitSetIndex(key);
    if (!index) {
        throw std::invalid_argument("no kit set for " + std::string(key));
    }
    return sets[static_cast<std::size_t>(*index)];
}

void ItemChangeInGame::refresh() {
    const int chant = store().getInt("Tashvigh");
    if (chant >= 1 && chant <= chants) {
        // A span's first() must not ask for more than it holds, hence the smaller count; a stored
        // 1 means entry 0.
        showOnly(std::span(Tashvigh).first(std::min<std::size_t>(chants, Tashvigh.size())), chant - 1);
    }
    for (int index = 0; index < kitSetCount; ++index) {
        dress(index);
    }
}

void ItemChangeInGame::dress(int index) {
    const KitSetKey& row = kitSetKeys[static_cast<std::size_t>(index)];
    const int value = store().getInt(row.key);
    const Team* team = row.list->at(value);
    if (!team) {
        return; // No team, or one of another list: the set keeps its look.
    }
    KitSet& kit = sets[static_cast<std::size_t>(index)];
    // The value that picks the team also indexes the materials, so their orders must match.
    const MaterialPtr* outfield = wearsChange(index, *team) ? materialAt(kit.changeMaterials, value) : nullptr;
    if (!outfield) {
        outfield = materialAt(kit.outfieldMaterials, value);
    }
    wear(kit.keeper, 1, materialAt(kit.keeperMaterials, value));
    wear(kit.outfield, outfieldDressed, outfield);
    wear(kit.flag, materialAt(kit.flagMaterials, value));
    setLabel(kit.label, team->label);
}

bool ItemChangeInGame::wearsChange(int index, const Team& team) const {
    const std::optional<int> rival = rivalSet(index, store().getInt("Objects"));
    if (!rival) {
        return false;
    }
    const KitSetKey& rivalRow = kitSetKeys[static_cast<std::size_t>(*rival)];
    // Set 13 faces set 12, whose number counts in a different team list, so the rival's own list
    // is read.
    const Team* user = rivalRow.list->at(store().getInt(rivalRow.key));
    const Kit* userKit = user ? homeKitOf(user->id) : nullptr;
    const Kit* ownKit = homeKitOf(team.id);
    return userKit && ownKit && looksAlike(*userKit, *ownKit);
}

} // namespace chaman
