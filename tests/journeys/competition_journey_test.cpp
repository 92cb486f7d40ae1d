// The competitions played from the ticket to the trophy through the real buttons and real goals.
#include "economy/continues.h"
#include "economy/grants.h"
#include "economy/prices.h"
#include "platform/audio/audio.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <functional>
#include <regex>

namespace chaman {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr int startGems = 5000;
constexpr int startCoins = 1000;

/// The trophy scene's way out is the break for an advert, which the player watches out or closes.
void leaveTrophy(Journey& game) {
    game.press("trophy.done");
    EXPECT_THAT(game.buttons(), Contains("advert.close")) << "the break after a title";
    game.press("advert.close");
}

struct Promise {
    int coins = 0;
    int gems = 0;
    bool operator==(const Promise&) const = default;
};

struct TicketPromise {
    Promise win;
    std::optional<Promise> title; ///< Only where the title pays coins and gems of its own.
    std::string text;
};

std::optional<Promise> find(const std::string& text, const std::string& what) {
    // "برد: 500 سکه و 5 الماس", or what the title takes before its colon: "قهرمانی با برد هفتهٔ 30:\n30000 سکه…".
    const std::regex line(what + R"([^:]*:\s*(\d+) سکه[،و ]+(\d+) الماس)");
    std::smatch found;
    if (!std::regex_search(text, found, line)) {
        return std::nullopt;
    }
    return Promise{std::stoi(found[1]), std::stoi(found[2])};
}

/// What the ticket card of `ticket` promises, as the competitions page shows it: the cards stand in the order of the
/// tickets, and each says what a win pays.
TicketPromise promised(Journey& game, Ticket ticket) {
    std::vector<TicketPromise> cards;
    for (const std::string& text : game.labels()) {
        if (const std::optional<Promise> win = find(text, "برد")) {
            cards.push_back({*win, find(text, "قهرمانی"), text});
        }
    }
    EXPECT_EQ(cards.size(), static_cast<std::size_t>(ticketCount));
    const auto at = static_cast<std::size_t>(ticket);
    return at < cards.size() ? cards[at] : TicketPromise{};
}

/// Wins a match and takes the level star first.
void win(Journey& game, int scored = 2, int conceded = 1) {
    EXPECT_EQ(game.playMatch(scored, conceded), "Player Wins");
    game.press("result.star");
    game.press("result.next");
}

struct CupCase {
    std::string_view word;
    std::string_view ticket;
    Ticket ticketRow;
    const Grant& prize;
    std::string_view keyWord;
    std::string_view pack;
    std::string_view title; ///< Over its trophy.
};

class CupJourney : public testing::TestWithParam<CupCase> {};

TEST_P(CupJourney, WinsTheCupFromTicketToTrophyWithADrawOnTheWayAndEntersASecondRun) {
    const CupCase& cup = GetParam();
    const std::string word(cup.word);
    Journey game;
    game.returnWith(startGems, startCoins);
    game.set("Team", 3); // the club worn, which alone may be chosen
    game.press("menu.competitions");
    const TicketPromise card = promised(game, cup.ticketRow);
    EXPECT_EQ(card.win, (Promise{cup.prize.coins, cup.prize.gems})) << "the card says what a won stage pays";
    game.press(word + ".buy");
    EXPECT_FALSE(game.canPress(word + ".begin")) << "a run needs a team";
    game.press(word + ".team.3");
    game.press(word + ".begin");
    EXPECT_THAT(game.buttons(), Not(Contains(word + ".play.2"))) << "only the open stage";

    game.press(word + ".play.1");
    EXPECT_EQ(game.playMatch(1, 1), "Draw!");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("همین مرحله دوباره بازی می‌شود")))
        << "a knockout draw says that the round is played again";
    game.press("result.next");
    game.press("continue.resume");
    for (int stage = 1; stage <= 4; ++stage) {
        const std::string play = word + ".play." + std::to_string(stage);
        EXPECT_THAT(game.buttons(), Contains(play));
        game.press(play);
        win(game);
        if (stage < 4) {
            EXPECT_EQ(game.scene().name(), "Menu");
            game.press("continue.resume");
        }
    }
    EXPECT_EQ(game.scene().name(), "Cup");
    EXPECT_THAT(game.labels(), Contains(cup.title));
    leaveTrophy(game);

    const std::string keys(cup.keyWord);
    EXPECT_EQ(game.get(keys + "Amount"), 1);
    EXPECT_EQ(game.get(keys + "WinAmount"), 4);
    EXPECT_EQ(game.get(keys + "DarwAmount"), 1);
    EXPECT_EQ(game.get(keys + "GoalZadehAmount"), 1 + 4 * 2);
    EXPECT_EQ(game.get(keys + "GoalKhordehAmount"), 1 + 4 * 1);
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + 4 * cup.prize.coins);
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(cup.ticketRow).gems + 4 * cup.prize.gems);
    EXPECT_EQ(game.get(cup.pack), 1);
    EXPECT_EQ(game.get(cup.ticket), ticket_state::usedUp);

    game.press("pack.collect");
    game.press("menu.competitions");
    game.press(word + ".buy");
    game.set("Team", 5);
    game.wait(0.1F);
    game.press(word + ".team.5");
    game.press(word + ".begin");
    EXPECT_THAT(game.buttons(), Contains(word + ".play.1")) << "the second run starts at the first stage";
}

