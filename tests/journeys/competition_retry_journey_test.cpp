// The ways to go on after a lost or drawn match, to leave a run and to come back to one, played through the real
// buttons: the video, the tokens, the coins, playing a draw again, and a restart of the game.
#include "economy/continues.h"
#include "economy/grants.h"
#include "economy/prices.h"
#include "league/big_prize.h"
#include "platform/adverts/house_adverts.h"
#include "support/journey.h"

namespace chaman {
namespace {

using testing::Contains;
using testing::Not;

// Each journey's closing wallet is worked out from these two sums, so a changed price or grant
// moves both sides of a comparison, while a changed start must still pay for the tickets and the
// coin retry bought below.
constexpr int startGems = 5000;
constexpr int startCoins = 1000;

/// Buys a ticket, picks a team and opens the run.
void enter(Journey& game, const std::string& word, int team = 3) {
    // The club worn, which alone may be chosen in the club competitions.
    game.set("Team", team);
    // The worn club is written while the menu is already open, so a moment passes for the game to
    // take it up before the list of teams is reached.
    game.wait(0.1F);
    game.press("menu.competitions");
    game.press(word + ".buy");
    game.press(word + ".team." + std::to_string(team));
    // This opens the run's page and not a match: the caller still presses a play button such as
    // league.play.1.
    game.press(word + ".begin");
}

// Call this with a match under way. It plays to the given score, takes the star and goes on,
// ending in whatever scene follows: the menu after a league week, the Cup scene after the big
// prize's ninth stage.
void win(Journey& game, int scored = 2, int conceded = 0) {
    EXPECT_EQ(game.playMatch(scored, conceded), "Player Wins");
    game.press("result.star");
    game.press("result.next");
}

// Call this on the panel of a lost match that sells the video retry. It stops once the advert is
// closed, so the caller still has to press video.collect to get the round back.
void watchVideo(Journey& game) {
    game.press("result.retry.video");
    game.press("video.watch");
    // The half second beyond the card's length makes the close count as one after the end; closed
    // sooner, the video offers a dismissal in place of the collect button.
    game.wait(HouseAdverts::cardSeconds + 0.5F);
    game.press("advert.close");
}

TEST(ContinueJourney, AVideoWatchedToTheEndPlaysTheLostRoundAgainAndOneClosedEarlyDoesNot) {
    Journey game;
    game.returnWith(startGems, startCoins);
    enter(game, "league");
    game.press("league.play.1");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");

    game.press("result.retry.video");
    game.press("video.watch");
    // Closed with no wait at all, so the card has not run its length.
    game.press("advert.close");
    EXPECT_THAT(game.buttons(), Contains("video.dismiss")) << "closed before its end, the video pays nothing";
    EXPECT_THAT(game.buttons(), Not(Contains("video.collect")));
    game.press("video.dismiss");
    EXPECT_EQ(game.scene().name(), "GameFWJANAN");

    // The video that was cut short did not use up the offer: the same button on the same lost
    // match is pressed a second time.
    watchVideo(game);
    game.press("video.collect");
    // The retry is played in another scene than the lost match, which was GameFWJANAN.
    EXPECT_EQ(game.scene().name(), "GameFWJA");
    EXPECT_EQ(game.get("GhahremaniLoseAmount"), 0) << "a continue records no result";
    win(game);
    EXPECT_EQ(game.scene().name(), "Menu");
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("league.play.2"));
    EXPECT_EQ(game.get("GhahremaniWinAmount"), 1);
    // One win's coins are added to the start, so neither the lost match nor the video changed the
    // wallet.
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + grants::AdddmoneyandBrick.coins);
}

