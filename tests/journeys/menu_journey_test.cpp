/*
 * Drives the main menu as a player would, by typing, keys and named buttons, then checks the
 * buttons on offer, the texts shown and the values kept. A test that goes straight to load("Menu")
 * starts at the name field of a first run, while one that calls returning() first starts on the
 * main page. Most tests follow one fixed path and check where it ends. The random walk instead
 * presses whatever is offered, and after each press compares the wallet with a Ledger that works
 * out the right balance from the button names alone. Prices and gifts come partly from the game's
 * own tables and partly from plain numbers, so a change of price can need a change here too.
 */
#include "economy/grants.h"
#include "economy/prices.h"
#include "platform/adverts/house_adverts.h"
#include "platform/audio/audio.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/counters.h"
#include "shell/menu_manager.h"
#include "support/journey.h"

#include <random>
#include <set>

namespace chaman {
namespace {

using testing::Contains;
using testing::Not;

TEST(MenuJourney, AFirstRunTakesEveryWelcomeGiftBuysAndKeepsItAllAfterARestart) {
    Journey game;
    // A gift taken chimes and a purchase rings the till, over the click of the button.
    const auto heard = [&game](std::string_view button) {
        // Emptied before the press, so that the list returned afterwards holds the clips of this
        // press and not those of earlier ones.
        game.game().audio().takeStarted();
        game.press(button);
        return game.game().audio().takeStarted();
    };
    game.load("Menu");
    game.type("سارا");
    game.press("name.ok");
    EXPECT_THAT(heard("welcome.collect"), Contains("ui/coin"));
    game.press("menu.instagram");
    EXPECT_THAT(heard("follow.collect"), Contains("ui/coin"));
    game.press("menu.youtube");
    game.press("follow.collect");
    game.press("menu.video");
    game.press("video.watch");
    // The advert stays up for its full time before it is closed, because closing it early pays no
    // gems.
    game.wait(HouseAdverts::cardSeconds);
    game.press("advert.close");
    game.press("video.collect");
    game.press("menu.competitions");
    EXPECT_THAT(heard("national.buy"), Contains("ui/buy"));
    game.press("back");
    game.press("back");
    game.press("menu.bags");
    game.press("bag.offer.1");
    EXPECT_THAT(heard("bag.buy.1"), Contains("ui/buy"));
    EXPECT_THAT(heard("bag.collect.1"), Contains("ui/coin"));
    game.press("back");
    EXPECT_THAT(game.links(), testing::SizeIs(2)) << "the two follow pages opened";

    // Everything below is read after a restart, so a gift or purchase that lived only in memory
    // would fail here.
    game.restart();
    game.load("Menu");
    // 520 gems come in, 110 are spent and 5 come back, which leaves 315. The terms are written out
    // rather than read from the grant and price tables, so a changed gift or price must be changed
    // here as well.
    constexpr int gems = 200 + 100 + 200 + 20 - 100 - 10 + 5;
    constexpr int coins = 2500 + 500;
    EXPECT_EQ(game.get("GemAmount"), gems);
    EXPECT_EQ(game.get("MoneyAmount"), coins);
    EXPECT_EQ(game.get("BallCard1"), 5);
    EXPECT_EQ(game.get("national"), 1);
    EXPECT_EQ(game.store().getString("user_name"), "سارا");
    EXPECT_TRUE(game.shows("سارا"));
    EXPECT_TRUE(game.shows(std::to_string(gems)));
    EXPECT_TRUE(game.shows(std::to_string(coins)));
    const std::vector<std::string> buttons = game.buttons();
    for (const std::string_view gone : {"name.ok", "welcome.collect", "menu.instagram", "menu.youtube"}) {
        EXPECT_THAT(buttons, Not(Contains(gone))) << "a first-run offer came back";
    }
    // The video is no first-run offer: it stays on the main page after it has been watched and
    // paid.
    EXPECT_THAT(buttons, Contains("menu.video"));
}

TEST(MenuJourney, EnterOrSpaceTakesTheWelcomeGiftWhoseButtonIsThePanelsOnly) {
    for (const Key key : {Key::enter, Key::space}) {
        Journey game;
        game.load("Menu");
        game.type("سارا");
        game.press("name.ok");
        // The key test means something only while this is the sole button. With a second one on
        // offer, Enter or Space could land elsewhere, so the test stops here if the list differs.
        ASSERT_EQ(game.buttons(), std::vector<std::string>{"welcome.collect"});
        game.key(key, true);
        game.wait(0.1F);
        game.key(key, false);
        game.wait(0.5F);
        // The key's number in the message tells which of the two rounds failed.
        EXPECT_EQ(game.get("MoneyAmount"), grants::Adddmoneyandtoken.coins) << static_cast<int>(key);
        EXPECT_THAT(game.buttons(), Not(Contains("welcome.collect")));
    }
}

TEST(MenuJourney, ASpaceInTheNameIsALetterAndEnterThenTakesTheName) {
    Journey game;
    game.load("Menu");
    // The space is typed on its own, between two words, since that is the moment when it could be
    // taken for a press of the confirm button.
    for (const std::string_view typed : {"علی", " ", "رضا"}) {
        game.type(typed);
    }
    ASSERT_TRUE(game.canPress("name.ok")) << "the space confirmed the half-typed name";
    EXPECT_TRUE(game.shows("علی رضا"));
    game.key(Key::enter, true);
    game.wait(0.1F);
    game.key(Key::enter, false);
    game.wait(0.3F);
    EXPECT_EQ(game.store().getString("user_name"), "علی رضا");
}

// The name field takes sixteen letters, and says so as they are typed: a longer name is never cut without a word.
TEST(MenuJourney, TheNameFieldCountsTheLettersAgainstItsLimit) {
    Journey game;
    game.load("Menu");
    EXPECT_TRUE(game.shows("0 از 16 حرف"));
    game.type("علی رضا");
    EXPECT_TRUE(game.shows("7 از 16 حرف")) << "a space is a letter";
    // Fourteen more letters on top of seven would make 21, so the last five find no room and the
    // count stops at 16.
    game.type("محمدرضامحمدرضا");
    EXPECT_TRUE(game.shows("16 از 16 حرف؛ بیشتر جا نمی‌شود"))
        << "the letters past the limit are refused aloud";
    // One backspace has to bring the count to 15. If the five refused letters were still held out
    // of sight, it would stay at 16.
    game.key(Key::backspace, true);
    game.wait(0.05F);
    game.key(Key::backspace, false);
    game.wait(0.05F);
    EXPECT_TRUE(game.shows("15 از 16 حرف"));
}

// The name is changed from the settings: the field opens holding it, an emptied field keeps nothing, and the new name
// is kept and shown in the top bar; leaving without it keeps the old one.
TEST(MenuJourney, TheNameIsChangedFromTheSettings) {
    Journey game;
    game.startAsNewPlayer("سارا");
    game.press("menu.settings");
    game.press("settings.rename");
    EXPECT_THAT(game.buttons(), Not(Contains("settings.reset"))) << "one dialog at a time";
    EXPECT_TRUE(game.shows("سارا")) << "the field holds the name";
    EXPECT_TRUE(game.shows("4 از 16 حرف؛ نام تازه جای این نام می‌نشیند"))
        << "its letters counted against the limit, as on the first run, and the name chosen whole";
    // The old name has four letters and this one six. Replacing gives a count of 6, where
    // appending would give 10.
    game.type("نیلوفر");
    EXPECT_TRUE(game.shows("6 از 16 حرف")) << "a new name takes the old one's place, not its end";
    EXPECT_FALSE(game.shows("سارانیلوفر"));
    // One backspace for each of the six letters, so the field ends up exactly empty.
    for (int letter = 0; letter < 6; ++letter) {
        game.key(Key::backspace, true);
        game.wait(0.05F);
        game.key(Key::backspace, false);
        game.wait(0.05F);
    }
    EXPECT_FALSE(game.canPress("rename.ok")) << "no empty name";
    game.type("مینا");
    game.press("rename.ok");
    EXPECT_EQ(game.store().getString("user_name"), "مینا");
    EXPECT_TRUE(game.shows("مینا")) << "the top bar shows the new name";
    EXPECT_THAT(game.buttons(), Contains("menu.competitions"));

    game.press("menu.settings");
    game.press("settings.rename");
    // This name is typed but never confirmed, so the store must still hold the one taken above.
    game.type("جان");
    game.press("rename.cancel");
    EXPECT_EQ(game.store().getString("user_name"), "مینا");
    EXPECT_THAT(game.buttons(), Contains("settings.reset")) << "the settings stand again, where the dialog came from";

    game.press("settings.reset");
    EXPECT_THAT(game.buttons(), Not(Contains("settings.rename"))) << "the reset's question too stands alone";
    game.press("confirm.no");
    EXPECT_EQ(game.store().getString("user_name"), "مینا");
    EXPECT_THAT(game.buttons(), Contains("settings.rename")) << "no goes back to the settings";
}

// The counterpart of the welcome gift: there Enter presses the only button, here the only button
// is the way back and Enter must leave it alone. Had the page closed, the list of buttons would be
// the main page's and differ from the one read before the key.
TEST(MenuJourney, EnterDoesNotLeaveAScreenWhoseOnlyButtonGoesBack) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.cards");
    const std::vector<std::string> offered = game.buttons();
    ASSERT_EQ(offered, std::vector<std::string>{"back"});
    game.key(Key::enter, true);
    game.wait(0.1F);
    game.key(Key::enter, false);
    game.wait(0.3F);
    EXPECT_EQ(game.buttons(), offered);
}

TEST(MenuJourney, WithNothingInTheWalletTheVideoTheBigPrizeAndTrainingStayOpen) {
    Journey game;
    game.returning();
    game.load("Menu");
    for (const std::string_view open : {"menu.video", "menu.bigprize", "menu.training"}) {
        EXPECT_THAT(game.buttons(), Contains(open));
    }
    game.press("menu.competitions");
    EXPECT_THAT(game.buttons(), Contains("friendly.nogems"));
    EXPECT_THAT(game.buttons(), Not(Contains("friendly.buy")));
    // The warning says what was asked for and what the wallet holds.
    game.set("GemAmount", 3);
    game.press("friendly.nogems");
    // The price comes from the ticket table and the 3 from the wallet set just above, after the
    // page was opened. The warning therefore has to read the wallet when it is pressed, not when
    // the page was built.
    EXPECT_TRUE(game.shows("لازم: " + std::to_string(ticketRow(Ticket::Friendly).gems) + " الماس، داری: 3 الماس"));
    game.press("warning.ok");
}

TEST(MenuJourney, FromEveryPageAndPanelItsWayBackLeadsToTheMainPage) {
    Journey game;
    game.returning();
    // Twenty gems pay for the friendly ticket and leave ten, which is just the price of the first
    // bag. A bag bought by mere opening would bring the end balance to 0 instead of 10.
    game.set("GemAmount", 20);
    game.load("Menu");
    struct Way {
        std::vector<std::string_view> there;
        std::vector<std::string_view> back;
    };
    // One game walks all the ways in turn, so each must end on the main page for the next to begin
    // there. Only the first row names its type: that fixes the type of the list, and the rows
    // after it can be bare braces.
    for (const auto& [there, back] : {
             Way{{"menu.competitions"}, {"back"}},
             {{"menu.competitions", "friendly.buy"}, {"back", "back"}}, // the tickets, and a second back from them
             {{"menu.training"}, {"back"}},
             {{"menu.bigprize"}, {"back"}},
             {{"menu.eleven"}, {"back"}},
             {{"menu.shop"}, {"back"}},
             {{"menu.bags"}, {"back"}},
             {{"menu.bags", "bag.offer.1"}, {"back"}}, // an offer cannot be declined, but it can be left
             {{"menu.cards"}, {"back"}},
             {{"menu.showcase"}, {"back"}},
             {{"menu.statistics"}, {"back"}}, // no advert on the way back, as from every other page
             {{"menu.settings"}, {"back"}},
             {{"menu.exit"}, {"confirm.no"}},
             {{"menu.video"}, {"video.later"}},
         }) {
        for (const std::string_view press : there) {
            game.press(press);
        }
        for (const std::string_view press : back) {
            game.press(press);
        }
        EXPECT_THAT(game.buttons(), Contains("menu.competitions")) << "back from " << there.back();
    }
    EXPECT_EQ(game.get("GemAmount"), 20 - 10) << "the ticket alone: a bag on offer and an unwatched video cost nothing";
}

TEST(MenuJourney, TheQuickMatchSetsUpTrainingsMatchAndGoesToTheStartMenu) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.quick");
    EXPECT_EQ(game.scene().name(), "StartMenu");
    EXPECT_EQ(game.get("Objects"), 1);
}