INSTANTIATE_TEST_SUITE_P(EveryCup, CupJourney,
                         testing::Values(CupCase{"jamhazfi", "jamhazfi", Ticket::Jamhazfi, grants::JamHazfiMoneyaddd,
                                                 "JamHazfi", "PackPanel1", "قهرمان جام حذفی"},
                                         CupCase{"afc", "afc", Ticket::Afc, grants::AfcMoneyaddd, "Afc", "PackPanel2",
                                                 "قهرمان جام باشگاه‌های آسیا"},
                                         CupCase{"national", "national", Ticket::National, grants::NationalMoneyaddd,
                                                 "National", "PackPanel3", "قهرمان جام جهانی"},
                                         CupCase{"asianational", "asianational", Ticket::AsiaNational,
                                                 grants::AsiaNationalMoneyaddd, "AsiaNational", "PackPanel2",
                                                 "قهرمان جام ملت‌های آسیا"}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST(CompetitionJourney, ACupLossOffersAPaidRetryAndAGameClosedDuringItEndsTheRun) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.set("Team", 2); // the club worn, which alone may be chosen
    game.press("menu.competitions");
    game.press("jamhazfi.buy");
    game.press("jamhazfi.team.2");
    game.press("jamhazfi.begin");
    game.press("jamhazfi.play.1");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    const int price = MoneyInGame::prices[static_cast<std::size_t>(MoneyInGame::Mode::JamHazfi)];
    game.press("result.retry.coins");
    EXPECT_EQ(game.scene().name(), "Game") << "the same stage, paid in coins";
    EXPECT_EQ(game.get("MoneyAmount"), startCoins - price);

    // Closed during the paid match, which counts as lost, as the loss panel's way out would count it.
    game.place("Ball", {-8.3F, 1, 0});
    game.wait(5);
    game.restart();
    game.load("Menu");
    game.wait(0.1F);
    EXPECT_EQ(game.scene().name(), "Menu");
    EXPECT_EQ(game.get("JamHazfiLoseAmount"), 1);
    EXPECT_EQ(game.get("JamHazfiGoalKhordehAmount"), 1 + 1);
    EXPECT_EQ(game.get("jamhazfi"), ticket_state::usedUp);
    EXPECT_EQ(game.get("Jamhazfidress"), 17) << "the team is given back";
    EXPECT_EQ(game.get("MoneyAmount"), startCoins - price);
}

TEST(CompetitionJourney, TheLeaguesLastRoundsRunFromADrawAndALossToTheTrophyAndANewSeason) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.press("menu.competitions");
    const TicketPromise card = promised(game, Ticket::Winner);
    ASSERT_TRUE(card.title) << "the league's card says what the title pays";
    EXPECT_THAT(card.text, AllOf(testing::HasSubstr("قهرمانی با برد هفتهٔ 30"), testing::HasSubstr("بستهٔ الماسی")))
        << "and how it is won, and which pack comes with it";
    game.set("Team", 4); // the club worn, which alone may be chosen
    game.wait(0.1F);
    game.press("league.buy");
    constexpr std::string_view rule = "برد هفتهٔ 30 قهرمانی است.";
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr(rule))) << "the page says how the title is won";
    game.press("league.team.4");
    game.press("league.begin");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr(rule))) << "and says it all season";
    // The ladder opens on the round to play, without a scroll.
    EXPECT_THAT(game.labels(), AllOf(Contains("هفتهٔ 1"), Not(Contains("هفتهٔ 30"))));
    // The season so far, as its own buttons would have left it.
    game.set("ghahremaniinmenu", 27);
    game.wait(0.1F);
    EXPECT_THAT(game.labels(), AllOf(Contains("هفتهٔ 28"), Not(Contains("هفتهٔ 1"))));
    EXPECT_THAT(game.buttons(), Contains("league.play.28"));
    EXPECT_THAT(game.buttons(), Not(Contains("league.play.27")));

    game.press("league.play.28");
    EXPECT_EQ(game.playMatch(0, 0), "Draw!");
    game.press("result.next");
    game.press("continue.resume");
    game.press("league.play.29");
    EXPECT_EQ(game.playMatch(1, 3), "CPU Wins");
    game.press("result.next");
    game.press("continue.resume");
    game.press("league.play.30");
    EXPECT_EQ(game.playMatch(2, 2), "Draw!");
    game.press("result.next");
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("league.play.30")) << "the last round stays open until it is won";
    game.press("league.play.30");
    win(game, 3, 0);
    EXPECT_EQ(game.scene().name(), "Cup");
    EXPECT_THAT(game.labels(), Contains("قهرمان لیگ برتر"));
    leaveTrophy(game);

    EXPECT_EQ(game.get("GhahremaniAmount"), 1);
    EXPECT_EQ(game.get("GhahremaniWinAmount"), 1);
    EXPECT_EQ(game.get("GhahremaniDarwAmount"), 2);
    EXPECT_EQ(game.get("GhahremaniLoseAmount"), 1);
    EXPECT_EQ(game.get("GhahremaniGoalzadehAmount"), 0 + 1 + 2 + 3);
    EXPECT_EQ(game.get("GhahremaniGoalkhordehAmount"), 0 + 3 + 2 + 0);
    // Only the last round was won, and it paid the title as its card says.
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + card.title->coins);
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(Ticket::Winner).gems + card.title->gems);
    EXPECT_EQ(game.get("winners"), ticket_state::usedUp);
    EXPECT_THAT(game.labels(), Contains("بستهٔ الماسی: جایزهٔ قهرمانی")) << "the pack that the card named";

    game.game().audio().takeStarted();
    game.press("pack.collect");
    EXPECT_THAT(game.game().audio().takeStarted(), Contains("ui/coin")) << "and chimes as it is taken";
    game.press("menu.competitions");
    game.press("league.buy");
    game.press("league.begin");
    EXPECT_THAT(game.buttons(), Contains("league.play.1"));
    EXPECT_THAT(game.buttons(), Not(Contains("league.play.29"))) << "the new season forgets the old one";
}

