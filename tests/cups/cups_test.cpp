/*
 * Runs the cup rules against a test game's store and scenes: the menu's bracket for the national
 * cup, and the in-game rules of three other cups. The menu tests build a bracket of pictures and
 * rows, press its handlers or write progress keys, and read the look after a frame. The in-game
 * tests check which keys a finished stage or cup leaves behind and which scene comes next.
 */
#include "cups/cup_in_game.h"
#include "cups/cup_in_menu.h"

#include "platform/store/store.h"
#include "support/test_game.h"

namespace chaman {
namespace {

std::vector<Material> crests(int count) {
    std::vector<Material> result;
    for (int i = 1; i <= count; ++i) {
        // The red channel carries the team number as i / 32, which a float holds exactly, and
        // crestOf multiplies it back. Team i sits at index i - 1.
        result.push_back(Material{.color = Color{static_cast<float>(i) / 32, 0, 0, 1}});
    }
    return result;
}

/// The crest that a picture wears, as a team's number.
int crestOf(const Ref<ui::Image>& picture) {
    return static_cast<int>(std::lround(picture->color.r * 32));
}

class CupMenuTest : public testing::Test {
protected:
    // Builds a bracket of four stages. The rows hold 16, 8, 4 and 2 objects; apart from these, a
    // stage has one picture for the user and computerSlots pictures for the other teams.
    NationalInMenu& page() {
        NationalInMenu::Settings settings{.teamlock = game.add(),
                                          .cuplock = game.add(),
                                          .teamchange = game.add(),
                                          .userCrests = crests(16),
                                          .computerCrests = crests(16)};
        for (int row = 0; row < cupStages; ++row) {
            settings.user.emplace_back(game.add().add<ui::Image>(Picture{}));
            for (int slot = 0; slot < computerSlots[static_cast<std::size_t>(row)]; ++slot) {
                settings.computer[static_cast<std::size_t>(row)].emplace_back(game.add().add<ui::Image>(Picture{}));
            }
            settings.rows[static_cast<std::size_t>(row)] = game.group(16 >> row);
            settings.start[static_cast<std::size_t>(row)] = game.add();
            // Rows and start buttons begin hidden, so a test that finds one shown knows that the
            // rule did it.
            setShown(settings.rows[static_cast<std::size_t>(row)], false);
            setShown(settings.start[static_cast<std::size_t>(row)], false);
        }
        // The settings are moved into the rule, so tests reach the objects through its settings()
        // afterwards.
        return game.add().add<NationalInMenu>(std::move(settings));
    }

    std::vector<bool> rowsShown(const NationalInMenu::Settings& bracket) {
        std::vector<bool> shown;
        for (const Objects& row : bracket.rows) {
            // Takes the first object as the sign for the whole row, so a row must not be empty.
            shown.push_back(row.front()->shown());
        }
        return shown;
    }

