/*
 * Turns presses in the cosmetics menu into stored selections, and draws the menu from what is
 * stored. Select and TeamBlock only write a key and click; refresh later reads the keys back to
 * set the markers, the kit preview and the club covers. Position also moves its own tick, which
 * refresh leaves alone. The tabs, the club list and the coin and gem pages are switched on the
 * spot and are not stored.
 */
#include "cosmetics/shop_item_in_menu.h"

#include "platform/store/store.h"
#include "shared/click.h"

namespace chaman {

namespace {

std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

/// Value 0, the free default, has markers too.
int markerCount(Category category) {
    // Sixteen clubs, for example, need 17 markers, for the values 0 to 16.
    return rowOf(category).size() + 1;
}

} // namespace

void ShopItemInMenu::Select(Category category, int value) {
    store().setInt(rowOf(category).key, value);
    playClick(game());
}

void ShopItemInMenu::TeamBlock() {
    store().setInt(rowOf(Category::team).key, teamBlockValue);
    playClick(game());
}

void ShopItemInMenu::Position(int position) {
    store().setInt(positionKey, position);
    // Positions count from 1 and ticks from 0, so position 1 lights tick 0.
    showOnly(settings_.positionTick, position - 1);
    playClick(game());
}

void ShopItemInMenu::ItemTabButton(ItemTab tab) {
    const int index = static_cast<int>(tab);
    showOnly(settings_.items, index);
    showOnly(settings_.itemsTick, index);
    setShown(settings_.faceCloseUp, tab == ItemTab::beards || tab == ItemTab::hares || tab == ItemTab::mustaches);
    playClick(game());
}

void ShopItemInMenu::TeamChoosebutten() {
    setShown(settings_.teamsItems[0], true);
    setShown(settings_.teamsItems[1], false);
    playClick(game());
}

void ShopItemInMenu::TeamChoosebuttenBack() {
    setShown(settings_.teamsItems[0], false);
    setShown(settings_.teamsItems[1], true);
    playClick(game());
}

void ShopItemInMenu::Coin() {
    setShown(settings_.shopItem[0], true);
    setShown(settings_.shopItem[1], false);
    // The open page's tab is disabled and the other enabled, so just one of the two can be
    // pressed.
    settings_.coinTab->setInteractable(false);
    settings_.gemTab->setInteractable(true);
    playClick(game());
}

void ShopItemInMenu::Gem() {
    setShown(settings_.shopItem[0], false);
    setShown(settings_.shopItem[1], true);
    settings_.coinTab->setInteractable(true);
    settings_.gemTab->setInteractable(false);
    playClick(game());
}

void ShopItemInMenu::refresh() {
    for (const CategoryRow& row : catalogue) {
        showMarkers(row.category);
    }
    showKit();
    showClubOverlays();
}

void ShopItemInMenu::showMarkers(Category category) {
    const int value = store().getInt(rowOf(category).key);
    // A value without an item, such as the club block's 17, leaves the markers as they were.
    if (value < 0 || value >= markerCount(category)) {
        return;
    }
    const Markers& markers = settings_.markers[at(category)];
    for (int i = 0; i < markerCount(category); ++i) {
        setShown(markers.unselect.at(at(i)), i != value);
    }
    for (int i = 0; i < markerCount(category); ++i) {
        setShown(markers.select.at(at(i)), i == value);
    }
}

void ShopItemInMenu::showKit() {
    const int value = store().getInt(rowOf(Category::team).key);
    // The club block's value has no kit material, so the preview keeps the last one.
    if (value < 0 || value >= markerCount(Category::team)) {
        return;
    }
    settings_.kitPreview->get<Renderer>().setMaterial(settings_.kitMaterials.at(at(value)));
}

void ShopItemInMenu::showClubOverlays() {
    const int club = store().getInt(rowOf(Category::team).key);
    const int clubs = rowOf(Category::team).size();
    if (club < 0 || club > clubs) {
        return;
    }
    // No club worn: every club button is covered, and the lists say why. A worn club uncovers its own button alone.
    for (const Ref<Object>& notice : settings_.allBlock) {
        setShown(notice, club == 0);
    }
    for (int group = 0; group < clubOverlayGroups; ++group) {
        const int entries = group < wideOverlayGroups ? clubs : narrowOverlayEntries;
        const Objects& overlays = settings_.teamsBlocks[at(group)];
        for (int i = 0; i < entries; ++i) {
            // Club 3 uncovers entry 2. With no club the comparison is with -1, which no entry
            // matches, so all stay covered. In the narrow group a club above 4 matches nothing
            // either, and its four entries stay covered.
            setShown(overlays.at(at(i)), i != club - 1);
        }
    }
}

} // namespace chaman
