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
        game.set("LevupAmount", -3);
        game.load(first);
        for (const std::string_view wallet : {"MoneyAmount", "GemAmount", "TokenAmount"}) {
            EXPECT_EQ(game.get(wallet), 0) << wallet << " after " << first;
        }
        EXPECT_EQ(game.get("LevupAmount"), -3) << "only the wallet is mended";
        game.set("MoneyAmount", -7);
        game.load("Menu");
        EXPECT_EQ(game.get("MoneyAmount"), -7) << "only the first scene of a run mends";
    }
}

} // namespace
} // namespace chaman