TEST(CompetitionJourney, AFriendlyDrawKeepsTheTicketAndAWinUsesItUp) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.press("menu.competitions");
    game.press("friendly.buy");
    game.press("friendly.user.team.5");
    game.press("friendly.cpu.list.1");
    game.press("friendly.cpu.team.2");
    game.press("friendly.play");
    EXPECT_EQ(game.playMatch(1, 1), "Draw!");
    game.press("result.next");
    EXPECT_EQ(game.get("friendly"), ticket_state::bought);
    game.press("continue.resume");
    game.press("friendly.play");
    win(game, 4, 2);
    EXPECT_EQ(game.scene().name(), "Menu");
    EXPECT_EQ(game.get("friendly"), ticket_state::usedUp);
    EXPECT_EQ(game.get("ReghabatiWinAmount"), 1);
    EXPECT_EQ(game.get("ReghabatiDarwAmount"), 1);
    EXPECT_EQ(game.get("ReghabatiGoalZadehAmount"), 5);
    EXPECT_EQ(game.get("ReghabatiGoalKhordehAmount"), 3);
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + grants::FriendlyMoneyaddd.coins);
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(Ticket::Friendly).gems + grants::FriendlyMoneyaddd.gems);
}

/// The text that the screen reads next after `heading`: the count beside it.
std::string shownAfter(Journey& game, std::string_view heading) {
    const std::vector<std::string> labels = game.labels();
    const auto at = std::ranges::find(labels, heading);
    return at != labels.end() && at + 1 != labels.end() ? *(at + 1) : "";
}