TEST(MenuJourney, AQuickMatchWonBesideAnOpenBigPrizeRunLeavesTheRunAlone) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.bigprize");
    game.press("bigprize.begin");
    game.press("bigprize.play.1");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    game.press("result.next");
    game.press("continue.dismiss");

    game.press("menu.quick");
    game.press("Button-Start");
    game.wait(3);
    // If this win were credited to the big prize, its stage 1 would count as passed and stage 2
    // would be offered below.
    EXPECT_EQ(game.playMatch(2, 0), "Player Wins");
    EXPECT_THAT(game.buttons(), Not(Contains("result.star"))) << "no competition's buttons in a quick match";
    game.press("result.next");
    game.load("Menu");
    game.press("menu.bigprize");
    EXPECT_THAT(game.buttons(), Contains("bigprize.play.1")) << "the run waits at the stage it lost";
    EXPECT_THAT(game.buttons(), Not(Contains("bigprize.play.2")));
}

TEST(MenuJourney, ANameNeedsALetter) {
    // Spaces alone do not make a name, but a leading space does not spoil one: " x" is taken for
    // its single letter.
    for (const auto& [typed, takes] : {std::pair{"", false}, {"   ", false}, {" x", true}}) {
        Journey game;
        game.load("Menu");
        game.type(typed);
        game.runFrames(1);
        EXPECT_EQ(game.canPress("name.ok"), takes) << "\"" << typed << "\"";
    }
}

