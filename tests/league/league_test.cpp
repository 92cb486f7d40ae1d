/*
 * Covers a league season of thirty rounds, from the menu's ladder to the end of a match, and the
 * fixture list behind it. The menu's handlers write their state under ghahremaniinmenu and
 * ghahremaniinmenu2, and results have keys of their own for wins, draws and losses. A frame then
 * turns these numbers into marks and locks, so the tests store values, run a frame and read which
 * objects are shown. The opponent test at the end needs no scene, as it checks a plain function of
 * club and round.
 */
#include "league/league_in_game.h"
#include "league/league_in_menu.h"
#include "league/league_opponents.h"

#include "platform/store/store.h"
#include "support/test_game.h"

#include <optional>

namespace chaman {
namespace {

class LeagueTest : public testing::Test {
protected:
    // Each call adds a new page with thirty marks of each kind, one for every round. The objects
    // go into the current scene, so a page is of no use after a scene change.
    GhahremaniInMenu& page() {
        return game.add().add<GhahremaniInMenu>(GhahremaniInMenu::Settings{
            .teamlock = game.add(),
            .cuplock = game.add(),
            .teamchange = game.add(),
            .standby = game.group(30),
            .finished = game.group(30),
            .drawn = game.group(30),
            .lost = game.group(30),
            .continuePrompt = game.add(),
        });
    }

    // A handler only asks for a scene; the frame run here carries the change out before the name
    // is read.
    std::string sceneAfterFrame() {
        game.runFrames(1);
        return game.scene()->name();
    }

    static std::vector<int> shownRounds(const Objects& objects) {
        std::vector<int> rounds;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->shown()) {
                rounds.push_back(static_cast<int>(i) + 1);
            }
        }
        return rounds;
    }

    // Has to come before store, which is a reference taken from this game when the fixture is
    // built.
    TestGame game;
    Store& store = game.store();
};

TEST_F(LeagueTest, MenuButtonsWriteTheSeasonsState) {
    GhahremaniInMenu& league = page();
    // Results left over from an earlier season, there to prove that Arrow clears them.
    store.setInt("ghahremaniinmenuwin", 12);
    store.setInt("ghahremaniinmenulose", 30);
    league.Arrow();
    EXPECT_EQ(store.getInt("ghahremaniinmenu"), 31);
    EXPECT_EQ(store.getInt("ghahremaniinmenu2"), 31);
    EXPECT_EQ(store.getInt("ghahremaniinmenuwin"), 0) << "a new season forgets the last one's results";
    EXPECT_EQ(store.getInt("ghahremaniinmenulose"), 0);

    // Each of these handlers writes one number under both state keys, so a table of member
    // function pointers covers all three.
    const std::pair<void (GhahremaniInMenu::*)(), int> states[] = {
        {&GhahremaniInMenu::ChangeTeam, 32},
        {&GhahremaniInMenu::CupExit, 33},
        {&GhahremaniInMenu::RestartTeamChange, 34},
    };
    for (const auto& [handler, state] : states) {
        (league.*handler)();
        EXPECT_EQ(store.getInt("ghahremaniinmenu"), state);
        EXPECT_EQ(store.getInt("ghahremaniinmenu2"), state);
    }

    league.Game(12);
    EXPECT_EQ(store.getInt("ghahremaniingame"), 12);
    EXPECT_EQ(store.getInt("ghahremaniinmenu2"), 12);
    // Game moves only the second key to the round. The first still holds the 34 from
    // RestartTeamChange, the last handler in the table above.
    EXPECT_EQ(store.getInt("ghahremaniinmenu"), 34);
    EXPECT_EQ(sceneAfterFrame(), "GameFWJANAN");
}

