/*
 * Runs the gem shop, its overlays and the bag chain menu together on one store and one page. A
 * call to ShopControlScript or BaginGame changes the stored keys, and the next frame brings the
 * groups, overlays and buttons into line with them. A bag passes through three calls in a fixed
 * order: BaginGame::Bag() offers it, ShopControlScript::Bag() buys and opens it, and BagClose()
 * moves its pack on to the next button.
 */
#include "economy/shop_control_script.h"
#include "support/test_game.h"

namespace chaman {
namespace {

/// The gem shop with every object that its rules show and hide, and the bag chain menu.
struct Shop {
    TestGame game;
    ShopControlScript::Settings objects;
    NotToken::Settings overlays;
    BaginGame::Settings chain;
    ShopControlScript* shop = nullptr;
    BaginGame* bags = nullptr;

    Shop() {
        Object& page = game.add("page");
        // The second argument is how the object looks before any rule has run. That matters
        // because a rule leaves alone the objects of a ticket or pack whose key was never written.
        const auto make = [&page](std::string name, bool shown = true) -> Ref<Object> {
            return page.addChild(std::move(name)).setShown(shown);
        };
        objects.menu = make("menu");
        objects.items = make("items", false);
        for (int i = 0; i < teamListPageCount; ++i) {
            objects.teamLists[static_cast<std::size_t>(i)] = make("list", false);
            objects.backs[static_cast<std::size_t>(i)] = make("back", false);
        }
        for (std::size_t i = 0; i < ticketCount; ++i) {
            // A ticket never bought keeps the look it starts with, so its buy group must begin
            // shown and its enter group hidden.
            objects.tickets[i] = {make("buyGroup"), make("enterGroup", false), make("buy")};
            overlays.ticketOverlays[i] = make("overlay");
        }
        for (std::size_t i = 0; i < bagCount; ++i) {
            objects.bags[i] = {make("offer", false), make("opened", false), make("buy")};
            overlays.bagOverlays[i] = make("overlay");
            // Only the first button of each pack starts visible; the others appear as the bags
            // before them are closed.
            chain.buttons[i] = make("button", i % bagsPerPack == 0);
        }
        Object& rules = game.add("rules");
        shop = &rules.add<ShopControlScript>(objects);
        rules.add<NotToken>(overlays);
        bags = &rules.add<BaginGame>(chain);
        game.runFrame();
    }

