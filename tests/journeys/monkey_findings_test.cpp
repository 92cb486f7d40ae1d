// Faults that the monkey found, each kept from coming back.
#include "support/journey.h"

#include <limits>

namespace chaman {
namespace {

TEST(MonkeyFindings, AWalletBelowZeroInTheSaveStartsEmptyAndLaterScenesLeaveItAlone) {
    constexpr int least = std::numeric_limits<int>::min();
    for (const std::string_view first : {"Menu", "Game", "TeamPicker"}) {
        Journey game;
        game.set("MoneyAmount", -1);
        game.set("GemAmount", least);
        game.set("TokenAmount", -250);
        game.set("LevupUpdateAmount", -3);
        game.load(first);
        for (const std::string_view wallet : {"MoneyAmount", "GemAmount", "TokenAmount"}) {
            EXPECT_EQ(game.get(wallet), 0) << wallet << " after " << first;
        }
        EXPECT_EQ(game.get("LevupUpdateAmount"), -3) << "only what would harm play is mended";
        game.set("MoneyAmount", -7);
        game.load("Menu");
        EXPECT_EQ(game.get("MoneyAmount"), -7) << "only the first scene of a run mends";
    }
}

TEST(MonkeyFindings, LevelPointsBeyondAnyThatPlayGathersStartFromNoneSoTheLevelUpPromptCanBeLeft) {
    struct Case {
        int stored;
        int mended;
    };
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
    EXPECT_THAT(game.buttons(), testing::Contains("menu.quick")) << "the menu is open at once";
}

} // namespace
} // namespace chaman