TEST(ContinueJourney, TokensContinueOnlyWhileHeldAndNothingGivesMore) {
    Journey game;
    game.returnWith(startGems, startCoins);
    enter(game, "afc");
    game.press("afc.play.1");
    EXPECT_EQ(game.playMatch(0, 2), "CPU Wins");
    EXPECT_THAT(game.buttons(), Not(Contains("result.retry.tokens"))) << "no tokens, no token continue";

    // Tokens come only from an old save.
    game.set("TokenAmount", TokenInGame::price + 10);
    // Loading the match scene afresh drops the 0:2 loss without its result being accepted, and the
    // next panel is met with tokens in hand.
    game.load("GameFWJANAN");
    EXPECT_EQ(game.playMatch(1, 2), "CPU Wins");
    game.press("result.retry.tokens");
    EXPECT_EQ(game.scene().name(), "GameFWJA");
    // The purse held the price plus 10 and one continue was paid, which leaves 10.
    EXPECT_EQ(game.get("TokenAmount"), 10);

    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    EXPECT_TRUE(game.find("result.retry.tokens").active()) << "shown while some are held";
    EXPECT_FALSE(game.canPress("result.retry.tokens")) << "but too few to pay";
    // Going on from a loss that ends the run asks first, and the yes that follows is what records
    // the loss.
    game.press("result.next");
    game.press("confirm.yes");
    // Three matches were lost: the first was dropped by the reload, the second was continued with
    // tokens, and the third was accepted, which gives 1.
    EXPECT_EQ(game.get("AfcLoseAmount"), 1) << "only the last loss is recorded";
    EXPECT_EQ(game.get("TokenAmount"), 10);
}

// Unlike a paid continue, which wipes out the lost result, playing a draw again keeps it: the draw
// is counted as soon as the replay is pressed, and the stage moves on with the win that follows.
TEST(ContinueJourney, ACupDrawPlayedAgainRecordsTheDrawAndKeepsTheStage) {
    Journey game;
    game.returnWith(startGems, startCoins);
    enter(game, "national");
    game.press("national.play.1");
    EXPECT_EQ(game.playMatch(2, 2), "Draw!");
    game.press("result.replay");
    EXPECT_EQ(game.scene().name(), "GameFWJANAN");
    EXPECT_EQ(game.get("NationalDarwAmount"), 1);
    win(game, 3, 1);
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("national.play.2"));
    EXPECT_EQ(game.get("NationalWinAmount"), 1);
    // Both matches count towards the goals: 2:2 and then 3:1 make 5 scored here and 3 conceded
    // below.
    EXPECT_EQ(game.get("NationalGoalZadehAmount"), 2 + 3);
    EXPECT_EQ(game.get("NationalGoalKhordehAmount"), 2 + 1);
}

// The word begins the names of the buttons, the ticket is the key that holds its state, and the
// row finds its price. Word and key can differ: the league's key is "winners".
struct LeaveCase {
    std::string_view word;
    std::string_view ticket;
    Ticket row;
};

// The fixture holds no state of its own; it carries the case, and the test builds its own game.
class LeaveJourney : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveJourney, LeavingAsksFirstAndOnlyAYesGivesUpTheRunAndTheTicket) {
    const std::string word(GetParam().word);
    Journey game;
    game.returnWith(startGems, startCoins);
    enter(game, word);
    game.press(word + ".leave");
    game.press("confirm.no");
    EXPECT_THAT(game.buttons(), Contains(word + ".play.1")) << "a no keeps the run";
    // Asked and refused, the ticket must still be in the bought state, or the run shown above
    // could not be gone on with.
    EXPECT_EQ(game.get(GetParam().ticket), ticket_state::bought);