/// The count that the big prize's page shows beside its titles.
std::string titlesShown(Journey& game) {
    return shownAfter(game, "قهرمانی‌ها");
}

TEST(CompetitionJourney, TheBigPrizeSurvivesALossAndPaysItsPrizeAfterTheNinthStage) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.press("menu.bigprize");
    EXPECT_EQ(titlesShown(game), "0");
    game.press("bigprize.begin");
    game.press("bigprize.play.1");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    game.press("result.next");
    game.press("continue.resume");
    for (int stage = 1; stage <= 9; ++stage) {
        const std::string play = "bigprize.play." + std::to_string(stage);
        EXPECT_THAT(game.buttons(), Contains(play));
        game.press(play);
        win(game);
        if (stage < 9) {
            game.press("continue.resume");
        }
    }
    EXPECT_EQ(game.scene().name(), "Cup");
    // The big prize lifts a trophy of its own, under its own name.
    EXPECT_THAT(game.labels(), AllOf(Contains("برندهٔ جایزهٔ بزرگ"), Not(Contains("قهرمان جام حذفی")),
                                     Contains(testing::HasSubstr("در منو «جایزهٔ بزرگ» را بزن"))))
        << "and is told where its prize waits, and the way there from where its button leads";
    EXPECT_TRUE(game.find("trophy.bigprize").active()) << "in the knockout cup's place";
    leaveTrophy(game);
    const std::string waits = "جایزه منتظر توست";
    EXPECT_THAT(game.labels(), Contains(waits)) << "the main page's tile says that the prize waits";
    game.press("menu.bigprize");
    EXPECT_EQ(titlesShown(game), "0") << "the title counts once the prize is taken";
    EXPECT_THAT(game.labels(),
                Contains(testing::HasSubstr("جایزه‌ات را با دکمهٔ هدیه بگیر")));
    EXPECT_THAT(game.labels(), AllOf(Contains("ترک جایزهٔ بزرگ"), Not(Contains("ترک مسابقه"))))
        << "its way out leaves the whole run, not a match";
    game.press("bigprize.leave");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr(
                                   "جایزه‌ای که هنوز نگرفته‌ای از دست می‌رود")));
    game.press("confirm.no");
    game.press("bigprize.prize");
    game.game().audio().takeStarted();
    game.press("bigprize.collect");
    EXPECT_THAT(game.game().audio().takeStarted(), Contains("ui/coin")) << "the prize chimes as it is taken";
    EXPECT_EQ(titlesShown(game), "1");
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + 2500);
    EXPECT_EQ(game.get("GemAmount"), startGems + 250);
    EXPECT_THAT(game.buttons(), Contains("bigprize.begin")) << "the ladder is ready for another run";
    game.press("back");
    EXPECT_THAT(game.labels(), Not(Contains(waits)));
}

struct RunCase {
    std::string_view word;
    Ticket ticket;
    std::string_view locked; ///< The team list's heading while the run holds the team, before its name.
    std::string_view team;   ///< The name of the third team of its list.
};

class NewRunJourney : public testing::TestWithParam<RunCase> {};

