#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/shoot.h"
#include "penalty_swipe.h"
#include "platform/audio/audio.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

bool showsPart(Journey& journey, std::string_view part) {
    const std::vector<std::string> all = journey.labels();
    return std::ranges::any_of(all, [part](const std::string& label) { return label.find(part) != std::string::npos; });
}

float keeperOnScreen(Journey& journey) {
    return journey.screenPoint(journey.find("Keeper"))->x;
}

TEST(PenaltyMatchEnd, AfterTheLastKickOnlyTheResultPanelAnswers) {
    Journey journey;
    journey.load("GameP");
    auto& logic = journey.find("Match").get<SimpleMatchLogic>();
    int verdicts = 0;
    GoalDetermine::shared(journey.game()).EventFinishShoot.subscribe(journey.scene().root(), [&verdicts](bool, Area) {
        ++verdicts;
    });
    // Straight to the computer's last kick, which the user keeps.
    logic._count = 2 * logic.s.maxTurn - 1;
    logic.NextTurn();
    journey.wait(0.2F);
    ASSERT_TRUE(journey.canPress("keeper.right"));
    const Vec2 right = journey.where("keeper.right").centre();
    for (int frame = 0; frame < 12 * 60 && verdicts == 0; ++frame) {
        journey.runFrames(1);
    }
    ASSERT_EQ(verdicts, 1);
    journey.wait(2.5F);
    ASSERT_TRUE(journey.find("Result").shown());

    EXPECT_FALSE(showsPart(journey, "نوبت")) << "no hint of a turn that will not come";
    EXPECT_TRUE(showsPart(journey, "بردی") || showsPart(journey, "باختی") || showsPart(journey, "مساوی"));
    std::vector<std::string> buttons = journey.buttons();
    std::ranges::sort(buttons);
    EXPECT_EQ(buttons, (std::vector<std::string>{"exit", "match.restart"}));

    // Neither the arrow keys nor a finger where the keeper's button was move him.
    const float before = keeperOnScreen(journey);
    journey.key(Key::right, true);
    journey.wait(0.5F);
    journey.key(Key::right, false);
    journey.touch(1, Touch::Phase::began, right);
    journey.wait(0.5F);
    journey.touch(1, Touch::Phase::ended, right);
    journey.wait(0.2F);
    EXPECT_NEAR(keeperOnScreen(journey), before, 1);

    journey.press("exit");
    EXPECT_EQ(journey.scene().name(), "Menu");
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The result comes with the final whistle and the crowd's word on it, and its buttons only once its card stands
/// under them.
TEST(PenaltyMatchEnd, TheResultWhistlesAndItsButtonsComeWithItsCard) {
    for (const bool won : {true, false}) {
        Journey journey;
        journey.load("GameP");
        auto& logic = journey.find("Match").get<SimpleMatchLogic>();
        (won ? logic.setCountGoalMe(3) : logic.setCountGoalAi(3));
        journey.game().audio().takeStarted();
        logic._count = 2 * logic.s.maxTurn;
        logic.NextTurn();
        journey.runFrames(2);
        const std::vector<std::string> started = journey.game().audio().takeStarted();
        EXPECT_THAT(started, testing::Contains("whistle/end"));
        EXPECT_THAT(started, testing::Contains(won ? "crowd/cheer" : "crowd/groan"));
        EXPECT_FALSE(journey.canPress("match.restart")) << "the card is still on its way";
        journey.wait(0.5F);
        ASSERT_TRUE(journey.canPress("match.restart"));
        const ScreenRect early = journey.where("match.restart");
        journey.wait(1);
        const ScreenRect late = journey.where("match.restart");
        EXPECT_EQ(early.y, late.y) << "offered where it stays";
        EXPECT_TRUE(journey.shows(won ? "بردی!" : "باختی"));
        // The kicks come from far out and some meet a wall: free kicks, not penalties.
        EXPECT_FALSE(showsPart(journey, "پنالتی"));
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The referee whistles once for each kick of a penalty, the match's first kick being its start; the final whistle
/// comes only with the result. Shooting practice, where the player kicks when he likes, has no whistle.
TEST(PenaltyMatchEnd, TheRefereeWhistlesOnceForEachKickAndTheEndOnlyAtTheEnd) {
    for (const auto& [scene, whistles] : {std::pair{"GameP", 1}, std::pair{"GameG", 1}, std::pair{"GameS", 0}}) {
        Journey journey;
        journey.startAsNewPlayer();
        journey.press("menu.training");
        journey.game().audio().takeStarted();
        journey.press(scene == std::string_view("GameP")   ? "training.match"
                      : scene == std::string_view("GameG") ? "training.keep"
                                                           : "training.shoot");
        journey.wait(0.5F);
        const std::vector<std::string> opening = journey.game().audio().takeStarted();
        EXPECT_EQ(std::ranges::count(opening, "whistle/start"), whistles) << scene;
        EXPECT_THAT(opening, testing::Not(testing::Contains("whistle/end"))) << scene;
        if (whistles == 0) {
            continue;
        }
        // The next kick's turn.
        DemoShoot* demo = DemoShoot::shared(journey.game()).share.get();
        if (demo) {
            demo->OnClick_NewTurnRandomPosition();
        } else {
            auto& logic = journey.find("Match").get<SimpleMatchLogic>();
            logic._count = 1;
            logic.NextTurn();
        }
        journey.runFrames(2);
        EXPECT_EQ(std::ranges::count(journey.game().audio().takeStarted(), "whistle/start"), 1) << scene;
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The exit gives up a match under way only once the player says so, and the match stands still while he is asked;
/// before the first kick and after the result it leaves at once.
TEST(PenaltyMatchEnd, LeavingAMatchUnderWayAsksFirst) {
    const auto toMatch = [](Journey& journey) {
        journey.startAsNewPlayer();
        journey.press("menu.training");
        journey.press("training.match");
    };
    {
        Journey journey;
        toMatch(journey);
        journey.press("exit");
        EXPECT_EQ(journey.scene().name(), "Menu") << "nothing to give up before the first kick";
    }
    Journey journey;
    toMatch(journey);
    auto& logic = journey.find("Match").get<SimpleMatchLogic>();
    logic.setCountGoalMe(1);
    logic._count = 2;
    logic.NextTurn();
    journey.runFrames(2);
    journey.press("exit");
    ASSERT_EQ(journey.scene().name(), "GameP");
    EXPECT_TRUE(journey.shows("بازی را نیمه‌کاره رها می‌کنی؟"));
    EXPECT_FLOAT_EQ(journey.scene().clock().scale(), 0) << "the match stands still";
    journey.press("confirm.no");
    EXPECT_EQ(journey.scene().name(), "GameP");
    EXPECT_FLOAT_EQ(journey.scene().clock().scale(), 1);
    EXPECT_EQ(logic.CountGoalMe(), 1);
    journey.key(Key::escape, true);
    journey.runFrames(1);
    journey.key(Key::escape, false);
    journey.runFrames(30);
    EXPECT_TRUE(journey.shows("بازی را نیمه‌کاره رها می‌کنی؟"))
        << "Escape asks as the exit does";
    journey.press("confirm.yes");
    journey.wait(1);
    EXPECT_EQ(journey.scene().name(), "Menu");
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The page names the match for what is played: free kicks from far out, some over a wall.
TEST(PenaltyMatchEnd, TheTrainingPageNamesTheMatchForTheKicksItPlays) {
    Journey journey;
    journey.startAsNewPlayer();
    journey.press("menu.training");
    EXPECT_TRUE(journey.shows("مسابقهٔ ضربهٔ آزاد"));
    EXPECT_FALSE(showsPart(journey, "مسابقهٔ پنالتی"));
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The computer's strength is chosen before the match: from the first kick its row shows the level alone, and a new
/// match offers the slider again.
TEST(PenaltyMatchEnd, TheLevelIsChosenBeforeTheFirstKickAndAgainForANewMatch) {
    Journey journey;
    journey.load("GameP");
    journey.wait(0.5F);
    ASSERT_TRUE(journey.canPress("match.level"));
    swipeAt(journey, {-3, 1, 0}, 2);
    ASSERT_TRUE(Shoot::shared(journey.game()).share->_isShoot);
    EXPECT_FALSE(journey.canPress("match.level"));
    EXPECT_TRUE(showsPart(journey, "سطح رایانه"));
    auto& logic = journey.find("Match").get<SimpleMatchLogic>();
    logic.setCountGoalMe(3);
    logic._count = 2 * logic.s.maxTurn;
    logic.NextTurn();
    journey.wait(1.5F);
    journey.press("match.restart");
    journey.wait(0.5F);
    EXPECT_TRUE(journey.canPress("match.level"));
}

} // namespace
} // namespace chaman
