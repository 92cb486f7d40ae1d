/*
 * Drives the friendly, the big prize and the trophy scene through their button handlers, then
 * checks the numbers left in the store and the scene that follows. Handlers write to the store at
 * once, while panels and scene changes follow in the next frame, so the tests run a frame before
 * they look at those. Menu and match share their state through store keys, which is how a result
 * from one scene reaches the next.
 */
#include "league/big_prize.h"
#include "league/friendly.h"
#include "league/trophy_scene.h"

#include "platform/store/store.h"
#include "shared/counters.h"
#include "support/test_game.h"

namespace chaman {
namespace {

// Turns the shown flags into numbers counted from 1, as the store counts stages: objects 0 and 2
// shown give 1 and 3.
std::vector<int> shownNumbers(const Objects& objects) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->shown()) {
            numbers.push_back(static_cast<int>(i) + 1);
        }
    }
    return numbers;
}

TEST(Friendly, FinishingHidesItsButtonsUntilTheNextStart) {
    TestGame game;
    Store& store = game.store();
    ReghabatiInGame::Settings settings{.finishPanel = game.add()};
    // Taken before settings is moved into the component, so that the test can still ask about this
    // panel after its scene has gone.
    const Ref<Object> panel = settings.finishPanel;
    ReghabatiInGame& match = game.add().add<ReghabatiInGame>(std::move(settings));
    store.setInt("PlayerAfcFriendlydress", 5);
    store.setInt("PlayerFriendlydress", 3);
    // Replaces the 3 under PlayerFriendlydress with 17 and leaves the 5 under
    // PlayerAfcFriendlydress as it was.
    match.FriendlyReboot();
    EXPECT_EQ(store.getInt("friendly"), 2);
    EXPECT_EQ(store.getInt("PlayerFriendlydress"), 17);
    EXPECT_EQ(store.getInt("PlayerAfcFriendlydress"), 5);

    match.FinishGame();
    EXPECT_EQ(store.getInt("reghabatiingame"), 2);
    // The scene changes during the frame, not inside FinishGame, so its name is read only
    // afterwards.
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "Menu");

    ReghabatiInMenu& menu = game.add().add<ReghabatiInMenu>();
    menu.ReghabatiStartGame();
    EXPECT_EQ(store.getInt("reghabatiingame"), 1);
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "GameFWJANAN");
    Object& shown = game.add();
    // Hidden beforehand, so that finding it shown proves that the new component acted on the
    // stored 1.
    shown.hide();
    game.add().add<ReghabatiInGame>({.finishPanel = shown});
    game.runFrames(1);
    EXPECT_TRUE(shown.shown());
    // A Ref turns false once its object is destroyed, here together with the scene that owned it.
    EXPECT_FALSE(panel) << "the old scene's panel is gone";
}