    // Runs a frame as well, so what is shown already matches the new amount. A test that needs the
    // scripts to lag behind the store writes the key itself.
    void setGems(int gems) {
        game.store().setInt("GemAmount", gems);
        game.runFrame();
    }
    int stored(std::string_view key) { return game.store().getInt(key); }
    static bool shown(const Ref<Object>& object) { return object->shown(); }
    const ShopControlScript::TicketObjects& ticket(Ticket t) { return objects.tickets[static_cast<std::size_t>(t)]; }
    // Bags are numbered from 1 across all packs, while the arrays start at 0.
    const ShopControlScript::BagObjects& bag(int n) { return objects.bags[static_cast<std::size_t>(n - 1)]; }
    bool chainShows(int n) { return shown(chain.buttons[static_cast<std::size_t>(n - 1)]); }
};

TEST(GemShop, SellsExactlyWhatTheGemsCoverAndOverlaysTheRest) {
    Shop shop;
    struct Case {
        int price;
        std::function<Ref<Object>(Shop&)> buy, overlay;
    };
    const auto ticket = [](Ticket t) {
        // The ticket is captured by value because the functions are called after this lambda has
        // returned. They take the Shop as an argument, so they can be made without one.
        return Case{ticketRow(t).gems, [t](Shop& s) { return s.ticket(t).buyObject; },
                    [t](Shop& s) { return s.overlays.ticketOverlays[static_cast<std::size_t>(t)]; }};
    };
    const auto bag = [](int n) {
        return Case{bagPrice(n), [n](Shop& s) { return s.bag(n).buyObject; },
                    [n](Shop& s) { return s.overlays.bagOverlays[static_cast<std::size_t>(n - 1)]; }};
    };
    for (const Case& item : {ticket(Ticket::Winner), ticket(Ticket::Friendly), ticket(Ticket::AsiaNational), bag(5),
                             bag(3), bag(48), bag(1)}) {
        // One gem short and then the exact price. The buy object and the overlay must swap between
        // the two, so exactly one of them shows at either amount.
        for (const int gems : {item.price - 1, item.price}) {
            shop.setGems(gems);
            const bool affordable = gems >= item.price;
            EXPECT_EQ(Shop::shown(item.buy(shop)), affordable) << item.price << " at " << gems;
            EXPECT_EQ(Shop::shown(item.overlay(shop)), !affordable) << item.price << " at " << gems;
        }
    }
}

TEST(GemShop, ATicketIsBoughtOnceAndEnteredUntilItsCompetitionEnds) {
    Shop shop;
    // The ticket costs 100, which leaves 50. That would not cover a second one, so entering again
    // has to work without paying.
    shop.setGems(150);
    shop.shop->Buy(Ticket::Afc);
    EXPECT_EQ(shop.stored("GemAmount"), 50);
    EXPECT_EQ(shop.stored("afc"), 1);
    // The page is turned by Buy() itself and checked before any frame. The swap from buy group to
    // enter group is checked after the next one.
    EXPECT_FALSE(Shop::shown(shop.objects.menu));
    EXPECT_TRUE(Shop::shown(shop.objects.teamLists[static_cast<std::size_t>(TeamListPage::Afc)]));
    EXPECT_TRUE(Shop::shown(shop.objects.backs[4]));
    shop.game.runFrame();
    EXPECT_FALSE(Shop::shown(shop.ticket(Ticket::Afc).buyGroup));
    EXPECT_TRUE(Shop::shown(shop.ticket(Ticket::Afc).enterGroup));

    shop.shop->Back(TeamListPage::Afc);
    shop.shop->Normal(TeamListPage::Afc);
    EXPECT_EQ(shop.stored("GemAmount"), 50) << "entering again costs nothing";

    // The key reads 1 while the ticket can be used and 2 when its competition is over; 2 puts the
    // ticket back on sale.
    shop.game.store().setInt("afc", 2); // the cup's end
    shop.game.runFrame();
    EXPECT_TRUE(Shop::shown(shop.ticket(Ticket::Afc).buyGroup));
    EXPECT_FALSE(Shop::shown(shop.ticket(Ticket::Afc).enterGroup));
    EXPECT_TRUE(Shop::shown(shop.ticket(Ticket::Jamhazfi).buyGroup)) << "a ticket never bought keeps its look";
}

TEST(GemShop, APurchaseCountsGemsThatLandedSinceTheLastFrame) {
    Shop shop;
    shop.setGems(100);
    // Written without a frame, so the last amount the scripts saw in one is 100. Bag 1 costs 10
    // and must leave 120 - 10 = 110; working from the older amount would leave 90 and lose the
    // reward.
    shop.game.store().setInt("GemAmount", 120); // a video's reward, this frame
    shop.shop->Bag(1);
    EXPECT_EQ(shop.stored("GemAmount"), 110);
}

TEST(BagChain, OffersBuysOpensAndClosesEachBagInTurn) {
    Shop shop;
    shop.setGems(1000);
    struct Step {
        int bag, offered, menu, opened, closed, closedMenu, nextButton;
    };
    // Within a pack the state key takes three values a bag and the Block key two. With k bags
    // before it in its pack, a bag is offered at 3k + 1, opened at 3k + 2 and closed at 3k + 3,
    // and its Block goes from 2k + 1 to 2k + 2. Bag 15 is third in pack 2, so k is 2: 7, 8, 9 and
    // 5, 6. Bag 60 ends pack 5, so the next button is that pack's first, 49.
    for (const auto& [n, offered, menu, opened, closed, closedMenu, next] : {
             Step{1, 1, 1, 2, 3, 2, 2},
             {5, 13, 9, 14, 15, 10, 6},
             {15, 7, 5, 8, 9, 6, 16},
             {60, 34, 23, 35, 36, 24, 49},
         }) {
        const std::string state = "BagPack" + std::to_string(packOf(n));
        // Read before the offer, so the check after the purchase also shows that being offered a
        // bag costs nothing.
        const int gems = shop.stored("GemAmount");
        shop.bags->Bag(n);
        shop.game.runFrame();
        EXPECT_EQ(shop.stored(state), offered);
        EXPECT_EQ(shop.stored(state + "Block"), menu);
        EXPECT_TRUE(Shop::shown(shop.bag(n).offer));
        // Walks every button of the bag's own pack: for bag 15 these are 13 to 24. All stay hidden
        // while an offer is open.
        for (int j = 0; j < bagsPerPack; ++j) {
            EXPECT_FALSE(shop.chainShows((packOf(n) - 1) * bagsPerPack + j + 1)) << "no way round an offer";
        }

        shop.shop->Bag(n);
        shop.game.runFrame();
        EXPECT_EQ(shop.stored(state), opened);
        EXPECT_EQ(shop.stored("GemAmount"), gems - bagPrice(n));
        EXPECT_TRUE(Shop::shown(shop.bag(n).opened));
        EXPECT_FALSE(Shop::shown(shop.bag(n).offer));

        shop.shop->BagClose(n);
        shop.game.runFrame();
        EXPECT_EQ(shop.stored(state), closed);
        EXPECT_EQ(shop.stored(state + "Block"), closedMenu);
        EXPECT_FALSE(Shop::shown(shop.bag(n).opened));
        EXPECT_TRUE(shop.chainShows(next)) << "after bag " << n;
    }
    // Bag 25 opens pack 3, and the steps above only touch packs 1, 2 and 5.
    EXPECT_TRUE(shop.chainShows(25)) << "an untouched pack keeps its first button";
}

TEST(BagChain, IgnoresValuesOutsideTheChain) {
    Shop shop;
    // The first values past the end: the last of a pack's 12 bags uses 24 for Block and 36 for the
    // state. With 25 and 37 the first button must stay and no offer may open for bag 12.
    shop.game.store().setInt("BagPack1Block", 25);
    shop.game.store().setInt("BagPack1", 37);
    shop.game.runFrame();
    EXPECT_TRUE(shop.chainShows(1));
    EXPECT_FALSE(Shop::shown(shop.bag(12).offer));
}

} // namespace
} // namespace chaman
