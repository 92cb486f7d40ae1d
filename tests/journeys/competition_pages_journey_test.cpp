// The menu's pages about the competitions as a player finds them: the statistics tabs and the club gallery.
#include "league/statistics_table.h"
#include "support/journey.h"

namespace chaman {
namespace {

using testing::Contains;
using testing::Not;

void returningPlayer(Journey& game) {
    game.returning();
    game.load("Menu");
}

struct TabCase {
    std::string_view tab;
    Contest contest;
};

constexpr std::array<TabCase, 6> statisticsTabs{{
    {"friendly", Contest::friendly},
    {"league", Contest::league},
    {"jamhazfi", Contest::knockoutCup},
    {"afc", Contest::asianClubCup},
    {"national", Contest::nationsCup},
    {"asianational", Contest::asianNationsCup},
}};

TEST(CompetitionPagesJourney, ClosingTheStatisticsCopiesTheTitlesOfTheTabInViewOnly) {
    for (std::size_t i = 0; i < statisticsTabs.size(); ++i) {
        const TabCase& tab = statisticsTabs[i];
        const StatisticsRow& row = statisticsOf(tab.contest);
        Journey game;
        returningPlayer(game);
        for (const TabCase& each : statisticsTabs) {
            game.set(statisticsOf(each.contest).keys[0], 7);
        }
        game.set(row.keys[0], static_cast<int>(i) + 1);
        game.press("menu.statistics");
        game.press("statistics.tab." + std::string(tab.tab));
        game.press("back");
        for (const TabCase& each : statisticsTabs) {
            const std::string_view copy = statisticsOf(each.contest).copyKey;
            EXPECT_EQ(game.get(copy), each.tab == tab.tab ? static_cast<int>(i) + 1 : 0) << tab.tab << ": " << copy;
        }
    }
}

TEST(CompetitionPagesJourney, TheGalleryChoosesTheComputersClubWhosePageStandsInPlaceOfTheList) {
    Journey game;
    game.set("LevupUpdateAmount", 5); // the showcase opens with five upgrades
    returningPlayer(game);
    game.press("menu.showcase");
    game.press("showcase.club.9");
    EXPECT_EQ(game.get("Cpudress"), 9);
    EXPECT_THAT(game.buttons(), Contains("showcase.club.9.info")) << "the chosen club's page opens from its player";
    EXPECT_THAT(game.buttons(), Not(Contains("showcase.club.2.info")));

    game.press("showcase.club.2");
    game.press("showcase.club.2.info");
    EXPECT_THAT(game.buttons(), Not(Contains("showcase.club.5"))) << "the page stands in place of the list";
    game.press("showcase.club.2.back");
    EXPECT_THAT(game.buttons(), Contains("showcase.club.5"));
    EXPECT_EQ(game.get("Cpudress"), 2);
}

} // namespace
} // namespace chaman
