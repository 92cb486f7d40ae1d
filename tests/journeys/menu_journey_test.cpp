#include "economy/grants.h"
#include "economy/prices.h"
#include "platform/adverts/house_adverts.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/counters.h"
#include "support/journey.h"

#include <random>

namespace chaman {
namespace {

using testing::Contains;
using testing::Not;

TEST(MenuJourney, AFirstRunTakesEveryWelcomeGiftBuysAndKeepsItAllAfterARestart) {
    Journey game;
    game.load("Menu");
    game.type("سارا");
    game.press("name.ok");
    game.press("welcome.collect");
    game.press("menu.instagram");
    game.press("follow.collect");
    game.press("menu.youtube");
    game.press("follow.collect");
    game.press("menu.video");
    game.press("video.watch");
    game.wait(HouseAdverts::cardSeconds);
    game.press("advert.close");
    game.press("video.collect");
    game.press("menu.competitions");
    game.press("afc.buy");
    game.press("back");
    game.press("back");
    game.press("menu.bags");
    game.press("bag.offer.1");
    game.press("bag.buy.1");
    game.press("bag.collect.1");
    game.press("back");
    EXPECT_THAT(game.links(), testing::SizeIs(2)) << "the two follow pages opened";

    game.restart();
    game.load("Menu");
    constexpr int gems = 200 + 100 + 200 + 20 - 100 - 10 + 5;
    constexpr int coins = 2500 + 500;
    EXPECT_EQ(game.get("GemAmount"), gems);
    EXPECT_EQ(game.get("MoneyAmount"), coins);
    EXPECT_EQ(game.get("BallCard1"), 5);
    EXPECT_EQ(game.get("afc"), 1);
    EXPECT_EQ(game.store().getString("user_name"), "سارا");
    EXPECT_TRUE(game.shows("سارا"));
    EXPECT_TRUE(game.shows(std::to_string(gems)));
    EXPECT_TRUE(game.shows(std::to_string(coins)));
    const std::vector<std::string> buttons = game.buttons();
    for (const std::string_view gone : {"name.ok", "welcome.collect", "menu.instagram", "menu.youtube"}) {
        EXPECT_THAT(buttons, Not(Contains(gone))) << "a first-run offer came back";
    }
    EXPECT_THAT(buttons, Contains("menu.video"));
}

TEST(MenuJourney, WithNothingInTheWalletTheVideoTheBigPrizeAndTrainingStayOpen) {
    Journey game;
    game.set("CreateClose", 1);
    game.set("oncereward", 1);
    game.load("Menu");
    for (const std::string_view open : {"menu.video", "menu.bigprize", "menu.training"}) {
        EXPECT_THAT(game.buttons(), Contains(open));
    }
    game.press("menu.competitions");
    EXPECT_THAT(game.buttons(), Contains("friendly.nogems"));
    EXPECT_THAT(game.buttons(), Not(Contains("friendly.buy")));
}

/// Keeps the books of what the presses should have paid and cost, from their names alone.
struct Ledger {
    int gems = 0;
    int coins = 0;
    std::string lastOffer;
    bool videoWatchedWhole = false;

    void note(const std::string& pressed) {
        const auto number = [&pressed](std::string_view prefix) { return std::stoi(pressed.substr(prefix.size())); };
        if (pressed == "welcome.collect") {
            gems += grants::Adddmoneyandtoken.gems;
            coins += grants::Adddmoneyandtoken.coins;
        } else if (pressed == "menu.instagram" || pressed == "menu.youtube") {
            lastOffer = pressed;
        } else if (pressed == "follow.collect") {
            gems += (lastOffer == "menu.instagram" ? grants::InstagramReward : grants::YoutubeReward).gems;
        } else if (pressed == "advert.close" && videoWatchedWhole) {
            gems += 20;
        } else if (pressed.starts_with("shop.buy.")) {
            // shop.buy.KEY.I
            const std::string rest = pressed.substr(std::string_view("shop.buy.").size());
            const std::size_t dot = rest.find('.');
            for (const CategoryRow& row : catalogue) {
                if (rest.substr(0, dot) == row.key) {
                    coins -= priceOf(row.category, std::stoi(rest.substr(dot + 1)));
                }
            }
        } else if (pressed.starts_with("bag.buy.")) {
            gems -= bagPrice(number("bag.buy."));
        } else if (pressed.starts_with("bag.collect.")) {
            const Grant& money = bagMoneyGrant(bagPrice(number("bag.collect.")));
            gems += money.gems;
            coins += money.coins;
        } else {
            for (const TicketRow& row : tickets) {
                if (pressed == std::string(row.button) + ".buy") {
                    gems -= row.gems;
                }
            }
        }
    }
};

TEST(MenuJourney, NoOrderOfPressesPaysTwiceRefundsOrGoesBelowZero) {
    for (const unsigned seed : {1U, 2U, 3U}) {
        Journey game;
        game.load("Menu");
        game.type("Ali");
        std::mt19937 pick(seed);
        Ledger ledger;
        for (int step = 0; step < 200; ++step) {
            std::vector<std::string> choices = game.buttons();
            std::erase(choices, "confirm.yes"); // leaves the game
            ASSERT_FALSE(choices.empty()) << "stuck at step " << step;
            const std::string pressed = choices[pick() % choices.size()];
            ledger.videoWatchedWhole = pressed == "advert.close" && pick() % 2 == 0;
            if (ledger.videoWatchedWhole) {
                game.wait(HouseAdverts::cardSeconds);
            }
            game.press(pressed);
            ledger.note(pressed);
            if (pick() % 40 == 0) {
                game.restart();
                game.load("Menu");
            }
            const auto& wallet = game.game().state<WalletCounters>();
            ASSERT_GE(game.get("GemAmount"), 0) << "after " << pressed;
            ASSERT_GE(game.get("MoneyAmount"), 0) << "after " << pressed;
            ASSERT_EQ(wallet.gems.value(), game.get("GemAmount")) << "after " << pressed;
            ASSERT_EQ(wallet.coins.value(), game.get("MoneyAmount")) << "after " << pressed;
            ASSERT_EQ(game.get("GemAmount"), ledger.gems) << "after " << pressed << ", seed " << seed;
            ASSERT_EQ(game.get("MoneyAmount"), ledger.coins) << "after " << pressed << ", seed " << seed;
        }
    }
}

} // namespace
} // namespace chaman
