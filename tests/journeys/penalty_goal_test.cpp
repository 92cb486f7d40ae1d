/*
 * Sends balls into chosen parts of the goal and checks the area reported, the woodwork hits, the
 * glows and the icon. Each case has its own Trainer with the keeper hidden, so its counts belong
 * to one kick. The glows and the icon are read straight after the verdict, then enough frames run
 * for the flash to end.
 */
#include "penalty/goal_determine.h"
#include "penalty_trainer.h"
#include "platform/graphics/renderer.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

struct GoalCase {
    const char* what;
    Vec3 from;
    Vec3 velocity;
    Area area;
    bool offTheWoodwork;
};

TEST(PenaltyGoal, EachGoalFlashesAllFiveAreasAndItsIconTellsAHighScoreGoalFromAnOrdinaryOne) {
    for (const GoalCase& c : {
             // The starting x and y pick the area, since the velocity is along z alone: x = -3.2
             // at y = 0.8 is Left, while x = 3.2 at y = 2.1 is CornerRight.
             GoalCase{"low in the middle", {0.5F, 0.8F, -1}, {0, 0, 12}, Area::Normal, false},
             GoalCase{"under the bar", {0.5F, 2, -1}, {0, 0, 12}, Area::Top, false},
             GoalCase{"low on the left", {-3.2F, 0.8F, -1}, {0, 0, 12}, Area::Left, false},
             GoalCase{"top right corner", {3.2F, 2.1F, -1}, {0, 0, 12}, Area::CornerRight, false},
             GoalCase{"in off the left post", {-3.55F, 1, -1}, {0, 0, 12}, Area::Left, true},
             GoalCase{"in off the right post", {3.55F, 1, -1}, {0, 0, 12}, Area::Right, true},
             GoalCase{"in off the bar", {0.5F, 2.36F, -1}, {0, 0, 12}, Area::Top, true},
         }) {
        Trainer trainer("GameS");
        // Out of the way, so that nothing is saved.
        trainer.find("Keeper").hide();
        trainer.kick(c.from, c.velocity);
        // The checks below mean something only for a kick judged a goal. A failed ASSERT leaves
        // the whole test, not just this case.
        ASSERT_TRUE(trainer.verdict(3)) << c.what;
        ASSERT_EQ(trainer.goals, 1) << c.what;
        EXPECT_EQ(trainer.area, c.area) << c.what;
        EXPECT_EQ(trainer.postHits > 0, c.offTheWoodwork) << c.what;
        for (const char* glow :
             {"AreaTopGlow", "AreaLeftGlow", "AreaRightGlow", "AreaCornerLeftGlow", "AreaCornerRightGlow"}) {
            const auto& renderer = trainer.find(glow).get<Renderer>();
            EXPECT_TRUE(renderer.enabled()) << c.what << ": " << glow;
            // An enabled renderer with a clear material would show nothing, so the alpha is
            // checked too.
            EXPECT_GT(renderer.material()->color.a, 0.1F) << c.what << ": " << glow << " is lit";
        }
        const GoalDetermine& judge = *GoalDetermine::shared(trainer.game).share;
        const Picture& centre = trainer.find("GoalIconCentre").get<Renderer>().material()->texture;
        EXPECT_EQ(centre, isHighScore(c.area) ? judge.s._centerCritical : judge.s._centerNormal) << c.what;
        // Were the two pictures equal, the check above would pass whichever one was shown.
        EXPECT_FALSE(judge.s._centerCritical == judge.s._centerNormal);
        // The flash fades out and goes.
        trainer.frames(150);
        EXPECT_FALSE(trainer.find("AreaLeftGlow").get<Renderer>().enabled()) << c.what;
    }
}

} // namespace
} // namespace chaman
