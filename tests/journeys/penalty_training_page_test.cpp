#include "penalty/shoot_dressing.h"
#include "scenes/penalty/dressing_content.h"
#include "shared/teams.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

bool showsLabel(Journey& journey, std::string_view label) {
    const std::vector<std::string> all = journey.labels();
    return std::ranges::find(all, label) != all.end();
}

/// After a league round the match-setup key names the league; the training page shows another list's tab, and the
/// practices must dress both sides from it.
TEST(PenaltyTrainingPage, OpeningThePageChoosesTheListThatItsTabShowsForBothSides) {
    for (const char* way : {"training.shoot", "training.keep", "training.watch"}) {
        for (int list = 1; list <= 4; ++list) {
            Journey journey;
            journey.returning();
            journey.set("Objects", 9);
            journey.set("CpuTraningObjects", list);
            journey.load("Menu");
            EXPECT_EQ(journey.get("Objects"), 9) << "the menu alone changes nothing";
            journey.press("menu.training");
            EXPECT_EQ(journey.get("Objects"), list) << "list " << list;
            EXPECT_EQ(journey.get("CpuTraningObjects"), list);
            journey.press(way);
            const TeamList& teams = *ShootTraningItemChangeInGame::teamLists()[static_cast<std::size_t>(list - 1)];
            EXPECT_TRUE(showsLabel(journey, teams.at(1)->label)) << way << " list " << list << ": the user's side";
            EXPECT_TRUE(showsLabel(journey, teams.at(computerPosition(teams))->label))
                << way << " list " << list << ": the computer's side";
            if (list == 2) {
                EXPECT_FALSE(showsLabel(journey, TrainerClubNames.at(2)->label)) << way << ": the Asian clubs' tab "
                                                                                 << "meets a club from abroad";
            }
        }
    }
}

/// The page holds shooting, keeping, the free-kick match and watching: the main page's tile and the page's title name
/// the training ground, not penalties alone, and each way is named on the page.
TEST(PenaltyTrainingPage, TheTileAndTheTitleNameTheTrainingGroundAndThePageItsFourWays) {
    Journey journey;
    journey.returning();
    journey.load("Menu");
    EXPECT_TRUE(showsLabel(journey, "زمین تمرین")) << "the main page's tile";
    journey.press("menu.training");
    const std::vector<std::string> shown = journey.labels();
    for (const char* label :
         {"زمین تمرین", "تمرین شوت", "تمرین دروازه‌بانی", "مسابقهٔ ضربهٔ آزاد", "تماشا"}) {
        EXPECT_TRUE(std::ranges::find(shown, label) != shown.end()) << label;
    }
    EXPECT_FALSE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.find("پنالتی") != std::string::npos;
    })) << "no kick of the page is a penalty";
}

} // namespace
} // namespace chaman