    game.press(word + ".leave");
    game.press("confirm.yes");
    EXPECT_EQ(game.get(GetParam().ticket), ticket_state::usedUp);
    EXPECT_THAT(game.buttons(), Contains(word + ".buy")) << "back on the tickets, the ticket on sale again";
    // The balance is the start less one ticket, so giving up the run neither returns its price nor
    // charges again.
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(GetParam().row).gems) << "leaving refunds nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryRun, LeaveJourney,
                         testing::Values(LeaveCase{"league", "winners", Ticket::Winner},
                                         LeaveCase{"jamhazfi", "jamhazfi", Ticket::Jamhazfi},
                                         LeaveCase{"afc", "afc", Ticket::Afc},
                                         LeaveCase{"national", "national", Ticket::National},
                                         LeaveCase{"asianational", "asianational", Ticket::AsiaNational}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST(ContinueJourney, ACoinRetryThatTheWalletCannotPaySaysWhyItIsGreyed) {
    // The price is read from the game's own table by mode, so the expected sentence and the
    // balance follow a change of price.
    const int price = MoneyInGame::prices[static_cast<std::size_t>(MoneyInGame::Mode::Ghahremani)];
    const std::string why = "سکه‌هایت برای «دوباره با " + std::to_string(price) +
                            "» کافی نیست؛ با ویدیو دوباره بازی کن.";
    // The two purses stand on either side of the limit: 0 cannot pay, and exactly the price can,
    // so the comparison must let equality through.
    for (const int coins : {0, price}) {
        SCOPED_TRACE(coins);
        Journey game;
        game.returnWith(startGems, coins);
        enter(game, "league", 5);
        game.press("league.play.1");
        EXPECT_EQ(game.playMatch(1, 2), "CPU Wins");
        game.wait(1);
        EXPECT_EQ(game.shows(why), coins < price);
        // A greyed button is missing from buttons(). With 0 coins the reason shows and the count
        // is 0; with the full price the reason is gone and the count is 1.
        EXPECT_EQ(std::ranges::count(game.buttons(), "result.retry.coins"), coins < price ? 0 : 1);
    }
}

TEST(ContinueJourney, ALeagueLossPaidInCoinsGoesOnAndTheSeasonSurvivesARestart) {
    Journey game;
    game.returnWith(startGems, startCoins);
    enter(game, "league", 5);
    game.press("league.play.1");
    EXPECT_EQ(game.playMatch(1, 2), "CPU Wins");
    const int price = MoneyInGame::prices[static_cast<std::size_t>(MoneyInGame::Mode::Ghahremani)];
    game.press("result.retry.coins");
    // A retry paid in coins is played in the scene Game, while the video and the tokens lead to
    // GameFWJA.
    EXPECT_EQ(game.scene().name(), "Game");
    EXPECT_EQ(game.get("MoneyAmount"), startCoins - price);
    win(game, 2, 1);
    EXPECT_EQ(game.scene().name(), "Menu");

    // The restart comes after the win was taken on the result panel, so what is tested is that the
    // season's progress was stored, not that an open match is settled.
    game.restart();
    game.load("Menu");
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("league.play.2")) << "the season goes on after a restart";
    game.press("league.play.2");
    EXPECT_EQ(game.playMatch(0, 0), "Draw!");
    // A league draw is accepted without a question, so no confirm follows here as it does after a
    // loss that ends a run.
    game.press("result.next");
    EXPECT_EQ(game.get("GhahremaniWinAmount"), 1);
    EXPECT_EQ(game.get("GhahremaniDarwAmount"), 1);
    EXPECT_EQ(game.get("GhahremaniLoseAmount"), 0) << "the paid continue recorded no loss";
    // The goals of the match that was paid over still count although its loss does not: 1:2, 2:1
    // and 0:0 make 3 scored and, below, 3 conceded.
    EXPECT_EQ(game.get("GhahremaniGoalzadehAmount"), 1 + 2 + 0);
    EXPECT_EQ(game.get("GhahremaniGoalkhordehAmount"), 2 + 1 + 0);
    // Of the three matches the win alone pays: one retry is taken off and one grant added, and the
    // draw adds nothing.
    EXPECT_EQ(game.get("MoneyAmount"), startCoins - price + grants::AdddmoneyandBrick.coins);
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(Ticket::Winner).gems + grants::AdddmoneyandBrick.gems);
}

/// A competition's match and how its loss shows when it is over: the key that counts it, and the button that the
/// menu offers next (the run over, the next round, or the same stage again).
struct StandsCase {
    // Besides beginning the buttons' names, the word chooses how begin() gets to the match,
    // because "bigprize" and "friendly" do not go through enter().
    std::string_view word;
    std::string_view play;
    // Empty, like the wins, for the big prize; the tests then skip the count and rely on the
    // button offered next.
    std::string_view losses;
    std::string_view wins;
    // A lost cup match ends the run and leads to jamhazfi.buy, a lost league week still leads to
    // league.play.2, and a lost big prize stage comes back as bigprize.play.1.
    std::string_view afterLoss;
    std::string_view afterWin;
    std::string_view name; ///< As the notice of a match settled at the next start names it.

    // GoogleTest finds this friend through the argument's type, so a failing case is printed as
    // its word, such as "afc", and not as the bytes of the struct.
    friend void PrintTo(const StandsCase& played, std::ostream* out) { *out << played.word; }
};

