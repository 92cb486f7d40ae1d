/*
 * Follows results and goals from the counters kept in memory to the numbers in the store. Results
 * wait in memory until Save is called for their tally, whereas the goal counters store each goal
 * themselves. The tests change one side, call the handler and check that the other side got that
 * value and no more. The menu's panel is the reading end: it shows stored numbers in its labels
 * and copies the titles on leaving.
 */
#include "league/goal_counters.h"
#include "league/statistics.h"

#include "platform/physics/collider.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "shared/counters.h"
#include "support/test_game.h"

namespace chaman {
namespace {

TEST(Statistics, AResultLastsOnlyOnceItsButtonStoresIt) {
    TestGame game;
    Store& store = game.store();
    store.setInt("AfcWinAmount", 4);
    auto& stats = game.add().add<GameAfcControlScript>();
    // Lets the component read the stored 4 before the match adds to it; the 6 saved below is 4 +
    // 2.
    game.runFrames(1);
    // What the end-of-match grants add to.
    game.state<ResultCounters>().of(Competition::asianClubCup, Outcome::win)->add(2);
    game.state<ResultCounters>().of(Competition::asianClubCup, Outcome::draw)->add(1);
    stats.Save(Tally::wins);
    EXPECT_EQ(store.getInt("AfcWinAmount"), 6);
    // Save writes only the tally it is asked for, so the draw still exists in memory alone.
    EXPECT_EQ(store.getInt("AfcDarwAmount"), 0);
    EXPECT_EQ(store.getInt("NationalWinAmount"), 0);

    // Starts over with the store kept and the counters in memory gone. The component is added
    // anew, as stats belonged to the scene before.
    game.reload();
    auto& again = game.add().add<GameAfcControlScript>();
    game.runFrames(1);
    EXPECT_EQ(again.count(Tally::draws), 0) << "the draw was never stored";
    EXPECT_EQ(again.count(Tally::wins), 6);
}

TEST(Statistics, SavingGoalsKeepsThoseScoredSinceTheMatchBegan) {
    TestGame game;
    Store& store = game.store();
    store.setInt("ReghabatiGoalZadehAmount", 3);
    auto& stats = game.add().add<GameReghabatiControlScript>();
    game.runFrames(1);
    store.setInt("ReghabatiGoalZadehAmount", 5); // two goals, stored by the goal counters
    // The component saw 3 when the match began. Saving must not write that old number over the 5
    // which the goal counters have stored since.
    stats.Save(Tally::goalsFor);
    EXPECT_EQ(store.getInt("ReghabatiGoalZadehAmount"), 5);

    // Has to be announced before the call, since saving a tally that this contest does not count
    // reports a fault.
    game.expectFaults(1);
    stats.Save(Tally::titles);
    EXPECT_EQ(store.getInt("ReghabatiAmount"), 0) << "nobody counts the friendly's titles";
}

TEST(Statistics, TheMenuPanelShowsTheStoreAndCopiesTheTitles) {
    TestGame game;
    Store& store = game.store();
    auto& label = game.add().add<ui::Label>("", TextStyle{});
    auto& panel = game.add().add<StatisticsPanel>(Contest::league, StatisticsPanel::Settings{.labels = {label}});
    store.setInt("GhahremaniAmount", 2);
    game.runFrames(1);
    EXPECT_EQ(label.text(), "2");
    store.setInt("GhahremaniAmount", 3);
    // No frame has run since the 3 was stored, so the label still shows 2, and that is the number
    // copied.
    panel.exitShop();
    EXPECT_EQ(store.getInt("Ghahremani"), 2) << "as last shown";
}

TEST(GoalCounters, EachMarkedGoalIsAddedThenStored) {
    TestGame game;
    Store& store = game.store();
    store.setInt("GhahremaniGoalzadehAmount", 7);
    Object& goal = game.add();
    goal.setTag("Goalll");
    Object& ball = game.add();
    ball.setTag("Ball");
    Collider& marker = goal.add<Collider>({.shape = SphereShape{}, .trigger = true});
    Collider& near = ball.add<Collider>({.shape = SphereShape{}});

    // The flag picks the Goalzadeh key for this contest; the Goalkhordeh key must stay at 0.
    const GoalCount scored{Contest::league, true};
    Object& net = game.add();
    GoalAdder& adder = net.add<GoalAdder>({scored});
    GoalRecorder& recorder = net.add<GoalRecorder>({scored});
    game.runFrames(1);
    for (int goals = 0; goals < 2; ++goals) {
        // The adder goes first: it raises the count in memory, which the recorder then stores. Two
        // rounds take the 7 to 9.
        adder.onTriggerEnter(marker);
        recorder.onTriggerEnter(marker);
    }
    // The ball's collider carries another tag, so both components must ignore it; otherwise the
    // total would be 10.
    adder.onTriggerEnter(near);
    recorder.onTriggerEnter(near);
    EXPECT_EQ(store.getInt("GhahremaniGoalzadehAmount"), 9);
    EXPECT_EQ(store.getInt("GhahremaniGoalkhordehAmount"), 0);
    EXPECT_EQ(store.getInt("AfcGoalZadehAmount"), 0);
}

} // namespace
} // namespace chaman
