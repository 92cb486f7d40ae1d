// Faults that the monkey found, each kept from coming back.
#include "support/journey.h"

#include <limits>

namespace chaman {
namespace {

TEST(MonkeyFindings, AWalletBelowZeroInTheSaveStartsEmptyAndLaterScenesLeaveItAlone) {
    constexpr int least = std::numeric_limits<int>::min();
    // Each scene gets a fresh game, because the mending belongs to the first scene of a run and a
    // second load would not show it.
    for (const std::string_view first : {"Menu", "Game", "TeamPicker"}) {
        Journey game;
        game.set("MoneyAmount", -1);
        game.set("GemAmount", least);
        game.set("TokenAmount", -250);
        game.load(first);
        for (const std::string_view wallet : {"MoneyAmount", "GemAmount", "TokenAmount"}) {
            EXPECT_EQ(game.get(wallet), 0) << wallet << " after " << first;
        }
        // Written after the first scene, this value must survive the load; a check made on every
        // load would turn it into 0.
        game.set("MoneyAmount", -7);
        game.load("Menu");
        EXPECT_EQ(game.get("MoneyAmount"), -7) << "only the first scene of a run mends";
    }
}

// The cards, the statistics, the big prize's titles and the showcase showed such junk as it stood.
TEST(MonkeyFindings, EveryCountThatAScreenShowsStartsFromNoneWhenNoPlayCouldHaveGatheredIt) {
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        std::string_view key;
        int stored;
        int mended;
    };
    // The pairs stand on both sides of the limits. A count outside its range goes to 0 and is not
    // clamped: 10,000,000 stays, while 10,000,001 becomes 0. The wallets reach higher, so
    // 999,999,999 coins are kept.
    for (const Case& each : {
             Case{"LevupUpdateAmount", -3, 0},
             Case{"LevupUpdateAmount", 4, 4},
             Case{"BallCard3", -1, 0},
             Case{"StadiumCard5", most, 0},
             Case{"BallCard3", 36, 36},
             Case{"AfcWinAmount", least, 0},
             Case{"NationalAmount", 10'000'000, 10'000'000},
             Case{"NationalAmount", 10'000'001, 0},
             Case{"JayzeBozorgAmount", -1, 0},
             Case{"GhahremaniGoalzadehAmount", least, 0},
             Case{"ReghabatiDarwAmount", 12, 12},
             Case{"MoneyAmount", 999'999'999, 999'999'999},
             Case{"GemAmount", most, 0},
         }) {
        Journey game;
        game.returning();
        game.set(each.key, each.stored);
        game.load("Menu");
        EXPECT_EQ(game.get(each.key), each.mended) << each.key << " held " << each.stored;
    }
    Journey game;
    game.returning();
    // Reading the key as text with a fallback shows that the junk is gone: had it stayed, "junk"
    // would come back instead of "none".
    game.store().setString("AsiaNationalLoseAmount", "junk");
    game.load("Menu");
    EXPECT_EQ(game.store().getString("AsiaNationalLoseAmount", "none"), "none") << "text where a count belongs";
    // Nothing here wrote this key, so finding it would mean that mending creates counts as well as
    // correcting them.
    EXPECT_FALSE(game.store().has("AfcAmount")) << "a missing count is left missing";
}

TEST(MonkeyFindings, LevelPointsBeyondAnyThatPlayGathersStartFromNoneSoTheLevelUpPromptCanBeLeft) {
    struct Case {
        int stored;
        int mended;
    };
    // The highest value kept is 100; 101 already starts again from 0, as does anything negative.
    for (const Case& each :
         {Case{std::numeric_limits<int>::max(), 0}, Case{101, 0}, Case{-5, 0}, Case{100, 100}, Case{23, 23}}) {
        Journey game;
        game.returning();
        game.set("LevupAmount", each.stored);
        game.load("Menu");
        EXPECT_EQ(game.get("LevupAmount"), each.mended) << each.stored;
    }
    Journey game;
    game.returning();
    game.set("LevupAmount", std::numeric_limits<int>::max());
    game.load("Menu");
    // A level-up prompt still due would stand in front of the menu, so the quick match button
    // shows that the mended points raise none.
    EXPECT_THAT(game.buttons(), testing::Contains("menu.quick")) << "the menu is open at once";
}

} // namespace
} // namespace chaman