class StandsJourney : public testing::TestWithParam<StandsCase> {
protected:
    // Takes a new game into the competition's first match and leaves it a few seconds in, with no
    // result yet. The tests then leave it, close it or play it to the end.
    void begin(Journey& game) const {
        // The name is stored before the menu opens, because a test below expects that the question
        // for the player's name does not appear at the next start.
        game.store().setString("user_name", "سارا");
        game.returnWith(startGems, startCoins);
        // The big prize is begun with no ticket and no team to pick, and the friendly goes from
        // its ticket straight to play, so neither fits the steps of enter().
        if (GetParam().word == "bigprize") {
            game.press("menu.bigprize");
            game.press("bigprize.begin");
        } else if (GetParam().word == "friendly") {
            game.press("menu.competitions");
            game.press("friendly.buy");
        } else {
            enter(game, std::string(GetParam().word));
        }
        game.press(GetParam().play);
        game.wait(4);
    }

    /// The menu's page of the competition, where its next match is offered.
    void backOnItsPage(Journey& game) const {
        // Where the way back starts depends on how the match ended, so each press is made only if
        // it can be: the resume button may already have opened the page, and a finished run may
        // not offer it.
        if (game.canPress("continue.resume")) {
            game.press("continue.resume");
        }
        if (GetParam().word == "bigprize" && game.canPress("menu.bigprize")) {
            game.press("menu.bigprize");
        } else if (game.canPress("menu.competitions")) {
            game.press("menu.competitions");
        }
    }
};

TEST_P(StandsJourney, LeavingThroughThePauseAsksAndCountsAsTheLossThatItIs) {
    const StandsCase& played = GetParam();
    Journey game;
    begin(game);
    game.press("Button-Pause");
    game.press("Btn-Menu");
    EXPECT_TRUE(game.shows("ترک مسابقه"));
    EXPECT_TRUE(game.shows("باخت حساب می‌شود"));
    EXPECT_THAT(game.buttons(), Not(Contains("Btn-Resume"))) << "the question hears no press of the pause under it";
    game.press("confirm.no");
    EXPECT_NE(game.scene().name(), "Menu") << "a no stays in the match";
    EXPECT_THAT(game.buttons(), Contains("Btn-Resume")) << "still paused";
    // Escape answers no as well, and does not resume the match on its way up.
    game.press("Btn-Menu");
    // The press and the release are sent apart, with two frames for each, so that a handler
    // listening for either has its chance to react wrongly.
    for (const bool down : {true, false}) {
        game.key(Key::escape, down);
        game.runFrames(2);
    }
    // The half second gives a late resume time to show itself before the pause is looked for
    // again.
    game.wait(0.5F);
    EXPECT_FALSE(game.shows("ترک مسابقه"));
    EXPECT_THAT(game.buttons(), Contains("Btn-Resume")) << "still paused";

    game.press("Btn-Menu");
    game.press("confirm.yes");
    EXPECT_EQ(game.scene().name(), "Menu");
    if (!played.losses.empty()) {
        EXPECT_EQ(game.get(played.losses), 1);
    }
    backOnItsPage(game);
    EXPECT_THAT(game.buttons(), Contains(std::string(played.afterLoss)));

    // The loss was recorded on leaving; the next start must find no open match and count it again.
    game.restart();
    game.load("Menu");
    if (!played.losses.empty()) {
        EXPECT_EQ(game.get(played.losses), 1) << "the loss is counted once";
    }
}

