// The statistics panel shows every count that the competitions store, under the keys they store it.
#include "support/journey.h"

#include <fmt/format.h>

namespace chaman {
namespace {

using testing::Contains;

struct Tab {
    std::string_view name;
    /// Titles, wins, draws, losses, goals for and against; empty where the tab has no such figure.
    std::array<std::string_view, 6> keys;
};

// The keys are not spelt alike: draws are "Darw" everywhere, and the league's goals have a small "z" and "k".
constexpr std::array<Tab, 6> tabs{{
    {"friendly",
     {"", "ReghabatiWinAmount", "ReghabatiDarwAmount", "ReghabatiLoseAmount", "ReghabatiGoalZadehAmount",
      "ReghabatiGoalKhordehAmount"}},
    {"league",
     {"GhahremaniAmount", "GhahremaniWinAmount", "GhahremaniDarwAmount", "GhahremaniLoseAmount",
      "GhahremaniGoalzadehAmount", "GhahremaniGoalkhordehAmount"}},
    {"jamhazfi",
     {"JamHazfiAmount", "JamHazfiWinAmount", "JamHazfiDarwAmount", "JamHazfiLoseAmount", "JamHazfiGoalZadehAmount",
      "JamHazfiGoalKhordehAmount"}},
    {"afc",
     {"AfcAmount", "AfcWinAmount", "AfcDarwAmount", "AfcLoseAmount", "AfcGoalZadehAmount", "AfcGoalKhordehAmount"}},
    {"national",
     {"NationalAmount", "NationalWinAmount", "NationalDarwAmount", "NationalLoseAmount", "NationalGoalZadehAmount",
      "NationalGoalKhordehAmount"}},
    {"asianational",
     {"AsiaNationalAmount", "AsiaNationalWinAmount", "AsiaNationalDarwAmount", "AsiaNationalLoseAmount",
      "AsiaNationalGoalZadehAmount", "AsiaNationalGoalKhordehAmount"}},
}};

/// A count that no other tab holds and no other text of the panel reads.
int countFor(std::size_t tab, std::size_t figure) {
    return static_cast<int>(1000 + 10 * tab + figure);
}

TEST(StatisticsJourney, EachTabShowsItsCompetitionsStoredCounts) {
    Journey game;
    game.returning();
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        for (std::size_t figure = 0; figure < tabs[tab].keys.size(); ++figure) {
            if (!tabs[tab].keys[figure].empty()) {
                game.set(tabs[tab].keys[figure], countFor(tab, figure));
            }
        }
    }
    game.load("Menu");
    game.press("menu.statistics");
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        game.press(fmt::format("statistics.tab.{}", tabs[tab].name));
        const std::vector<std::string> labels = game.labels();
        for (std::size_t figure = 0; figure < tabs[tab].keys.size(); ++figure) {
            if (!tabs[tab].keys[figure].empty()) {
                EXPECT_THAT(labels, Contains(std::to_string(countFor(tab, figure)))) << tabs[tab].keys[figure];
            }
        }
    }
}

} // namespace
} // namespace chaman