// A change of team after a won first match, a new team and a new start, all in one visit of the menu: the marks of
// the run before must not cover the new run's first match, nor leave its second open.
TEST_P(NewRunJourney, AWonFirstMatchPaysWhatTheCardSaysAndAChangeOfTeamOpensTheFirstMatchAtOnce) {
    const RunCase& run = GetParam();
    const std::string word(run.word);
    Journey game;
    game.returnWith(startGems, startCoins);
    game.set("Team", 3);
    game.press("menu.competitions");
    const TicketPromise card = promised(game, run.ticket);
    game.press(word + ".buy");
    game.press(word + ".team.3");
    game.press(word + ".begin");
    EXPECT_THAT(game.labels(), AllOf(Contains(std::string(run.locked) + ": " + std::string(run.team)),
                                     Not(Contains("تیمت را انتخاب کن"))));
    game.press(word + ".play.1");
    EXPECT_EQ(game.playMatch(2, 1), "Player Wins");
    EXPECT_THAT(game.labels(),
                AllOf(Contains(fmt::format("+{}", card.win.coins)), Contains(fmt::format("+{}", card.win.gems))))
        << "the win's panel shows what its button pays";
    EXPECT_THAT(game.labels(), Not(Contains("+1")));
    EXPECT_TRUE(game.canPress("result.next")) << "«ادامه» waits for no star";
    EXPECT_FALSE(game.where("result.next").overlaps(game.where("result.star"))) << "the star stands beside it";
    game.press("result.star");
    EXPECT_THAT(game.labels(), Contains("+1")) << "the point taken shows";
    game.press("result.next");
    EXPECT_EQ(game.get("MoneyAmount"), startCoins + card.win.coins);
    EXPECT_EQ(game.get("GemAmount"), startGems - ticketRow(run.ticket).gems + card.win.gems);

    game.press("continue.resume");
    EXPECT_TRUE(game.canPress(word + ".play.2"));
    // The lock over the team choice names the team that plays, and does not promise that it stays while its
    // change-team button stands under it.
    const std::vector<ShownText> shown = game.shownTexts();
    const auto reason = std::ranges::find_if(
        shown, [](const ShownText& text) { return text.text.find("با این تیم در جریان است") != std::string::npos; });
    ASSERT_NE(reason, shown.end());
    EXPECT_TRUE(std::ranges::any_of(shown, [&run, &reason](const ShownText& text) {
        return text.text == run.team && std::abs(text.rect.centre().x - reason->rect.centre().x) < 20 &&
               text.rect.y > reason->rect.y + reason->rect.height;
    })) << "the team's name stands on the lock over the reason";
    EXPECT_THAT(game.labels(),
                AllOf(Contains("تغییر تیم"), Not(Contains(testing::HasSubstr("همین می‌ماند")))));
    game.press(word + ".change");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("دوباره جایزه نمی‌دهند")))
        << "the question says that the rounds won pay nothing again";
    game.press("confirm.yes");
    EXPECT_THAT(game.labels(), AllOf(Contains("تیمت را انتخاب کن"), Not(Contains(testing::HasSubstr(run.locked)))));
    EXPECT_THAT(game.buttons(), Not(Contains(word + ".change"))) << "nothing stands over the open list";
    game.set("Team", 5);
    game.wait(0.1F);
    game.press(word + ".team.5");
    game.press(word + ".begin");
    EXPECT_TRUE(game.canPress(word + ".play.1")) << "the new run begins at once";
    EXPECT_FALSE(game.canPress(word + ".play.2")) << "the new run has won nothing yet";

    // The same ticket pays the first round's win once, whichever team wins it again; the second pays.
    const auto paid = [&game] { return Promise{game.get("MoneyAmount"), game.get("GemAmount")}; };
    const Promise before = paid();
    game.press(word + ".play.1");
    EXPECT_EQ(game.playMatch(2, 1), "Player Wins");
    EXPECT_THAT(game.labels(), AllOf(Not(Contains(fmt::format("+{}", card.win.coins))),
                                     Contains(testing::HasSubstr("جایزه‌اش یک بار داده شد"))))
        << "the panel promises nothing that it does not pay";
    game.press("result.star");
    game.press("result.next");
    EXPECT_EQ(paid(), before);
    game.press("continue.resume");
    game.press(word + ".play.2");
    win(game);
    EXPECT_EQ(paid(), (Promise{before.coins + card.win.coins, before.gems + card.win.gems}));
}

INSTANTIATE_TEST_SUITE_P(LeagueAndCup, NewRunJourney,
                         testing::Values(RunCase{"league", Ticket::Winner, "تیمت در این فصل", "تراکتور"},
                                         RunCase{"jamhazfi", Ticket::Jamhazfi, "تیمت در این جام", "تراکتور"}),
                         [](const auto& info) { return std::string(info.param.word); });

/// The rounds whose rung shows `mark` on the screen: the rounds whose button has its centre where a shown mark has.
std::vector<int> roundsMarked(Journey& game, std::string_view mark) {
    std::vector<int> marked;
    const Object* ladder = game.find("league.play.1").parent();
    for (int round = 1; round <= 30; ++round) {
        const std::optional<Vec2> rung = game.screenPoint(game.find("league.play." + std::to_string(round)));
        for (const auto& child : ladder->children()) {
            const std::optional<Vec2> at =
                child->active() && child->name() == mark ? game.screenPoint(*child) : std::nullopt;
            if (rung && at && glm::distance(*rung, *at) < 1) {
                marked.push_back(round);
            }
        }
    }
    return marked;
}