/// Keeps the books of what the presses should have paid and cost, from their names and what the player was shown.
struct Ledger {
    // Both balances start at zero, as the wallet of a new save does. A walk that began with money
    // set by hand would have to start the ledger with the same amounts.
    int gems = 0;
    int coins = 0;
    // Both follow gifts are collected by the same button, so the page opened last tells which of
    // them is paid.
    std::string lastOffer;
    // Set by the walk before every press; true only for a close that waited out the whole card.
    bool videoWatchedWhole = false;
    bool videoOnCard = false; ///< The card shows the gem video, not the advert of a break, which pays nothing.
    int packShown = 0;        ///< The reveal state of the open pack panel, as it was before the press.
    // Outlives the restarts within a walk, so a gift offered again after a restart is caught as
    // well.
    std::set<std::string> onceTaken;

    void pay(const Grant& grant) {
        gems += grant.gems;
        coins += grant.coins;
    }

    /// A welcome or a follow gift may be taken once in the life of a save, whatever happens between.
    void takeOnce(const std::string& gift, const Grant& grant) {
        // The insert that records the gift sits inside the check, so removing the check would also
        // end the recording. A repeat is reported but still booked.
        EXPECT_TRUE(onceTaken.insert(gift).second) << gift << " paid twice";
        pay(grant);
    }

