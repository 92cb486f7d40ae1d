/*
 * Builds the cosmetics menu out of bare objects under one page: the constructor fills the four
 * settings structs, hands them to the rules and runs a frame, so a test starts with the menu as an
 * empty store dresses it. The helpers make object groups, materials and models with a renderer,
 * and turn a group into the indexes of its shown members.
 */
#include "cosmetics_fixture.h"

namespace chaman {

CosmeticsMenu::CosmeticsMenu() : page(game.add("page")) {
    for (const CategoryRow& row : catalogue) {
        // A category needs one marker more than it has items, since value 0 has a marker too. The
        // entries below have no such slot, so item n is marker n but entry n - 1.
        markers(row.category) = {makeMany(row.size() + 1), makeMany(row.size() + 1, false)};
        entries(row.category) = {makeMany(row.size()), makeMany(row.size()), makeMany(row.size(), false),
                                 makeMany(row.size(), false)};
        noMoney(row.category) = makeMany(row.size(), false);
    }
    for (int i = 0; i < 2; ++i) {
        sel.shopItem[static_cast<std::size_t>(i)] = make(i == 0);
        sel.teamsItems[static_cast<std::size_t>(i)] = make(i == 1);
    }
    for (std::size_t i = 0; i < itemTabCount; ++i) {
        sel.items[i] = make(i == 0);
        sel.itemsTick[i] = make(i == 0);
    }
    for (auto& tick : sel.positionTick) {
        tick = make(false);
    }
    for (int group = 0; group < clubOverlayGroups; ++group) {
        // The first wideOverlayGroups groups cover 16 clubs, the rest just 4.
        sel.teamsBlocks[static_cast<std::size_t>(group)] = makeMany(group < wideOverlayGroups ? 16 : 4);
    }
    sel.allBlock = makeMany(4);
    sel.faceCloseUp = make(false);
    sel.coinTab = page.addChild("C").add<ui::Button>();
    sel.gemTab = page.addChild("G").add<ui::Button>();
    sel.kitPreview = withRenderer();
    // Indexed by the Team value itself: 0 for no club, then 16 clubs.
    sel.kitMaterials = materials(17);

    preview = {.ball = withRenderer(),
               .ballMaterials = materials(11),
               .beards = makeMany(5, false),
               .heads = makeMany(4, false),
               .hares = makeMany(10, false),
               .mustaches = makeMany(5, false),
               .shoes = {withRenderer(), withRenderer()},
               .shoeMaterials = materials(11)};

    shop.coinsLabel = page.addChild("coins").add<ui::Label>("", TextStyle{});
    notMoney.coinsLabel = page.addChild("coins").add<ui::Label>("", TextStyle{});

    Object& rules = game.add("rules");
    // The rules come after the settings are filled in. Tests go on reading sel, shop and the
    // others because these refer to the same objects as the rules do.
    selector = &rules.add<ShopItemInMenu>(sel);
    coinShop = &rules.add<ShopMoneyControlScript>(shop);
    overlays = &rules.add<NotMoney>(notMoney);
    rules.add<PlayerFaceChange>(preview);
    game.runFrame();
}

Objects CosmeticsMenu::makeMany(int count, bool shown) {
    Objects group;
    for (int i = 0; i < count; ++i) {
        group.push_back(make(shown));
    }
    return group;
}

std::vector<MaterialPtr> CosmeticsMenu::materials(int count) {
    std::vector<MaterialPtr> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        made.push_back(makeMaterial());
    }
    return made;
}

Ref<Object> CosmeticsMenu::withRenderer() {
    Object& object = page.addChild("model");
    // The mesh has empty geometry, as the tests look at the renderer's material alone.
    object.add<Renderer>(std::make_shared<Mesh>(Geometry{}));
    return object;
}

std::vector<int> CosmeticsMenu::shownOf(const Objects& group) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->shown()) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

} // namespace chaman