/// A returning player with the club worn begins a league season with it.
void beginSeason(Journey& game, int club) {
    game.returnWith(startGems, startCoins);
    game.set("Team", club);
    game.press("menu.competitions");
    game.press("league.buy");
    game.press("league.team." + std::to_string(club));
    game.press("league.begin");
}

void play(Journey& game, int round, int scored, int conceded) {
    game.press("league.play." + std::to_string(round));
    game.playMatch(scored, conceded);
    if (scored > conceded) {
        game.press("result.star");
    }
    game.press("result.next");
    game.press("continue.resume");
}

// Each round played keeps its own result on the ladder, in the visit and after a restart, not only the latest
// loss and the latest draw.
TEST(CompetitionJourney, EveryRoundOfTheSeasonShowsItsOwnResult) {
    Journey game;
    beginSeason(game, 3);
    for (const auto& [round, scored, conceded] : {std::tuple{1, 0, 1}, {2, 0, 2}, {3, 1, 1}, {4, 2, 0}, {5, 0, 0}}) {
        play(game, round, scored, conceded);
    }
    const auto season = [&game] {
        EXPECT_THAT(roundsMarked(game, "باخت"), testing::ElementsAre(1, 2)) << "both losses";
        EXPECT_THAT(roundsMarked(game, "مساوی"), testing::ElementsAre(3, 5)) << "both draws";
        EXPECT_TRUE(game.canPress("league.play.6"));
    };
    season();
    game.restart();
    game.load("Menu");
    game.press("menu.competitions");
    game.press("league.enter");
    season();

    game.press("league.change");
    game.press("confirm.yes");
    game.press("league.team.3");
    game.press("league.begin");
    play(game, 1, 2, 1);
    EXPECT_THAT(roundsMarked(game, "باخت"), testing::IsEmpty()) << "a new season keeps nothing of the last";
    EXPECT_THAT(roundsMarked(game, "مساوی"), testing::IsEmpty());
}

// The tick, the handshake and the cross of a season belong to its fixtures: a change of team takes them away.
TEST(CompetitionJourney, AChangeOfTeamClearsTheLastSeasonsMarksFromTheLadder) {
    Journey game;
    beginSeason(game, 3);
    const auto marked = [&game](std::string_view mark) { return game.find(mark).active(); };
    game.press("league.play.1");
    win(game);
    game.press("continue.resume");
    game.press("league.play.2");
    EXPECT_EQ(game.playMatch(1, 1), "Draw!");
    game.press("result.next");
    game.press("continue.resume");
    game.press("league.play.3");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    game.press("result.next");
    game.press("continue.resume");
    for (const std::string_view mark : {"finished", "مساوی", "باخت"}) {
        EXPECT_TRUE(marked(mark)) << mark << " stands on the season played";
    }
    game.press("league.change");
    game.press("confirm.yes");
    for (const std::string_view mark : {"finished", "مساوی", "باخت"}) {
        EXPECT_FALSE(marked(mark)) << mark << " is gone with the team";
    }
    game.press("league.team.3");
    game.press("league.begin");
    EXPECT_TRUE(game.canPress("league.play.1")) << "and the new season opens at its first round";
}

TEST(CompetitionJourney, TheCrowdSingsForTheTeamThatTheUserPlaysInThisMatch) {
    Journey game;
    beginSeason(game, 2); // Esteghlal, whose fans have a chant of their own
    game.press("back");

    // A friendly as Iran, whose fans sing the nations' chant, in the middle of the season.
    game.press("friendly.buy");
    game.press("friendly.user.list.3");
    game.press("friendly.user.team.1");
    game.press("friendly.cpu.list.3");
    game.press("friendly.cpu.team.2");
    game.game().audio().takeStarted();
    game.press("friendly.play");
    EXPECT_THAT(game.game().audio().takeStarted(), Contains("chant/5"));
    win(game);

    game.press("menu.competitions");
    game.press("league.enter");
    game.game().audio().takeStarted();
    game.press("league.play.1");
    const std::vector<std::string> started = game.game().audio().takeStarted();
    EXPECT_THAT(started, AllOf(Contains("chant/2"), Not(Contains("chant/5"))));
}