TEST_F(LeagueTest, TheLadderShowsFinishedOpenAndWaitingRounds) {
    GhahremaniInMenu& league = page();
    const GhahremaniInMenu::Settings& ladder = league.settings();
    // Three rounds are done, so marks 1 to 3 are finished and 5 to 30 wait. Round 4 is in neither
    // list, as it is the one open to play.
    store.setInt("ghahremaniinmenu", 3);
    store.setInt("ghahremaniinmenuwin", 2);
    store.setInt("ghahremaniinmenudraw", 3);
    game.runFrames(1);
    EXPECT_EQ(shownRounds(ladder.standby), (std::vector<int>{5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(shownRounds(ladder.finished), (std::vector<int>{1, 2, 3}));
    // The stored draw of 3 hides the third mark of this group and leaves the second one alone.
    EXPECT_FALSE(ladder.drawn[2]->shown());
    EXPECT_TRUE(ladder.drawn[1]->shown());
    EXPECT_TRUE(ladder.teamlock->shown());
    EXPECT_FALSE(ladder.cuplock->shown());

    // The season is over: every round waits and the league is locked until the next ticket.
    store.setInt("ghahremaniinmenu", 30);
    store.setInt("ghahremaniinmenu2", 30);
    store.setInt("ghahremanicontinue", 2);
    game.runFrames(1);
    EXPECT_EQ(shownRounds(ladder.standby).size(), 30U);
    // All rounds wait again, yet mark 2 stays, because the win key still holds 2.
    EXPECT_EQ(shownRounds(ladder.finished), (std::vector<int>{2}));
    EXPECT_FALSE(ladder.teamlock->shown());
    EXPECT_TRUE(ladder.cuplock->shown());
    EXPECT_FALSE(ladder.teamchange->shown());
    EXPECT_FALSE(ladder.continuePrompt->shown());
}

TEST_F(LeagueTest, TheLocksFollowThePagesStateAndARoundThirtyResultClearsEveryMark) {
    GhahremaniInMenu& league = page();
    const GhahremaniInMenu::Settings& ladder = league.settings();
    struct Case {
        int state;
        bool teamlock;
        std::optional<bool> teamchange; // none: left as it was
    };
    const Case cases[] = {{12, true, true}, {31, true, {}}, {32, false, {}}, {33, false, false}, {34, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Both starting states are tried, since one alone could not tell a lock that was left
        // alone from one that was set to the same value.
        for (const bool before : {false, true}) {
            ladder.teamchange->setShown(before);
            store.setInt("ghahremaniinmenu2", c.state);
            store.setInt("ghahremaniinmenu", before ? 0 : -1); // no rule, and a change for the frame to see
            game.runFrames(1);
            EXPECT_EQ(ladder.teamlock->shown(), c.teamlock);
            EXPECT_EQ(ladder.cuplock->shown(), !c.teamlock);
            // For state 31 the expectation is whatever was there before, shown or hidden; the
            // other states with an entry in the table must give that entry both times.
            EXPECT_EQ(ladder.teamchange->shown(), c.teamchange.value_or(before));
        }
    }

    // A result of 30 clears its whole group, while the loss of 4 hides only the mark at index 3
    // and leaves 29 shown.
    store.setInt("ghahremaniinmenu", 5);
    store.setInt("ghahremaniinmenuwin", 30);
    store.setInt("ghahremaniinmenudraw", 30);
    store.setInt("ghahremaniinmenulose", 4);
    game.runFrames(1);
    EXPECT_TRUE(shownRounds(ladder.finished).empty()) << "a won round 30 hides every finished mark";
    EXPECT_TRUE(shownRounds(ladder.drawn).empty());
    EXPECT_EQ(shownRounds(ladder.lost).size(), 29U);
    EXPECT_FALSE(ladder.lost[3]->shown());
}

TEST(LeagueEnd, RoundThirtyLeadsToTheTrophyOnlyWhenWon) {
    // The last round alone does not earn the trophy: a draw or a loss in round 30 returns to the
    // menu, and so does a win in round 1. FinishGame with 30 leads to the trophy as well.
    const std::tuple<void (GhahremaniInGame::*)(int), int, std::string_view, std::string_view> cases[] = {
        {&GhahremaniInGame::FinishGame, 30, "ghahremaniinmenu", "Cup"},
        {&GhahremaniInGame::WinFinishGame, 30, "ghahremaniinmenuwin", "Cup"},
        {&GhahremaniInGame::DrawFinishGame, 30, "ghahremaniinmenudraw", "Menu"},
        {&GhahremaniInGame::LoseFinishGame, 30, "ghahremaniinmenulose", "Menu"},
        {&GhahremaniInGame::FinishGame, 7, "ghahremaniinmenu", "Menu"},
        {&GhahremaniInGame::WinFinishGame, 1, "ghahremaniinmenuwin", "Menu"},
    };
    for (const auto& [handler, round, key, scene] : cases) {
        SCOPED_TRACE(key);
        // A new game for each case, so that no scene or stored result is carried over from the
        // case before.
        TestGame game;
        GhahremaniInGame& match = game.add().add<GhahremaniInGame>();
        (match.*handler)(round);
        game.runFrames(1);
        EXPECT_EQ(game.store().getInt(key), round);
        EXPECT_EQ(game.scene()->name(), scene);
    }
}

TEST_F(LeagueTest, TheMatchShowsTheButtonsOfTheRoundInPlay) {
    GhahremaniInGame& match = game.add().add<GhahremaniInGame>({.finishPanels = game.group(30)});
    const Objects& panels = match.settings().finishPanels;
    // Nothing is stored yet, so the round reads as 0 and all thirty panels keep the state they
    // were created in.
    game.runFrames(1);
    EXPECT_EQ(shownRounds(panels).size(), 30U) << "a fresh save changes nothing";

    store.setInt("ghahremaniingame", 7);
    game.runFrames(1);
    EXPECT_EQ(shownRounds(panels), (std::vector<int>{7}));

    // Leaves no round in play, so the next frame hides the panel of round 7 too.
    match.RestartTeamChange();
    game.runFrames(1);
    EXPECT_TRUE(shownRounds(panels).empty());

    match.GhahremaniReboot();
    EXPECT_EQ(store.getInt("winners"), 2);
    // 17 is past the sixteen clubs of the league, so the key names no team after the reboot.
    EXPECT_EQ(store.getInt("Winnerdress"), 17);
    match.CupShow();
    EXPECT_EQ(store.getInt("cupshow"), 1);
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

// Opponents come in ascending order with the club itself left out, and the order starts again at
// round 16. Club 5 meets 4 in round 4 but 6 in round 5, since its own number is skipped. Club 16
// in round 30 is at the fifteenth place of the second turn and meets 15. A club above 16 or a
// round above 30 gives 0.
TEST(LeagueOpponents, TheOtherFifteenInTurnTwiceASeason) {
    const std::tuple<int, int, int> cases[] = {
        {1, 1, 2}, {1, 15, 16}, {1, 16, 2}, {5, 4, 4}, {5, 5, 6}, {16, 15, 15}, {16, 30, 15}, {17, 1, 0}, {3, 31, 0},
    };
    for (const auto& [club, round, opponent] : cases) {
        EXPECT_EQ(leagueOpponent(club, round), opponent) << club << " in round " << round;
    }
}

} // namespace
} // namespace chaman
