/*
 * Checks the rules that turn a stored amount into something shown, hidden or enabled: level-up
 * points, level updates and the two kinds of paid continue. A test writes the amount, runs a frame
 * so that the rule reads it, then looks at the scene. The milestone bar differs in that its value
 * is handed over by a call to LevUpBars() before the frame.
 */
#include "economy/continues.h"
#include "economy/level_progress.h"
#include "support/test_game.h"

namespace chaman {
namespace {

TEST(LevelUp, ShowsFromTenStoredPointsAndSpendsTenAPress) {
    TestGame game;
    Ref<Object> panel = game.add("panel");
    auto& levelUp = game.add("rules").add<LevUpControlScript>({.panel = panel});
    // 23 points allow two presses: 23 to 13, where the panel stays because 13 is still at least
    // 10, then 13 to 3, where it hides.
    game.store().setInt("LevupAmount", 23);
    game.runFrame();
    EXPECT_TRUE(panel->shown());
    levelUp.LevUpButten();
    game.runFrame();
    EXPECT_EQ(game.store().getInt("LevupAmount"), 13);
    EXPECT_TRUE(panel->shown());
    levelUp.LevUpButten();
    game.runFrame();
    EXPECT_EQ(game.store().getInt("LevupAmount"), 3);
    EXPECT_FALSE(panel->shown());
}

TEST(LevelUp, TheShowcaseIsLockedBelowFiveUpdates) {
    TestGame game;
    Ref<Object> lock = game.add("lock");
    game.add("rules").add<LevUpUpdateControlScript>({.lockPanel = lock});
    // 4 and 5 are the two sides of the limit: the lock shows at 4 and is gone at 5.
    for (const auto& [updates, locked] : {std::pair{0, true}, {4, true}, {5, false}, {9, false}}) {
        game.store().setInt("LevupUpdateAmount", updates);
        game.runFrame();
        EXPECT_EQ(lock->shown(), locked) << updates;
    }
}

TEST(LevelUp, TheMilestoneBarFollowsItsKeyAndIgnoresOtherValues) {
    TestGame game;
    Object& page = game.add("page");
    LevUpBar::Settings settings;
    settings.bar = page.add<ui::Image>(Picture{});
    for (auto& button : settings.buttons) {
        button = page.addChild("milestone");
    }
    auto& bar = game.add("rules").add<LevUpBar>(settings);
    const auto hidden = [&] {
        return static_cast<int>(std::ranges::count_if(settings.buttons, [](const auto& b) { return !b->shown(); }));
    };
    // The rows share one bar, so their order counts. 0 and 12 come right after 10 and must leave
    // its full bar and ten hidden buttons untouched, which is how being ignored shows. 11 is a
    // value of its own: it empties the bar and brings every button back.
    for (const auto& [value, fill, hiddenButtons] :
         {std::tuple{3, 0.3F, 3}, {10, 1.0F, 10}, {0, 1.0F, 10}, {12, 1.0F, 10}, {11, 0.0F, 0}}) {
        bar.LevUpBars(value);
        game.runFrame();
        EXPECT_FLOAT_EQ(settings.bar->fillAmount, fill) << value;
        EXPECT_EQ(hidden(), hiddenButtons) << value;
    }
}

TEST(Continues, EachWorksOnlyWhileTheStoredCoinsCoverIt) {
    TestGame game;
    Object& page = game.add("page");
    MoneyInGame::Settings settings;
    for (auto& button : settings.buttons) {
        button = page.addChild("continue").add<ui::Button>();
    }
    auto& continues = game.add("rules").add<MoneyInGame>(settings);
    // Lists the buttons in the order of settings.buttons, so a position in the expected lists
    // below is a position in that array.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const auto& button : settings.buttons) {
            states.push_back(button->interactable());
        }
        return states;
    };
    game.store().setInt("MoneyAmount", 49);
    game.runFrame();
    EXPECT_THAT(enabled(), testing::ElementsAre(false, false, false, false, false));
    // Every continue but the fourth costs between 50 and 599 coins: none is enabled at 49, and at
    // 599 only the fourth is still out of reach.
    game.store().setInt("MoneyAmount", 599);
    game.runFrame();
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true, true, false, true));
    // Exactly the price of this mode. Having just enough must be accepted, and leaves 0.
    game.store().setInt("MoneyAmount", 50);
    game.runFrame();
    continues.GameContinue(MoneyInGame::Mode::Reghabati);
    EXPECT_EQ(game.store().getInt("MoneyAmount"), 0);
    EXPECT_TRUE(game.sceneRequested());
}

TEST(Continues, TheTokenContinueShowsOnlyWhileTokensAreHeld) {
    TestGame game;
    Ref<ui::Button> button = game.add("continue").add<ui::Button>();
    auto& continues = game.add("rules").add<TokenInGame>({.continueButton = button});
    game.runFrame();
    EXPECT_FALSE(button->object().shown());
    // Two limits apply. Any of the tested amounts above 0 shows the object, but the button can be
    // pressed only from 50: 49 gives a visible button that does not respond.
    game.store().setInt("TokenAmount", 49);
    game.runFrame();
    EXPECT_TRUE(button->object().shown());
    EXPECT_FALSE(button->interactable());
    game.store().setInt("TokenAmount", 50);
    game.runFrame();
    EXPECT_TRUE(button->interactable());
    // Takes the whole price of 50 from the store at once and requests a scene, both checked
    // without another frame.
    continues.GemGameContinue();
    EXPECT_EQ(game.store().getInt("TokenAmount"), 0);
    EXPECT_TRUE(game.sceneRequested());
}

} // namespace
} // namespace chaman