    // Called after the press, with the name of the button. Names that cost and pay nothing fall
    // through to buyTicket, which ignores them. One of these is "video.collect": the video's gems
    // are booked when the advert closes, not when they are collected.
    void note(const std::string& pressed) {
        // Cuts the prefix off and reads the rest, so "bag.buy.12" gives 12. A name with no digits
        // after the prefix would make std::stoi throw.
        const auto number = [&pressed](std::string_view prefix) { return std::stoi(pressed.substr(prefix.size())); };
        if (pressed == "welcome.collect") {
            takeOnce(pressed, grants::Adddmoneyandtoken);
        } else if (pressed == "menu.instagram" || pressed == "menu.youtube") {
            lastOffer = pressed;
        } else if (pressed == "follow.collect") {
            takeOnce(lastOffer, lastOffer == "menu.instagram" ? grants::InstagramReward : grants::YoutubeReward);
        } else if (pressed == "video.watch") {
            videoOnCard = true;
        } else if (pressed == "advert.close") {
            // Both flags are needed: a video closed early pays nothing, and neither does a break's
            // advert watched to its end. The flag is cleared only after it has been read, so that
            // the next advert starts as unpaid.
            gems += videoWatchedWhole && videoOnCard ? 20 : 0;
            videoOnCard = false;
        } else if (pressed.starts_with("shop.buy.")) {
            buyItem(pressed.substr(std::string_view("shop.buy.").size()));
        } else if (pressed == "levelup.collect") {
            pay(grants::AddLevUpReward);
        } else if (pressed == "pack.collect") {
            // State v shows the tier's prizes 3v to 3v + 2, and state 6 (or none yet) its first three.
            const int shown = packShown % MenuManager::revealStates;
            for (int i = 0; i < 3; ++i) {
                pay(packTier(1)[static_cast<std::size_t>(shown * 3 + i)]);
            }
        } else if (pressed.starts_with("bag.buy.")) {
            gems -= bagPrice(number("bag.buy."));
        } else if (pressed.starts_with("bag.collect.")) {
            // What a bag gives back follows from its price, not its number: bag 1 costs 10, so the
            // grant is the one for 10.
            pay(bagMoneyGrant(bagPrice(number("bag.collect."))));
        } else {
            buyTicket(pressed);
        }
    }

    /// KEY.I of "shop.buy.KEY.I".
    void buyItem(const std::string& item) {
        // The first dot parts the key from the index, so a catalogue key must not contain a dot
        // itself. "KEY.4" gives "KEY" and 4. A key found in no row books nothing, and the wallet
        // check then shows the difference.
        const std::size_t dot = item.find('.');
        for (const CategoryRow& row : catalogue) {
            if (item.substr(0, dot) == row.key) {
                coins -= priceOf(row.category, std::stoi(item.substr(dot + 1)));
            }
        }
    }