    TestGame game;
    Store& store = game.store();
};

TEST_F(CupMenuTest, TheBracketIsDressedForTheUsersTeam) {
    NationalInMenu& cup = page();
    const NationalInMenu::Settings& bracket = cup.settings();
    cup.Team(2);
    game.runFrames(1);
    EXPECT_EQ(crestOf(bracket.user[3]), 2);
    // National team 2 is drawn in slot 7 of row 1 and goes on to the final, so team 1 takes its
    // place at both ends of the bracket.
    EXPECT_EQ(crestOf(bracket.computer[0][7]), 1);
    EXPECT_EQ(crestOf(bracket.computer[3][0]), 1);
    // Slot 0 keeps its drawn team: 10 is the first opponent in the national draw.
    EXPECT_EQ(crestOf(bracket.computer[0][0]), 10);
    EXPECT_EQ(rowsShown(bracket), (std::vector<bool>{true, false, false, false}));

    cup.Team(3);
    game.runFrames(1);
    EXPECT_EQ(crestOf(bracket.computer[0][7]), 2) << "the last team's place is given back";
    EXPECT_EQ(crestOf(bracket.computer[3][0]), 2);
    // Team 3 is drawn in slot 12, which now goes to team 1.
    EXPECT_EQ(crestOf(bracket.computer[0][12]), 1);
    EXPECT_EQ(store.getInt("nationalteam"), 3);
    EXPECT_EQ(store.getInt("afcteam"), 0);
}

TEST_F(CupMenuTest, ARowIsShownForEachStageWonAndTheCupEndsLocked) {
    NationalInMenu& cup = page();
    const NationalInMenu::Settings& bracket = cup.settings();
    cup.Team(5);
    cup.Arrow();
    game.runFrames(1);
    EXPECT_TRUE(bracket.start[0]->shown());
    EXPECT_TRUE(bracket.teamlock->shown());
    EXPECT_FALSE(bracket.cuplock->shown());

    // Progress 3 means three stages won, so the row and start button of stage 4 are up and the
    // start button of stage 3 is gone.
    store.setInt("nationalinmenu", 3);
    store.setInt("nationalinmenu2", 4);
    game.runFrames(1);
    EXPECT_EQ(rowsShown(bracket), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(bracket.start[2]->shown());
    EXPECT_TRUE(bracket.start[3]->shown());
    EXPECT_TRUE(bracket.teamlock->shown()) << "a won semi-final outweighs the final's lock";

    // Progress 4 ends the cup: the rows and the last start button go, the cup lock appears and the
    // team can no longer be changed.
    store.setInt("nationalinmenu", 4);
    game.runFrames(1);
    EXPECT_EQ(rowsShown(bracket), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(bracket.start[3]->shown());
    EXPECT_TRUE(bracket.cuplock->shown());
    EXPECT_FALSE(bracket.teamchange->shown());

    cup.ChangeTeam();
    // ChangeTeam writes both progress keys during the call, so no frame is needed before reading
    // them.
    EXPECT_EQ(store.getInt("nationalinmenu"), 11);
    EXPECT_EQ(store.getInt("nationalinmenu2"), 6);
    cup.Game(2);
    EXPECT_EQ(store.getInt("nationalingame"), 2);
    // The stage number is stored at once, but the scene is looked at after a frame, when the
    // change has taken place.
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "GameFWJANAN");
}

TEST(CupInGame, EachCupEndsOnItsOwnKeys) {
    struct Case {
        // A plain function pointer can hold the lambdas below because they capture nothing; it
        // lets one table cover three different rule types.
        void (*play)(TestGame&);
        std::string_view progress, ticket, team;
        int trophy;
    };
    const Case cases[] = {
        {[](TestGame& g) {
             auto& c = g.add().add<JamHazfiInGame>();
             c.CupShow();
             c.FinishGame(4);
             c.Reboot();
         },
         "jamhazfiinmenu", "jamhazfi", "Jamhazfidress", 2},
        {[](TestGame& g) {
             auto& c = g.add().add<AfcInGame>();
             c.CupShow();
             c.FinishGame(4);
             c.Reboot();
         },
         "afcinmenu", "afc", "Afcdress", 3},
        {[](TestGame& g) {
             auto& c = g.add().add<AsiaNationalInGame>();
             c.CupShow();
             c.FinishGame(4);
             c.Reboot();
         },
         "asianationalinmenu", "asianational", "AsiaNationaldress", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        // A new game for each cup starts with an empty store, which the count of four keys below
        // relies on.
        TestGame game;
        c.play(game);
        game.runFrames(1);
        EXPECT_EQ(game.scene()->name(), "Cup");
        EXPECT_EQ(game.store().getInt(c.progress), 4);
        EXPECT_EQ(game.store().getInt(c.ticket), 2);
        EXPECT_EQ(game.store().getInt(c.team), 17);
        EXPECT_EQ(game.store().getInt("cupshow"), c.trophy);
        // The four are the progress, ticket and team keys and cupshow, which the three cups share
        // with a different number each.
        EXPECT_EQ(game.store().entries().size(), 4U) << "no other cup's keys";
    }
}

TEST(CupInGame, ShowsTheButtonsOfTheStageInPlay) {
    TestGame game;
    AfcInGame& cup = game.add().add<AfcInGame>({.finishPanels = game.group(4)});
    const Objects& panels = cup.settings().finishPanels;
    game.store().setInt("afcingame", 2);
    game.runFrames(1);
    // Stages count from 1, so stage 2 shows panel 1 alone.
    EXPECT_EQ((std::vector<bool>{panels[0]->shown(), panels[1]->shown(), panels[2]->shown(), panels[3]->shown()}),
              (std::vector<bool>{false, true, false, false}));
    cup.RestartTeamChange();
    game.runFrames(1);
    EXPECT_FALSE(panels[1]->shown());
    cup.FinishGame(2);
    // FinishGame stores the finished stage as the menu's progress. After stage 2 the next scene is
    // Menu, whereas the cups above, finished at stage 4, ended in the Cup scene.
    EXPECT_EQ(game.store().getInt("afcinmenu"), 2);
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "Menu");
}

} // namespace
} // namespace chaman
