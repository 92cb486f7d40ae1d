#include "presentation/shop_item_in_game.h"

#include "platform/store/store.h"
#include "shared/worn.h"

namespace chaman {

namespace {

std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

constexpr int bootsPerPosition = 2;

} // namespace

void ShopItemInGame::refresh() {
    const auto value = [this](Category category) { return store().getInt(rowOf(category).key); };
    setWornMaterial(settings_.ball, settings_.ballMaterials, Category::ball, value(Category::ball));
    dressBodies();
    setWornMaterial(settings_.grass, settings_.grassMaterials, Category::grass, value(Category::grass));
    dressNets(value(Category::net));
    showWorn(settings_.stadiums, Category::stadium, value(Category::stadium));
    showPosition(store().getInt(positionKey));
    showClubBlocks(value(Category::team));
    showWorn(settings_.weathers, Category::weather, value(Category::weather));
    showCommentator(value(Category::reporter));
}

void ShopItemInGame::dressBodies() {
    const auto value = [this](Category category) { return store().getInt(rowOf(category).key); };
    const int beard = value(Category::beard);
    const int head = value(Category::head);
    const int hare = value(Category::hare);
    const int mustache = value(Category::mustache);
    const int shoe = value(Category::shoe);
    for (const Body& body : settings_.bodies) {
        showWorn(body.beards, Category::beard, beard);
        showWorn(body.heads, Category::head, head);
        showWorn(body.hares, Category::hare, hare);
        showWorn(body.mustaches, Category::mustache, mustache);
        for (const Ref<Object>& boot : body.shoes) {
            setWornMaterial(boot, settings_.shoeMaterials, Category::shoe, shoe);
        }
    }
}

void ShopItemInGame::dressNets(int value) {
    for (const auto& goal : settings_.nets) {
        for (int panel = 0; panel < netPanels; ++panel) {
            setWornMaterial(goal[at(panel)], settings_.netMaterials[at(panel / 2)], Category::net, value);
        }
    }
}

void ShopItemInGame::showPosition(int position) {
    // No position chosen yet: the items stay as the scene built them.
    if (position < 1 || position > positionCount || settings_.positionItems.empty()) {
        return;
    }
    for (int i = 0; i < positionCount; ++i) {
        setShown(settings_.positionItems.at(at(i)), i == position - 1);
    }
    for (int i = 0; i < positionCount * bootsPerPosition; ++i) {
        setShown(settings_.shoesPositionItems.at(at(i)), i / bootsPerPosition == position - 1);
    }
}

void ShopItemInGame::showClubBlocks(int club) {
    if (club < 0 || club > teamBlockValue || settings_.positionItemsBlock.empty()) {
        return;
    }
    // Every club item blocks alike; no club, or the club block, clears them all.
    const bool blocked = club >= 1 && club <= rowOf(Category::team).size();
    for (int i = 0; i < positionCount; ++i) {
        setShown(settings_.positionItemsBlock.at(at(i)), blocked);
    }
    for (int i = 0; i < positionCount * bootsPerPosition; ++i) {
        setShown(settings_.shoesPositionItemsBlock.at(at(i)), blocked);
    }
}

void ShopItemInGame::showCommentator(int commentator) {
    if (!wearable(Category::reporter, commentator)) {
        return;
    }
    for (int group = 0; group < commentators; ++group) {
        for (int i = 0; i < commentatorParts; ++i) {
            setShown(settings_.reporters[at(group)].at(at(i)), group == commentator - 1);
        }
    }
}

} // namespace chaman
