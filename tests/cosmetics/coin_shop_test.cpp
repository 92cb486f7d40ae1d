/*
 * Drives the coin shop, its not-enough-money overlays, the sliding warning and the player preview
 * through the CosmeticsMenu fixture. A test writes coins or a worn item to the store, lets a frame
 * pass, and reads which objects are shown. Buy writes the store during the call, while the look is
 * checked after a frame.
 */
#include "cosmetics_fixture.h"

namespace chaman {
namespace {

using testing::IsEmpty;

/// Every item, in catalogue order.
template <class F> void forEachItem(F&& f) {
    for (const CategoryRow& row : catalogue) {
        for (int item = 1; item <= row.size(); ++item) {
            f(row, item);
        }
    }
}

TEST(CoinShop, OffersAndOverlaysExactlyByThePrice) {
    CosmeticsMenu menu;
    EXPECT_EQ(menu.shop.coinsLabel->text(), "0");
    forEachItem([&](const CategoryRow& row, int item) {
        // Item numbers start at 1 and the object lists at 0, so item 1 is entry 0.
        const auto i = static_cast<std::size_t>(item - 1);
        const int price = priceOf(row.category, item);
        // Exactly the price is enough and one coin less is not, so the rule has to compare with
        // coins >= price.
        menu.setCoins(price);
        EXPECT_TRUE(CosmeticsMenu::shown(menu.entries(row.category).purchase[i])) << row.ownershipKey(item);
        EXPECT_FALSE(CosmeticsMenu::shown(menu.noMoney(row.category)[i])) << row.ownershipKey(item);
        menu.setCoins(price - 1);
        EXPECT_FALSE(CosmeticsMenu::shown(menu.entries(row.category).purchase[i])) << row.ownershipKey(item);
        EXPECT_TRUE(CosmeticsMenu::shown(menu.noMoney(row.category)[i])) << row.ownershipKey(item);
    });

    struct Case {
        int coins;
        int onSale;
    };
    // Boots 10 and hair 9 cost the most. 7,000: nets 1, 2 and 7, ball 1, commentator 1, head 1 and clubs 9 to 16.
    for (const Case c : {Case{0, 0}, {2500, 4}, {7000, 14}, {16999, 84}, {17000, 86}, {-5, 0}}) {
        menu.setCoins(c.coins);
        int offered = 0;
        int overlaid = 0;
        forEachItem([&](const CategoryRow& row, int item) {
            offered += CosmeticsMenu::shown(menu.entries(row.category).purchase[static_cast<std::size_t>(item - 1)]);
            overlaid += CosmeticsMenu::shown(menu.noMoney(row.category)[static_cast<std::size_t>(item - 1)]);
        });
        EXPECT_EQ(offered, c.onSale) << c.coins;
        // No item is owned in this test, so whatever is not offered must be overlaid: at 7,000
        // coins 14 offers leave 72 overlays.
        EXPECT_EQ(overlaid, 86 - c.onSale) << c.coins;
        EXPECT_EQ(menu.notMoney.coinsLabel->text(), std::to_string(c.coins));
    }
}

TEST(CoinShop, ABuyPaysOnceMarksTheItemOwnedAndOffersItNoMore) {
    CosmeticsMenu menu;
    menu.setCoins(20000);
    menu.coinShop->Buy(Category::net, 1);
    menu.game.runFrame();
    // Net 1 costs 7,000, so 20,000 falls to 13,000.
    EXPECT_EQ(menu.stored("MoneyAmount"), 13000);
    EXPECT_EQ(menu.stored("net1"), 1);
    const auto& net = menu.entries(Category::net);
    EXPECT_FALSE(CosmeticsMenu::shown(net.buy[0]));
    // This noMoney list belongs to the shop's own entries; menu.noMoney() returns the separate
    // overlays of NotMoney.
    EXPECT_FALSE(CosmeticsMenu::shown(net.noMoney[0]));
    EXPECT_TRUE(CosmeticsMenu::shown(net.select[0]));
    EXPECT_FALSE(CosmeticsMenu::shown(net.purchase[0]));
    EXPECT_TRUE(CosmeticsMenu::shown(net.purchase[1])) << "6,000 is still covered";

    // Two buys in one frame both come off the working count.
    menu.coinShop->Buy(Category::team, 13);
    menu.coinShop->Buy(Category::head, 1);
    EXPECT_EQ(menu.stored("MoneyAmount"), 13000 - 2500 - 6000);
    // The buy handler checks nothing: the hidden purchase object is what stops it.
    menu.coinShop->Buy(Category::stadium, 3);
    menu.game.runFrame();
    // 4,500 was left and stadium 3 costs 13,000, so the count goes below zero and is stored as it
    // is, not clamped.
    EXPECT_EQ(menu.stored("MoneyAmount"), -8500);
    EXPECT_EQ(menu.shop.coinsLabel->text(), "-8500");
    forEachItem([&](const CategoryRow& row, int item) {
        EXPECT_FALSE(CosmeticsMenu::shown(menu.entries(row.category).purchase[static_cast<std::size_t>(item - 1)]));
    });

    // A value that nothing writes is not owned and not on sale.
    menu.setCoins(20000);
    menu.set("ball2", 2);
    // Ownership is the exact value 1. With 2 the buy object stays up as for an unowned item, yet
    // the offer is withheld although 20,000 coins would cover it.
    EXPECT_TRUE(CosmeticsMenu::shown(menu.entries(Category::ball).buy[1]));
    EXPECT_FALSE(CosmeticsMenu::shown(menu.entries(Category::ball).purchase[1]));
}

TEST(CoinShop, TheRewardAndTheWipeLastOnlyIfExitShopStoresThem) {
    CosmeticsMenu menu;
    menu.setCoins(3000);
    // The reward goes to the working count alone. The frame then reloads that count from the
    // store, and the 5,000 coins are lost.
    menu.coinShop->JayzeBozorgReward();
    menu.game.runFrame();
    EXPECT_EQ(menu.stored("MoneyAmount"), 3000);
    EXPECT_EQ(menu.coinShop->coins(), 3000) << "the working count is read again every frame";
    menu.coinShop->JayzeBozorgReward();
    // With no frame between the reward and exitShop, the working count still holds 3,000 + 5,000
    // and is written out.
    menu.coinShop->exitShop();
    EXPECT_EQ(menu.stored("MoneyAmount"), 8000);

    menu.set("ball3", 1);
    menu.set("Ball", 3);
    menu.coinShop->resetSettingsStore();
    menu.game.runFrame();
    // Even the coin key is gone, which also shows that a frame writes nothing back to the store.
    EXPECT_THAT(menu.game.store().entries(), IsEmpty());
    EXPECT_EQ(menu.shop.coinsLabel->text(), "0");
    EXPECT_TRUE(CosmeticsMenu::shown(menu.entries(Category::ball).select[2])) << "the owned look stays until a reload";

    // The wipe leaves 1,000 in the working count; storing it before a frame passes makes it the
    // sole entry.
    menu.coinShop->resetSettingsStore();
    menu.coinShop->exitShop();
    EXPECT_EQ(menu.game.store().entries(), (std::map<std::string, Store::Value>{{"MoneyAmount", 1000}}));
}

TEST(CoinShop, TheWarningSlidesInAndOut) {
    CosmeticsMenu menu;
    Object& panel = menu.page.addChild("warning");
    auto& slide = panel.add<ui::SlidePanel>(ui::SlidePanel::Settings{});
    menu.overlays->settings().warning = slide;
    // Drops the sounds started so far, so the count at the end covers just the three calls.
    menu.game.audio().takeStarted();
    // The second opening finds the panel already open: it stays open, yet its sound is still
    // counted.
    for (const bool open : {true, true, false}) {
        open ? menu.overlays->CoinWarningRun() : menu.overlays->CoinWarningBack();
        menu.game.runFrame();
        EXPECT_EQ(slide.isOpen(), open);
    }
    EXPECT_EQ(menu.game.audio().takeStarted().size(), 3U);
}

TEST(Preview, WearsTheWornFaceBallAndBoots) {
    CosmeticsMenu menu;
    const PlayerFaceChange::Settings& p = menu.preview;
    // With nothing stored the values read as 0: the first ball material and head 0, but no beard
    // or hair, whose lists have no object for 0.
    EXPECT_EQ(CosmeticsMenu::materialOf(p.ball), p.ballMaterials[0]);
    EXPECT_THAT(CosmeticsMenu::shownOf(p.heads), testing::ElementsAre(0));
    EXPECT_THAT(CosmeticsMenu::shownOf(p.beards), IsEmpty());
    EXPECT_THAT(CosmeticsMenu::shownOf(p.hares), IsEmpty());

    struct Case {
        std::string_view key;
        int value;
        const Objects* group;
        std::vector<int> shown;
    };
    // The rows build on one another. A head's number equals its index because entry 0 is the
    // default head, while in the other groups item 1 is entry 0. Hare 11 and Head 4 lie past the
    // end and must leave the look of the earlier rows.
    for (const Case& c : {Case{"Beard", 3, &p.beards, {2}},
                          {"Hare", 10, &p.hares, {9}},
                          {"Head", 3, &p.heads, {3}},
                          {"Mustache", 4, &p.mustaches, {3}},
                          {"Mustache", 0, &p.mustaches, {}},
                          {"Hare", 11, &p.hares, {9}},
                          {"Head", 4, &p.heads, {3}}}) {
        menu.set(c.key, c.value);
        EXPECT_EQ(CosmeticsMenu::shownOf(*c.group), c.shown) << c.key << " " << c.value;
    }
    // Materials 0 to 10 exist, so 11 and -1 keep 7 on the ball and both shoes, and the closing 0
    // proves that the look can still change.
    for (const auto& [value, material] : {std::pair{7, 7}, {11, 7}, {-1, 7}, {0, 0}}) {
        menu.set("Ball", value);
        menu.set("Shoe", value);
        EXPECT_EQ(CosmeticsMenu::materialOf(p.ball), p.ballMaterials[static_cast<std::size_t>(material)]);
        EXPECT_EQ(CosmeticsMenu::materialOf(p.shoes[0]), p.shoeMaterials[static_cast<std::size_t>(material)]);
        EXPECT_EQ(CosmeticsMenu::materialOf(p.shoes[1]), p.shoeMaterials[static_cast<std::size_t>(material)]);
    }
}

} // namespace
} // namespace chaman
