/*
 * Fills roster boards with labels, stores a team number under a board's key, runs a frame and
 * compares the labels with the roster table. The same number means different teams under different
 * keys, so the cases check the list behind the key as well as the number.
 */
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "rosters/player_cpu_names_numbers.h"
#include "support/team_keys.h"
#include "support/test_game.h"

namespace chaman {
namespace {

class Boards : public testing::Test {
protected:
    Boards() : boards_(game_.add("Boards").add<PlayerCpuNamesNumbers>()) {}

    // Appends a full line-up of labels to the board, so calling it twice for one key would double
    // them. The numbers start grey, a colour that no case expects, which shows whether the board
    // really wrote one.
    RosterBoard& fill(std::string_view key) {
        RosterBoard& board = boards_.board(key);
        for (int i = 0; i < lineUpSize; ++i) {
            board.numbers.emplace_back(game_.add().add<ui::Label>("", TextStyle{.color = {0.5F, 0.5F, 0.5F, 1}}));
            board.labels.emplace_back(game_.add().add<ui::Label>("", TextStyle{}));
        }
        return board;
    }

    // Goes by the slots of the row, so the board must already have a number and a label for each
    // of them.
    static void expectShows(const RosterBoard& board, const RosterRow& row, Color colour) {
        for (std::size_t slot = 0; slot < row.slots.size(); ++slot) {
            EXPECT_EQ(board.numbers[slot]->text(), row.slots[slot].shirt);
            EXPECT_EQ(board.numbers[slot]->style.color, colour);
            EXPECT_EQ(board.labels[slot]->text(), row.slots[slot].label);
        }
    }

    // The game has to stand before the reference, which is initialised from an object added to it.
    TestGame game_;
    PlayerCpuNamesNumbers& boards_;
};

TEST_F(Boards, ShowTheLineUpOfTheTeamThatTheKeyNamesInItsOwnList) {
    struct Case {
        std::string_view key;
        int value;
        std::string_view team;
        NumberColour colour;
    };
    // The value 3 gives Al Ahli, Belgium or Australia, depending on the key. Australia also
    // appears twice in different colours, green under an Asian key and black under a friendly one.
    const Case cases[] = {
        {"PlayerFriendlydress", 6, "Aluminium Arak", NumberColour::white},
        {"CpuAfcFriendlydress", 17, "Chiang Rai", NumberColour::white},
        {"Afcdress", 5, "Zob Ahan", NumberColour::white},
        {"CpuAfcdress", 3, "Al Ahli", NumberColour::green},
        {"Nationaldress", 3, "Belgium", NumberColour::green},
        {"CpuNationaldress", 10, "Mexico", NumberColour::white},
        {"AsiaNationaldress", 5, "Japan", NumberColour::white},
        {"CpuAsiaNationaldress", 2, "Australia", NumberColour::green},
        {"PlayerNationalFriendlydress", 3, "Australia", NumberColour::black},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        const RosterBoard& board = fill(each.key);
        game_.store().setInt(each.key, each.value);
        game_.runFrame();
        expectShows(board, *rosterOf(each.team), colourOf(each.colour));
    }
}

TEST_F(Boards, KeepTheirLineUpForAValueWithNoTeam) {
    const RosterBoard& cup = fill("Jamhazfidress");
    const RosterBoard& nations = fill("CpuAsiaNationaldress");
    // Both boards first get a valid team, so there is a line-up to keep: Sepahan in black and Iran
    // in white.
    game_.store().setInt("Jamhazfidress", 4);
    game_.store().setInt("CpuAsiaNationaldress", 1);
    game_.runFrame();
    for (const int stale : {17, 0, -3, 25}) {
        game_.store().setInt("Jamhazfidress", stale);
        game_.store().setInt("CpuAsiaNationaldress", stale);
        game_.runFrame();
        expectShows(cup, *rosterOf("Sepahan"), black);
        expectShows(nations, *rosterOf("Iran"), white);
    }
}

TEST_F(Boards, WriteOnlyTheEntriesThatTheSceneHas) {
    RosterBoard& board = boards_.board("CpuFriendlydress");
    // The first entry is null, the list ends after the second and there are no name labels at all.
    // The board has to pass over these gaps and still write the second shirt number.
    board.numbers = {nullptr, game_.add().add<ui::Label>("", TextStyle{})};
    game_.store().setInt("CpuFriendlydress", 2);
    game_.runFrame();
    EXPECT_EQ(board.numbers[1]->text(), "13");
}

// A key read in another list than the one its buttons write would dress its board as another team.
TEST(RosterBoards, ReadEachKeyInTheListThatTeamChoiceWritesItIn) {
    expectEachKeyInTheListTeamChoiceWrites(rosterBoardKeys);
}

} // namespace
} // namespace chaman