struct LossCase {
    Ticket ticket;
    std::function<void(Journey&)> reach; ///< From the competitions page to the match.
    std::string_view next;               ///< What the loss's main button says.
    bool ends;                           ///< Whether it uses the ticket up.
};

// After a loss the main button says whether it ends the run: a cup and a friendly are over, the league goes on.
TEST(CompetitionJourney, ALossSaysWhetherItsButtonEndsTheRun) {
    const std::array<LossCase, 3> cases{{
        {Ticket::Winner,
         [](Journey& game) {
             game.press("league.buy");
             game.press("league.team.3");
             game.press("league.begin");
             game.press("league.play.1");
         },
         "ادامه", false},
        {Ticket::Jamhazfi,
         [](Journey& game) {
             game.press("jamhazfi.buy");
             game.press("jamhazfi.team.3");
             game.press("jamhazfi.begin");
             game.press("jamhazfi.play.1");
         },
         "خروج از جام", true},
        {Ticket::Friendly,
         [](Journey& game) {
             game.press("friendly.buy");
             game.press("friendly.user.team.3");
             game.press("friendly.cpu.list.1");
             game.press("friendly.cpu.team.2");
             game.press("friendly.play");
         },
         "بازگشت به منو", true},
    }};
    for (const LossCase& each : cases) {
        SCOPED_TRACE(each.next);
        Journey game;
        game.returnWith(startGems, startCoins);
        game.set("Team", 3);
        game.press("menu.competitions");
        each.reach(game);
        EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
        EXPECT_THAT(game.labels(), Contains(each.next));
        game.press("result.next");
        if (each.ends) {
            // What gives up the run asks first, and a no leaves the retries in reach.
            EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("مطمئنی؟")));
            EXPECT_EQ(game.get(ticketRow(each.ticket).key), ticket_state::bought) << "not before the yes";
            game.press("confirm.no");
            EXPECT_THAT(game.buttons(), Contains("result.retry.video"));
            game.press("result.next");
            game.press("confirm.yes");
        }
        EXPECT_EQ(game.get(ticketRow(each.ticket).key) == ticket_state::usedUp, each.ends)
            << "the button does what it says";
    }
}

// The showcase's lock counts the points that the star of a won match gives, in the words of that star.
TEST(CompetitionJourney, TheShowcaseCountsThePointsOfTheStarsTakenAfterWins) {
    Journey game;
    game.returnWith(startGems, startCoins);
    game.press("menu.competitions");
    game.press("friendly.buy");
    game.press("friendly.user.team.3");
    game.press("friendly.cpu.list.1");
    game.press("friendly.cpu.team.2");
    game.press("friendly.play");
    EXPECT_EQ(game.playMatch(1, 0), "Player Wins");
    EXPECT_THAT(game.labels(), Contains("امتیاز بگیر"));
    game.press("result.star");
    game.press("result.next");
    game.press("menu.showcase");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("«امتیاز بگیر»")));
    EXPECT_EQ(shownAfter(game, "امتیازهای تو:"), "1");
}

// Back from a league win that earns a level, the gift is offered first and alone, under one shade; the offer to go
// back to the league follows once it is taken.
TEST(CompetitionJourney, TheLevelUpGiftComesBeforeTheOfferToGoBack) {
    constexpr std::string_view question =
        "رقابت هنوز ادامه دارد. همین حالا برمی‌گردی؟";
    Journey game;
    game.set("LevupAmount", 9);
    game.set("Team", 4);
    game.returnWith(startGems, startCoins);
    game.press("menu.competitions");
    game.press("league.buy");
    game.press("league.team.4");
    game.press("league.begin");
    game.press("league.play.1");
    win(game);
    ASSERT_EQ(game.scene().name(), "Menu");
    EXPECT_THAT(game.buttons(), AllOf(Contains("levelup.collect"), Not(Contains("continue.resume"))));
    EXPECT_THAT(game.labels(), Not(Contains(question)));
    game.press("levelup.collect");
    EXPECT_THAT(game.labels(), Contains(question));
    game.press("continue.resume");
    EXPECT_THAT(game.buttons(), Contains("league.play.2"));
}

} // namespace
} // namespace chaman