TEST(BigPrize, TheLadderOpensOneStageAfterAnother) {
    TestGame game;
    Store& store = game.store();
    // Ten rungs stand for nine stages and the prize as the tenth.
    JayzeBozorgInMenu& ladder = game.add().add<JayzeBozorgInMenu>(JayzeBozorgInMenu::Settings{
        .teamlock = game.add(),
        .cuplock = game.add(),
        .arrowicon = game.add(),
        .teamchange = game.add(),
        .standby = game.group(10),
        .start = game.group(10),
        .complete = game.group(10),
    });
    const JayzeBozorgInMenu::Settings& rungs = ladder.settings();
    // Start and complete marks are hidden by hand to give a known beginning; the standby marks are
    // left as they were created.
    setShown(rungs.start, false);
    setShown(rungs.complete, false);

    ladder.Arrow();
    game.runFrames(1);
    EXPECT_EQ(shownNumbers(rungs.start), (std::vector<int>{1}));
    EXPECT_FALSE(rungs.arrowicon->shown());

    // Nine stages done: marks 1 to 9 are complete, the tenth is open, and no rung is left waiting.
    store.setInt("jayzebozorginmenu", 9);
    game.runFrames(1);
    EXPECT_EQ(shownNumbers(rungs.start), (std::vector<int>{10})) << "the prize";
    EXPECT_EQ(shownNumbers(rungs.complete), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(shownNumbers(rungs.standby).empty());

    // The wallet holds 100 coins before the prize, so the 2600 expected below is 100 + 2500. It
    // proves that the prize is added to the balance and does not replace it.
    game.state<WalletCounters>().coins.add(100);
    ladder.RewardCollect();
    game.runFrames(1);
    // With 13 stored the ladder is closed again: no rung is open or complete, and all ten wait.
    EXPECT_EQ(store.getInt("jayzebozorginmenu"), 13);
    EXPECT_EQ(game.state<WalletCounters>().coins.value(), 2600);
    EXPECT_EQ(game.state<WalletCounters>().gems.value(), 250);
    EXPECT_EQ(store.getInt("MoneyAmount"), 0) << "only the wallet's save stores the prize";
    EXPECT_TRUE(shownNumbers(rungs.start).empty());
    EXPECT_TRUE(shownNumbers(rungs.complete).empty());
    EXPECT_EQ(shownNumbers(rungs.standby).size(), 10U);
    EXPECT_TRUE(rungs.cuplock->shown());
    EXPECT_TRUE(rungs.arrowicon->shown());

    ladder.Game(4);
    EXPECT_EQ(store.getInt("jayzebozorgingame"), 4);
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "Game");
}

TEST(BigPrize, EveryStageOffersTheDrawAndTheNinthEndsAtTheTrophy) {
    TestGame game;
    Store& store = game.store();
    JayzeBozorgInGame& match =
        game.add().add<JayzeBozorgInGame>({.finishPanels = game.group(9), .trying = game.add(), .mosavi = game.add()});
    for (int stage = 1; stage <= bigPrizeStages; ++stage) {
        // Hidden again on each pass, so that every stage has to show it anew; otherwise the first
        // stage's result would carry the others.
        match.settings().mosavi->hide();
        store.setInt("jayzebozorgingame", stage);
        game.runFrames(1);
        EXPECT_EQ(shownNumbers(match.settings().finishPanels), (std::vector<int>{stage}));
        EXPECT_TRUE(match.settings().mosavi->shown()) << stage;
    }
    match.RestartTeamChange();
    game.runFrames(1);
    EXPECT_FALSE(match.settings().trying->shown());
    EXPECT_TRUE(shownNumbers(match.settings().finishPanels).empty());

    match.CupShow();
    // Stores the finished stage for the menu's ladder and leads to the Cup scene, where the 2
    // already under cupshow picks the trophy.
    match.FinishGame(9);
    game.runFrames(1);
    EXPECT_EQ(store.getInt("cupshow"), 2);
    EXPECT_EQ(store.getInt("jayzebozorginmenu"), 9);
    EXPECT_EQ(game.scene()->name(), "Cup");
}

TEST(TrophyScene, ShowsTheChosenTrophyAndForgetsItOnLeaving) {
    TestGame game;
    // The component gets a copy of this list, but both copies refer to the same objects, so the
    // test sees what the scene hides.
    Objects trophies = game.group(5);
    CupShow& scene = game.add().add<CupShow>({.trophies = trophies});
    game.runFrames(1);
    EXPECT_EQ(shownNumbers(trophies).size(), 5U) << "no trophy chosen: the scene stays as built";
    game.store().setInt("cupshow", 4);
    game.runFrames(1);
    EXPECT_EQ(shownNumbers(trophies), (std::vector<int>{4}));
    scene.CupShowRestart();
    // 6 is one past the five trophies, so it no longer names one of them.
    EXPECT_EQ(game.store().getInt("cupshow"), 6);
    game.runFrames(1);
    EXPECT_EQ(game.scene()->name(), "Menu");
}

} // namespace
} // namespace chaman