// Two games are each closed before their result was accepted. The first is shut during play and
// must be settled as a loss with a notice; the second is shut on the panel of a won match and must
// be settled as that win.
TEST_P(StandsJourney, AGameClosedMidMatchOrOnTheResultStandsAtTheNextStart) {
    const StandsCase& played = GetParam();
    Journey game;
    begin(game);
    game.restart(); // mid-match
    game.load("Menu");
    // The open match is settled once the menu runs, so a moment passes before the counts and the
    // notice are read.
    game.wait(0.1F);
    if (!played.losses.empty()) {
        EXPECT_EQ(game.get(played.losses), 1) << "a match left by closing the game is lost";
    }
    // Said before anything else can be pressed, with the competition's name, and until it is read: not as a word
    // that passes over a page where a new ticket may be bought meanwhile.
    const std::vector<std::string> told = game.labels();
    EXPECT_TRUE(std::ranges::any_of(told, [&played](const std::string& text) {
        return text.starts_with("بازی پیش از ثبت نتیجهٔ مسابقهٔ " + std::string(played.name)) &&
               text.find("باخت حساب") != std::string::npos;
    })) << "the loss passed without a word";
    // The list must hold this one button and nothing else, which shows that the notice keeps the
    // whole menu under it from being pressed.
    EXPECT_THAT(game.buttons(), testing::ElementsAre("settled.ok"));
    game.wait(10);
    EXPECT_THAT(game.buttons(), testing::ElementsAre("settled.ok")) << "it waits to be read";
    game.press("settled.ok");
    EXPECT_FALSE(game.shows("بسته شد")) << "and is gone once read";
    backOnItsPage(game);
    EXPECT_THAT(game.buttons(), Contains(std::string(played.afterLoss)));
    // Pressing what the page offers next, a ticket or a match, shows that the notice does not come
    // back later.
    game.press(std::string(played.afterLoss));
    EXPECT_FALSE(game.shows("بسته شد")) << "nothing of it stands over the run that follows";

    Journey winner;
    begin(winner);
    EXPECT_EQ(winner.playMatch(2, 0), "Player Wins");
    winner.press("result.star");
    // The star has just given its level point. The figure is kept from before the restart, so a
    // settlement that gave the point again would differ from it.
    const int points = winner.get("LevupAmount");
    winner.restart(); // on the result panel, before «ادامه»
    winner.load("Menu");
    // Looked at before any further frame is waited for, because a question shown in the menu's
    // first moment would be missed after the wait.
    EXPECT_FALSE(winner.shows("نامت چیست؟")) << "the settled match's menu was read before it ran";
    winner.wait(0.1F);
    if (!played.wins.empty()) {
        EXPECT_EQ(winner.get(played.wins), 1);
    }
    // The two balances are added together and set against 1000 + 5000 - 1000 = 5000, which leaves
    // room for the ticket that begin() bought.
    EXPECT_GT(winner.get("MoneyAmount") + winner.get("GemAmount"), startCoins + startGems - 1000)
        << "the prize is paid";
    EXPECT_EQ(winner.get("LevupAmount"), points) << "the level point is taken once";
    backOnItsPage(winner);
    EXPECT_THAT(winner.buttons(), Contains(std::string(played.afterWin)));
}

// Each row pairs the button after a loss with the one after a win. They are the same for the
// league, whose season goes on either way, and for the friendly, whose ticket lasts one match; the
// cups and the big prize tell them apart.
INSTANTIATE_TEST_SUITE_P(
    EveryCompetition, StandsJourney,
    testing::Values(StandsCase{"league", "league.play.1", "GhahremaniLoseAmount", "GhahremaniWinAmount",
                               "league.play.2", "league.play.2", "لیگ برتر"},
                    StandsCase{"friendly", "friendly.play", "ReghabatiLoseAmount", "ReghabatiWinAmount", "friendly.buy",
                               "friendly.buy", "بازی دوستانه"},
                    StandsCase{"jamhazfi", "jamhazfi.play.1", "JamHazfiLoseAmount", "JamHazfiWinAmount", "jamhazfi.buy",
                               "jamhazfi.play.2", "جام حذفی"},
                    StandsCase{"afc", "afc.play.1", "AfcLoseAmount", "AfcWinAmount", "afc.buy", "afc.play.2",
                               "جام باشگاه‌های آسیا"},
                    StandsCase{"bigprize", "bigprize.play.1", "", "", "bigprize.play.1", "bigprize.play.2",
                               "جایزهٔ بزرگ"}),
    [](const auto& info) { return std::string(info.param.word); });

