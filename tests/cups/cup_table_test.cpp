/*
 * Checks the fixed cup draws and the two lookups on them. The first test proves that a draw is a
 * consistent knockout tree without team 1; the others check, for chosen teams, where team 1 is put
 * when the user has taken a drawn team, and whom the user meets at a stage.
 */
#include "cups/cup_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace chaman {
namespace {

constexpr std::array allCups{Cup::jamhazfi, Cup::afc, Cup::national, Cup::asiaNational};

TEST(CupTable, EachBracketIsATreeWhoseRowsHoldTheWinnersOfTheRowBefore) {
    for (const Cup cup : allCups) {
        SCOPED_TRACE(cupOf(cup).bracketTeam);
        const CupRow& row = cupOf(cup);
        // Row 1 as drawn, then each later row: the user meets entry 0, and entries 2j + 1 and 2j + 2 meet for entry j
        // of the next row.
        std::vector<int> drawn;
        // The slots of row 1 need not be stored in meeting order; firstRowOrder names the slot
        // that is drawn at each place.
        for (const int slot : row.firstRowOrder) {
            drawn.push_back(row.draw[0][static_cast<std::size_t>(slot)]);
        }
        for (int next = 1; next < cupStages; ++next) {
            const std::span<const int> winners = row.draw[static_cast<std::size_t>(next)];
            // Stops the test before a row of the wrong length makes the index 2j + 2 run past the
            // drawn row.
            ASSERT_EQ(static_cast<int>(winners.size()), computerSlots[static_cast<std::size_t>(next)]);
            for (std::size_t j = 0; j < winners.size(); ++j) {
                const int a = drawn[2 * j + 1];
                const int b = drawn[2 * j + 2];
                EXPECT_TRUE(winners[j] == a || winners[j] == b) << "row " << next + 1 << " entry " << j;
            }
            // The winners become the pairs of the next round; these later rows are already in
            // meeting order.
            drawn.assign(winners.begin(), winners.end());
        }
        std::vector<int> first(row.draw[0].begin(), row.draw[0].end());
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first.front(), 2) << "team 1 stands in for the user";
        // Once sorted, equal teams would be neighbours, so finding no such pair means that no team
        // is drawn twice.
        EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
    }
}

TEST(CupTable, TeamOneTakesTheUsersPlaceInTheDraw) {
    struct Case {
        Cup cup;
        int team;
        std::array<int, 4> slots; // -1: the row does not hold the user's team
    };
    // In the jamhazfi draw team 2 goes all the way: entry 3 of row 2, then (3 - 1) / 2 = 1 in row
    // 3 and 0 in row 4. Team 6 appears in row 1 alone.
    const Case cases[] = {
        {Cup::jamhazfi, 1, {-1, -1, -1, -1}},   {Cup::jamhazfi, 2, {7, 3, 1, 0}},
        {Cup::jamhazfi, 6, {13, -1, -1, -1}},   {Cup::afc, 2, {1, 3, 1, 0}},
        {Cup::afc, 3, {-1, -1, -1, -1}},        {Cup::national, 13, {6, 2, 0, -1}},
        {Cup::national, 2, {7, 3, 1, 0}},       {Cup::asiaNational, 15, {7, 3, 1, 0}},
        {Cup::asiaNational, 2, {14, 6, 2, -1}}, {Cup::asiaNational, 13, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        for (int row = 1; row <= cupStages; ++row) {
            SCOPED_TRACE(std::string{cupOf(c.cup).bracketTeam} + " team " + std::to_string(c.team));
            EXPECT_EQ(substitutedSlot(c.cup, row, c.team).value_or(-1), c.slots[static_cast<std::size_t>(row - 1)]);
        }
    }
}

TEST(CupTable, TheUserMeetsWhomTheBracketShows) {
    struct Case {
        Cup cup;
        int team;
        std::array<int, 4> opponents;
    };
    // For jamhazfi a user with team 1 meets 7, 9, 4 and 2. A user who plays as 4 finds team 1 in
    // the third place instead.
    const Case cases[] = {
        {Cup::jamhazfi, 1, {7, 9, 4, 2}},
        {Cup::jamhazfi, 4, {7, 9, 1, 2}},
        {Cup::national, 5, {10, 14, 13, 2}},
        {Cup::national, 14, {10, 1, 13, 2}},
        {Cup::asiaNational, 3, {13, 1, 5, 15}},
        {Cup::afc, 4, {3, 4, 6, 2}},
        {Cup::afc, 2, {3, 4, 6, 1}},
    };
    for (const Case& c : cases) {
        for (int stage = 1; stage <= cupStages; ++stage) {
            EXPECT_EQ(cupOpponent(c.cup, stage, c.team), c.opponents[static_cast<std::size_t>(stage - 1)])
                << cupOf(c.cup).bracketTeam << " team " << c.team << " stage " << stage;
        }
    }
}

} // namespace
} // namespace chaman
