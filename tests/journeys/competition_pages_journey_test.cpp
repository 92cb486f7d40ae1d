// The menu's pages about the competitions as a player finds them: the statistics tabs, the club gallery and the
// club that a competition is begun with.
#include "league/statistics_table.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "shared/counters.h"
#include "shared/teams.h"
#include "support/journey.h"

#include <array>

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

TEST(CompetitionPagesJourney, TheGalleryShowsAClubsPlayerWhosePageStandsInPlaceOfTheList) {
    Journey game;
    game.set("LevupUpdateAmount", 5); // the showcase opens with five points
    returningPlayer(game);
    game.press("menu.showcase");
    // The clubs that the shop sells, under the names that the shop and the matches give them.
    for (int club = 1; club <= DomesticClubNames.size(); ++club) {
        EXPECT_TRUE(game.shows(DomesticClubNames.at(club)->label)) << DomesticClubNames.at(club)->id;
    }
    const std::string_view empty = "بازیکن باشگاهی که بزنی اینجا می‌ایستد";
    EXPECT_THAT(game.labels(), Contains(empty)) << "the empty stand says how to fill it";
    game.press("showcase.club.9");
    EXPECT_THAT(game.labels(), Not(Contains(empty))) << "and says it no more behind a player";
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

// The showcase's shelves hold each competition's own trophy and the big prize's; one never won stands veiled and says
// so, one won does not, whichever the competition.
TEST(CompetitionPagesJourney, AShowcaseShelfSaysWhetherItsTitleWasEverWon) {
    Journey game;
    game.set("LevupUpdateAmount", 5);
    game.set(resultKey(Competition::league, Outcome::title), 1);
    game.set(resultKey(Competition::nationsCup, Outcome::title), 3);
    returningPlayer(game);
    game.press("menu.showcase");
    const auto labels = game.labels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "هنوز نبردی"), 4) << "three titles and the big prize";
    game.set(resultKey(Competition::knockoutCup, Outcome::title), 1);
    game.set("JayzeBozorgAmount", 1);
    game.wait(0.1F);
    const auto after = game.labels();
    EXPECT_EQ(std::count(after.begin(), after.end(), "هنوز نبردی"), 2) << "a title won lifts its veil";
    EXPECT_TRUE(game.find("trophy.bigprize").active()) << "the big prize's shelf holds its own trophy";
}

/// A team key left from an earlier run: the player wore that club then and wears another now.
struct StaleClub {
    std::string_view word;
    std::string_view key;
};

/// The competitions played with a club, and the key of the club each was last begun with.
constexpr std::array clubCompetitions{StaleClub{"league", "Winnerdress"}, StaleClub{"jamhazfi", "Jamhazfidress"},
                                      StaleClub{"afc", "Afcdress"}};

// The club left in the key, owned but no longer worn, is no team to begin with: the ring stands on the worn club's
// tile, and the start begins with it.
TEST(CompetitionPagesJourney, ACompetitionForClubsBeginsOnlyWithTheWornClub) {
    constexpr int worn = 2;
    for (const StaleClub c : clubCompetitions) {
        SCOPED_TRACE(c.word);
        Journey game;
        game.set("GemAmount", 1000);
        game.set("team2", 1);
        game.set("team5", 1);
        game.set("Team", worn);
        game.set(c.key, 5);
        returningPlayer(game);
        game.press("menu.competitions");
        game.press(std::string(c.word) + ".buy");
        const auto ringed = [&game, &c](int team) {
            const Object* ring =
                game.find(std::string(c.word) + ".team." + std::to_string(team)).findDescendant("chosen ring");
            return ring != nullptr && ring->active();
        };
        EXPECT_FALSE(ringed(5)) << "club 5 is owned, not worn";
        EXPECT_TRUE(ringed(worn));
        game.press(std::string(c.word) + ".begin");
        EXPECT_EQ(game.get(c.key), worn);
    }
}

// A ticket bought with a club already chosen, the club worn, opens its list with that club in view and ringed, so
// that the ready start button is never for a team that the player cannot see.
TEST(CompetitionPagesJourney, AChosenClubBelowTheFoldIsBroughtIntoView) {
    constexpr int worn = 15;
    const std::string name{DomesticClubNames.at(worn)->label};
    for (const StaleClub c : clubCompetitions) {
        SCOPED_TRACE(c.word);
        Journey game;
        game.set("GemAmount", 1000);
        game.set("team15", 1);
        game.set("Team", worn);
        game.set(c.key, worn);
        returningPlayer(game);
        game.press("menu.competitions");
        game.press(std::string(c.word) + ".buy");
        EXPECT_TRUE(game.canPress(std::string(c.word) + ".begin"));
        EXPECT_THAT(game.labels(), Contains(name)) << "the chosen club shows without a scroll";
    }
}

/// The shirt chips that say a bought club waits to be worn, as they lie on the screen.
std::vector<ui::Placed> unwornChips(Journey& game) {
    std::vector<ui::Placed> chips;
    for (const ui::Placed& each : game.scene().canvas().layout()) {
        if (each.object->name() == "unworn") {
            chips.push_back(each);
        }
    }
    return chips;
}

