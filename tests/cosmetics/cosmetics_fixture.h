/*
 * Declares the shared test bed of the cosmetics tests: a test changes the store or calls a rule
 * through the pointers, then looks at the objects through the settings kept here. The category
 * accessors turn a Category into the array index that the settings use.
 */
#pragma once

#include "cosmetics/player_face_change.h"
#include "cosmetics/shop_item_in_menu.h"
#include "cosmetics/shop_money_control_script.h"
#include "platform/text/text.h"
#include "platform/ui/graphics.h"
#include "support/test_game.h"

namespace chaman {

/// The cosmetics menu's three rules and the preview, with every object that they show and hide.
struct CosmeticsMenu {
    // Must stay above page, which the constructor makes from it; members are initialised in this
    // order.
    TestGame game;
    Object& page;
    ShopItemInMenu::Settings sel;
    ShopMoneyControlScript::Settings shop;
    NotMoney::Settings notMoney;
    PlayerFaceChange::Settings preview;
    ShopItemInMenu* selector = nullptr;
    ShopMoneyControlScript* coinShop = nullptr;
    NotMoney* overlays = nullptr;

    CosmeticsMenu();

    Ref<Object> make(bool shown = true) { return page.addChild("part").setShown(shown); }
    Objects makeMany(int count, bool shown = true);
    static std::vector<MaterialPtr> materials(int count);
    Ref<Object> withRenderer();

    void setCoins(int coins) { set("MoneyAmount", coins); }
    // Returns after a full frame, so the rules have already seen the value. Writing several keys
    // this way runs a frame for each.
    void set(std::string_view key, int value) {
        game.store().setInt(key, value);
        game.runFrame();
    }
    int stored(std::string_view key) { return game.store().getInt(key); }
    static bool shown(const Ref<Object>& object) { return object->shown(); }
    /// The indexes of a group's shown members.
    static std::vector<int> shownOf(const Objects& group);
    // The object must have a renderer, as those from withRenderer do.
    static const MaterialPtr& materialOf(const Ref<Object>& object) { return object->get<Renderer>().material(); }

    ShopMoneyControlScript::Entries& entries(Category category) {
        return shop.items[static_cast<std::size_t>(category)];
    }
    // The overlays of NotMoney, not the noMoney list inside entries().
    Objects& noMoney(Category category) { return notMoney.overlays[static_cast<std::size_t>(category)]; }
    ShopItemInMenu::Markers& markers(Category category) { return sel.markers[static_cast<std::size_t>(category)]; }
};

} // namespace chaman