    void buyTicket(const std::string& pressed) {
        for (const TicketRow& row : tickets) {
            // Only the exact ".buy" name costs gems. "friendly.buy" takes ten, while
            // "friendly.nogems", which just opens the warning, matches no row.
            if (pressed == std::string(row.button) + ".buy") {
                gems -= row.gems;
            }
        }
    }
};

TEST(MenuJourney, NoOrderOfPressesPaysTwiceRefundsOrGoesBelowZero) {
    // Fixed seeds make a failure repeatable: std::mt19937 gives the same numbers everywhere, so
    // the seed and the step in a message lead back to the same presses as long as the menu offers
    // the same buttons.
    for (const unsigned seed : {1U, 2U, 3U, 4U}) {
        Journey game;
        // A title's pack and two level-ups wait on the first visit, among everything else.
        game.set("PackPanel1", 1);
        game.set("LevupAmount", 25);
        game.load("Menu");
        // Typed once up front, because the walk only presses buttons and name.ok cannot be pressed
        // without a letter.
        game.type("Ali");
        std::mt19937 pick(seed);
        Ledger ledger;
        for (int step = 0; step < 250; ++step) {
            std::vector<std::string> choices = game.buttons();
            std::erase(choices, "confirm.yes"); // leaves the game
            ASSERT_FALSE(choices.empty()) << "stuck at step " << step;
            const std::string pressed = choices[pick() % choices.size()];
            // The second draw is made only when the advert is being closed, and about half of
            // those closes wait for the whole card. Any draw added or moved here shifts every
            // later choice of the walk.
            ledger.videoWatchedWhole = pressed == "advert.close" && pick() % 2 == 0;
            if (ledger.videoWatchedWhole) {
                game.wait(HouseAdverts::cardSeconds);
            }
            // Read before the press, since collecting may change the state that tells which prizes
            // were on show.
            ledger.packShown = game.get("ChangeAllPackPanel1");
            game.press(pressed);
            ledger.note(pressed);
            // About one step in forty, so some six times in 250, the game is restarted to show
            // that nothing is lost or paid again. The open advert does not outlive that, hence the
            // flag is cleared.
            if (pick() % 40 == 0) {
                game.restart();
                game.load("Menu");
                ledger.videoOnCard = false;
            }
            const auto& wallet = game.game().state<WalletCounters>();
            ASSERT_GE(game.get("GemAmount"), 0) << "after " << pressed;
            ASSERT_GE(game.get("MoneyAmount"), 0) << "after " << pressed;
            ASSERT_GE(game.get("LevupAmount"), 0) << "after " << pressed;
            // The live counter, the value read by name and the ledger must all agree after every
            // press. These are ASSERTs because one wrong balance would make every later step fail
            // too; the first one ends the whole test, later seeds included.
            ASSERT_EQ(wallet.gems.value(), game.get("GemAmount")) << "after " << pressed;
            ASSERT_EQ(wallet.coins.value(), game.get("MoneyAmount")) << "after " << pressed;
            ASSERT_EQ(game.get("GemAmount"), ledger.gems) << "after " << pressed << ", seed " << seed;
            ASSERT_EQ(game.get("MoneyAmount"), ledger.coins) << "after " << pressed << ", seed " << seed;
        }
    }
}

// Each page says what its things are and what its buttons do: the bags' series and where a bag stands in it, the
// verb on a bag's price, and that a full set of cards is a mark and no item.
TEST(MenuJourney, TheBagsAndTheCardsSayWhatTheyAreAndDo) {
    struct Says {
        std::vector<std::string_view> presses;
        std::string_view text;
    };
    // Each row gets a game of its own, so the order of the rows does not matter. A row needs at
    // least one press, because the failure message reads the last one.
    for (const auto& [presses, text] : {
             Says{{"menu.bags"}, "سری 1"},
             Says{{"menu.bags"}, "کیسهٔ 1 از 12"},
             Says{{"menu.bags", "bag.offer.1"}, "خرید 10"},
             Says{{"menu.cards"}, "فقط نشان مجموعهٔ کامل است"},
         }) {
        Journey game;
        game.returning();
        // Enough for the first bag, whose button then carries its price of 10 with the verb.
        game.set("GemAmount", 100);
        game.load("Menu");
        for (const std::string_view press : presses) {
            game.press(press);
        }
        // The text may be part of a longer label, so it is searched for within each label rather
        // than compared whole.
        EXPECT_THAT(game.labels(), Contains(testing::HasSubstr(std::string(text)))) << presses.back();
    }
}

} // namespace
} // namespace chaman