// With every club bought and the last worn, each other tile's chip leaves the whole name readable and the crest,
// which stands square in the middle of the tile's top, clear.
TEST(CompetitionPagesJourney, TheWearChipCoversNoCrestAndCutsNoName) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        Journey game(Driver::Settings{.width = width, .height = height});
        game.set("GemAmount", 5000);
        for (int club = 1; club <= 16; ++club) {
            game.set("team" + std::to_string(club), 1);
        }
        game.set("Team", 16);
        returningPlayer(game);
        game.press("menu.competitions");
        game.press("jamhazfi.buy");
        for (int club = 1; club <= 15; ++club) {
            game.where("jamhazfi.team." + std::to_string(club) + ".locked");
            EXPECT_THAT(game.labels(), Contains(std::string(DomesticClubNames.at(club)->label)));
        }
        const std::vector<ui::Placed> chips = unwornChips(game);
        const std::vector<ui::Placed> placed = game.scene().canvas().layout();
        ASSERT_EQ(chips.size(), 15U);
        for (const ui::Placed& chip : chips) {
            const ui::Placed tile = *std::ranges::find_if(
                placed, [&chip](const ui::Placed& p) { return p.object == chip.object->parent()->parent(); });
            const float crestSide = tile.rect.size.y * 0.42F;
            const float crestRight = tile.rect.centre().x + crestSide / 2;
            EXPECT_GE(chip.rect.topLeft.x, crestRight) << chip.object->parent()->name();
            EXPECT_LE(chip.rect.bottomRight().y, tile.rect.topLeft.y + crestSide) << "above the name";
        }
    }
}

// A club not bought is locked, and a tap says what opens it; a bought club is never shown locked: it is worn from the
// shop, its tile says so, and a tap brings that club's wear button into view there, whose back returns to the list.
TEST(CompetitionPagesJourney, ALockedClubSaysWhyAndABoughtOneLeadsToItsWearButton) {
    Journey game;
    game.set("GemAmount", 5000);
    game.set("team3", 1);
    game.set("team15", 1);
    game.set("Team", 3);
    returningPlayer(game);
    game.press("menu.competitions");
    game.press("league.buy");
    game.where("league.team.15.locked");
    EXPECT_EQ(unwornChips(game).size(), 1U) << "club 15 alone is bought and not worn";
    EXPECT_FALSE(game.canPress("league.team.15"));
    game.press("league.team.1.locked");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("در فروشگاه بخر و بپوش")));
    game.press("confirm.no");

    game.press("league.team.15.locked");
    EXPECT_THAT(game.labels(), Not(Contains(testing::HasSubstr("قفل")))) << "no notice calls a bought club locked";
    const std::string name{DomesticClubNames.at(15)->label};
    const auto texts = game.shownTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&name](const ShownText& t) { return t.text == name; }))
        << "club 15's tile stands in the shop's view without scrolling";
    game.press("shop.wear.Team.15");
    EXPECT_EQ(game.get("Team"), 15);
    game.press("back");
    game.press("league.team.15");
    EXPECT_EQ(game.get("Winnerdress"), 15) << "back on the league's list, the club is worn and chosen";
    EXPECT_THAT(game.buttons(), Contains("league.team.3.locked"));

    game.press("back");
    game.press("friendly.buy");
    game.press("friendly.user.list.2");
    game.press("friendly.user.team.1.locked");
    EXPECT_THAT(game.labels(), Contains(testing::HasSubstr("در فروشگاه بخر و بپوش"))) << "Persepolis in Asia";
    game.press("confirm.yes");
    EXPECT_THAT(game.buttons(), Contains("shop.wear.Team.3")) << "the way to the shop's clubs";
}

// The chosen team is ringed, and the friendly's opponent cannot be the user's own team, whichever lists hold them.
TEST(CompetitionPagesJourney, TheChosenTileIsRingedAndNoTeamMeetsItself) {
    Journey game;
    game.set("GemAmount", 1000);
    returningPlayer(game);
    game.press("menu.competitions");
    game.press("friendly.buy");
    game.press("friendly.user.list.3");
    game.press("friendly.cpu.list.3");
    game.press("friendly.user.team.6");
    const auto ringed = [&game](std::string_view tile) {
        const Object* ring = game.find(tile).findDescendant("chosen ring");
        return ring != nullptr && ring->active();
    };
    EXPECT_TRUE(ringed("friendly.user.team.6"));
    EXPECT_FALSE(ringed("friendly.user.team.5"));
    EXPECT_FALSE(game.canPress("friendly.cpu.team.6")) << "the user's own team is no opponent";
    EXPECT_TRUE(game.canPress("friendly.cpu.team.5"));
    game.set("CpuNationalFriendlydress", 6);
    game.wait(0.1F);
    EXPECT_FALSE(game.canPress("friendly.play")) << "a team left on both sides does not play itself";
    game.press("friendly.user.team.7");
    EXPECT_TRUE(game.canPress("friendly.play"));
}

struct FriendlyStart {
    int list; ///< The user's list ticked last.
    int worn; ///< 0: no club.
    int team; ///< The team that the list starts on; 0 for none.
};

TEST(CompetitionPagesJourney, TheFriendlyStartsTheUserInTheWornClub) {
    const std::array<std::string_view, 2> keys{"PlayerFriendlydress", "PlayerAfcFriendlydress"};
    // The Asian clubs' list opens with the four big domestic clubs, then the Asian clubs, which are free.
    for (const FriendlyStart c : {FriendlyStart{1, 13, 13}, FriendlyStart{1, 0, 0}, FriendlyStart{2, 3, 3},
                                  FriendlyStart{2, 13, 5}, FriendlyStart{2, 0, 5}}) {
        SCOPED_TRACE("list " + std::to_string(c.list) + ", club " + std::to_string(c.worn));
        Journey game;
        game.set("GemAmount", 1000);
        game.set("FriendlyTeamsTickP", c.list);
        if (c.worn > 0) {
            game.set("team" + std::to_string(c.worn), 1);
            game.set("Team", c.worn);
        }
        returningPlayer(game);
        game.press("menu.competitions");
        game.press("friendly.buy");
        EXPECT_EQ(game.get(keys[static_cast<std::size_t>(c.list - 1)]), c.team);
        EXPECT_EQ(game.canPress("friendly.play"), c.team > 0);
    }
}

} // namespace
} // namespace chaman