TEST(ContinueJourney, NoRetryIsSoldWhereTheMenuPlaysTheSameMatchAgainForNothing) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.press("menu.bigprize");
    game.press("bigprize.begin");
    game.press("bigprize.play.1");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    EXPECT_THAT(game.buttons(), Not(Contains("result.retry.coins")));
    EXPECT_THAT(game.buttons(), Not(Contains("result.retry.video")));
    EXPECT_TRUE(game.shows(
        "این مرحله دوباره بازی می‌شود؛ مرحله‌های برده می‌مانند."));
    // No question follows this press, unlike a loss that ends a run, since the stages already won
    // are kept.
    game.press("result.next");
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("bigprize.play.1")) << "the stage is offered again for nothing";
    EXPECT_EQ(game.get("MoneyAmount"), startCoins);

    // The league's last week is played until it is won.
    Journey league;
    league.returnWith(startGems, startCoins);
    enter(league, "league");
    // The counter holds the weeks already played, so 29 makes week 30 the next one. It is set with
    // the league's page open, and the short wait lets the page offer the new button.
    league.set("ghahremaniinmenu", 29);
    league.wait(0.1F);
    league.press("league.play.30");
    EXPECT_EQ(league.playMatch(0, 1), "CPU Wins");
    EXPECT_THAT(league.buttons(), Not(Contains("result.retry.coins")));
    EXPECT_TRUE(
        league.shows("قهرمانی با برد است؛ این هفته دوباره بازی می‌شود."));

    // Where a loss ends the run, the retries say what they do.
    Journey cup;
    cup.returnWith(startGems, startCoins);
    enter(cup, "jamhazfi");
    cup.press("jamhazfi.play.1");
    EXPECT_EQ(cup.playMatch(0, 1), "CPU Wins");
    EXPECT_TRUE(cup.shows("دوباره با ویدیو"));
    // The start's 1000 coins cover this price, so the button carries its offer and not the reason
    // for being greyed.
    EXPECT_TRUE(cup.shows("دوباره با 200"));

    // Where coins buy no retry, the panel says which way is left.
    Journey asian;
    asian.returnWith(startGems, startCoins);
    enter(asian, "afc");
    asian.press("afc.play.1");
    EXPECT_EQ(asian.playMatch(0, 1), "CPU Wins");
    EXPECT_THAT(asian.buttons(), Not(Contains("result.retry.coins")));
    EXPECT_TRUE(asian.shows("این بار نشد؛ با دیدن ویدیو همین مرحله را دوباره بازی کن."));
}

// The second round shows that a used ticket can be bought again and that the counts of both
// friendlies add up: one is won 3:1, the other lost 0:2.
TEST(SecondRunJourney, AFriendlyIsBoughtAgainAfterItsTicketIsUsedUp) {
    Journey game;
    game.returnWith(startGems, startCoins);
    for (int run = 1; run <= 2; ++run) {
        game.press("menu.competitions");
        game.press("friendly.buy");
        game.press("friendly.play");
        EXPECT_EQ(game.scene().name(), "GameFWJANAN") << "run " << run;
        if (run == 1) {
            win(game, 3, 1);
        } else {
            EXPECT_EQ(game.playMatch(0, 2), "CPU Wins");
            game.press("result.next");
            game.press("confirm.yes");
        }
        // Won or lost, one match uses the ticket up, which is why the next round has to buy
        // another.
        EXPECT_EQ(game.get("friendly"), ticket_state::usedUp);
    }
    EXPECT_EQ(game.get("ReghabatiWinAmount"), 1);
    EXPECT_EQ(game.get("ReghabatiLoseAmount"), 1);
    // Over both matches this is 3 + 0 scored and, below, 1 + 2 conceded.
    EXPECT_EQ(game.get("ReghabatiGoalZadehAmount"), 3);
    EXPECT_EQ(game.get("ReghabatiGoalKhordehAmount"), 3);
    // Two tickets are paid for and one win is rewarded; the lost friendly gives no gems.
    EXPECT_EQ(game.get("GemAmount"), startGems - 2 * ticketRow(Ticket::Friendly).gems + grants::FriendlyMoneyaddd.gems);
}

TEST(SecondRunJourney, TheBigPrizeStartsOverAtItsFirstStageAfterItsPrize) {
    Journey game;
    game.returnWith(startGems, startCoins);
    // Eight stages won, as their own buttons would have left it.
    game.set("jayzebozorginmenu", 8);
    game.press("menu.bigprize");
    // Eight stages behind the player make the ninth, which is the last, the one on offer.
    game.press("bigprize.play.9");
    win(game);
    EXPECT_EQ(game.scene().name(), "Cup");
    // The trophy scene and then an advert stand between the last win and the menu, and both must
    // be closed in this order before the prize can be reached.
    game.press("trophy.done");
    game.press("advert.close");
    game.press("menu.bigprize");
    // The prize is opened and collected before a new run is begun; after that the stages must
    // count from 1 again and not from the nine already won.
    game.press("bigprize.prize");
    game.press("bigprize.collect");
    game.press("bigprize.begin");
    EXPECT_THAT(game.buttons(), Contains("bigprize.play.1"));
    EXPECT_THAT(game.buttons(), Not(Contains("bigprize.play.9")));
    game.press("bigprize.play.1");
    win(game);
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("bigprize.play.2")) << "the second run goes on";
    // The prize is the one sum added to the start, so the two stages won here pay no coins of
    // their own and the second run has not paid the prize again.
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + JayzeBozorgInMenu::prizeCoins);
}

} // namespace
} // namespace chaman
