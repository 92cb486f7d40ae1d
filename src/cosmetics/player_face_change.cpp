/*
 * Dresses the menu's player from the stored selections, swapping materials for the ball and boots
 * and showing one of several objects for the rest.
 */
#include "cosmetics/player_face_change.h"

#include "platform/store/store.h"
#include "shared/worn.h"

namespace chaman {

void PlayerFaceChange::refresh() {
    // Uses the same catalogue key that ShopItemInMenu::Select writes, which is how a choice
    // reaches the player.
    const auto value = [this](Category category) { return store().getInt(rowOf(category).key); };
    setWornMaterial(settings_.ball, settings_.ballMaterials, Category::ball, value(Category::ball));
    showWorn(settings_.beards, Category::beard, value(Category::beard));
    showWorn(settings_.heads, Category::head, value(Category::head));
    showWorn(settings_.hares, Category::hare, value(Category::hare));
    showWorn(settings_.mustaches, Category::mustache, value(Category::mustache));
    for (const Ref<Object>& boot : settings_.shoes) {
        setWornMaterial(boot, settings_.shoeMaterials, Category::shoe, value(Category::shoe));
    }
}

} // namespace chaman
