/*
 * Keeps the big prize's run as integers in the store: handlers write them, and each class's
 * refresh turns them into shown and hidden objects. Game puts the stage in play under stageKey and
 * asks for the match; there FinishGame writes the won stage under progressKey and asks for the
 * menu, or for the trophy scene after the ninth. progressKey holds either a won stage, 1 to 9, or
 * a state from 10 to 13, so one number draws the whole ladder. The menu and match classes share no
 * object, just these keys.
 */
#include "league/big_prize.h"

#include "league/statistics_table.h"
#include "league/trophies.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/scene_names.h"

#include <string>

namespace chaman {

namespace {

// The stage in play, 1 to 9, or hideAll.
constexpr std::string_view stageKey = "jayzebozorgingame";
// The last stage won, 1 to 9, or one of the states below, 10 to 13.
constexpr std::string_view progressKey = "jayzebozorginmenu";
// 1 raises the menu's prompt, 2 lowers it; refresh ignores other values.
constexpr std::string_view continueKey = "jayzebozorgcontinue";
/// Markers that nothing reads.
constexpr std::string_view leftMarker = "jayzebozorg";
constexpr std::string_view stageMarker = "tamarkozingame";

// hideAll belongs to stageKey and the four states to progressKey, so the shared 10 does not clash.
// All lie above bigPrizeStages, or they would be taken for a stage.
constexpr int hideAll = 10;
constexpr int runStarted = 10;
constexpr int teamChanging = 11;
constexpr int left = 12;
constexpr int collected = 13;

// Counts from 1, as the stages do. A number outside the list gives an empty reference, so callers
// may ask for a rung that a shorter list does not have; it is static because the function returns
// by reference.
const Ref<Object>& rung(const Objects& objects, int number) {
    static const Ref<Object> none;
    return number >= 1 && number <= static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(number - 1)]
                                                                     : none;
}

} // namespace

// True from the ninth win until another value is written: RewardCollect overwrites the 9 with 13,
// which ends the wait.
bool JayzeBozorgInMenu::prizeWaits(const Store& store) {
    return store.getInt(progressKey) == bigPrizeStages;
}

void JayzeBozorgInMenu::writeProgress(int value) {
    store().setInt(progressKey, value);
    playClick(game());
}

void JayzeBozorgInMenu::Arrow() {
    writeProgress(runStarted);
}

void JayzeBozorgInMenu::ChangeTeam() {
    writeProgress(teamChanging);
}

void JayzeBozorgInMenu::CupExit() {
    writeProgress(left);
}

void JayzeBozorgInMenu::CupExitPanel() {
    setShown(settings_.exitPanel, true);
    playClick(game());
}

void JayzeBozorgInMenu::NoCupExit() {
    setShown(settings_.exitPanel, false);
    playClick(game());
}

// Touches stageKey and not progressKey, so the ladder keeps its place while the change-team button
// comes back.
void JayzeBozorgInMenu::RestartTeamChange() {
    store().setInt(stageKey, hideAll);
    playClick(game());
}

void JayzeBozorgInMenu::Game(int stage) {
    // Checked before anything is written, so a wrong number neither changes the scene nor leaves a
    // stage in the store that refresh could not show.
    if (stage < 1 || stage > bigPrizeStages) {
        log().fault("the big prize has no stage " + std::to_string(stage));
        return;
    }
    game().requestScene(scene_name::match);
    store().setInt(stageKey, stage);
    store().setInt(stageMarker, 2);
    playClick(game());
}

void JayzeBozorgInMenu::RewardCollectPanel() {
    setShown(settings_.rewardPanel, true);
    playClick(game());
}

void JayzeBozorgInMenu::NoRewardCollectPanel() {
    setShown(settings_.rewardPanel, false);
    playClick(game());
}

// Coins and gems go into the in-memory counters, while the title and the new state go straight to
// the store.
void JayzeBozorgInMenu::RewardCollect() {
    auto& wallet = game().state<WalletCounters>();
    wallet.coins.add(prizeCoins);
    wallet.gems.add(prizeGems);
    // The prize collected is the title won: nothing else counts the big prize's titles.
    const std::string_view titles = statisticsOf(Contest::bigPrize).keys[static_cast<std::size_t>(Tally::titles)];
    store().setInt(titles, store().getInt(titles) + 1);
    writeProgress(collected);
}

void JayzeBozorgInMenu::ContinueClose() {
    store().setInt(continueKey, 2);
    playClick(game());
}

// Each of the three keys drives its own objects, and a value outside the known ones leaves those
// objects as they stand.
void JayzeBozorgInMenu::refresh() {
    if (const int prompt = store().getInt(continueKey); prompt == 1 || prompt == 2) {
        setShown(settings_.continuePrompt, prompt == 1);
    }
    showProgress(store().getInt(progressKey));
    if (const int stage = store().getInt(stageKey); stage >= 1 && stage <= bigPrizeStages) {
        setShown(settings_.teamchange, false);
    } else if (stage == hideAll) {
        setShown(settings_.teamchange, true);
    }
}

// Values 1 to 10 mean that a run is on, 11 to 13 that none is. Anything else, such as 0, returns
// early and changes nothing.
void JayzeBozorgInMenu::showProgress(int value) {
    const bool runs = value == runStarted || (value >= 1 && value <= bigPrizeStages);
    const bool over = value == teamChanging || value == left || value == collected;
    if (!runs && !over) {
        return;
    }
    setShown(settings_.teamlock, runs);
    setShown(settings_.cuplock, !runs);
    setShown(settings_.arrowicon, !runs);
    // Starting a run and changing the team turn just the first rung over: 10 swaps its cover for
    // its start button, 11 swaps them back.
    if (value == runStarted || value == teamChanging) {
        setShown(rung(settings_.standby, 1), !runs);
        setShown(rung(settings_.start, 1), runs);
    } else if (over) {
        // Goes through all ten rungs, although there are done marks for nine stages: rung()
        // answers the tenth with an empty reference.
        for (int n = 1; n <= rungs; ++n) {
            setShown(rung(settings_.start, n), false);
            setShown(rung(settings_.complete, n), false);
        }
        setShown(settings_.standby, true);
    } else {
        // Stages 1 to k are won and rung k + 1 is open.
        for (int n = 1; n <= value; ++n) {
            setShown(rung(settings_.start, n), false);
            setShown(rung(settings_.complete, n), true);
        }
        // With value 3, stages 1 to 3 carry done marks, start button 4 shows and covers 1 to 4 are
        // gone. With value 9 this is the tenth rung, which holds the prize.
        setShown(rung(settings_.start, value + 1), true);
        for (int n = 1; n <= value + 1; ++n) {
            setShown(rung(settings_.standby, n), false);
        }
    }
}

void JayzeBozorgInGame::FinishGame(int stage) {
    if (stage < 1 || stage > bigPrizeStages) {
        log().fault("the big prize has no stage " + std::to_string(stage));
        return;
    }
    game().requestScene(stage == bigPrizeStages ? scene_name::trophy : scene_name::menu);
    store().setInt(progressKey, stage);
    playClick(game());
}

void JayzeBozorgInGame::CupShow() {
    store().setInt(trophy_key::shown, trophy::knockoutCup);
    playClick(game());
}

void JayzeBozorgInGame::Continue() {
    store().setInt(continueKey, 1);
    playClick(game());
}

void JayzeBozorgInGame::BackToMenu() {
    game().requestScene(scene_name::menu);
    store().setInt(leftMarker, 4);
    playClick(game());
}

// Writes the key that the menu reads too: 10 hides the panels here and shows the change-team
// button there.
void JayzeBozorgInGame::RestartTeamChange() {
    store().setInt(stageKey, hideAll);
    playClick(game());
}

void JayzeBozorgInGame::JayzeBozorgReboot() {
    store().setInt(leftMarker, 4);
    playClick(game());
}

void JayzeBozorgInGame::refresh() {
    const int stage = store().getInt(stageKey);
    if (stage == hideAll) {
        setShown(settings_.finishPanels, false);
        setShown(settings_.trying, false);
        setShown(settings_.mosavi, false);
    } else if (stage >= 1 && stage <= bigPrizeStages) {
        // Stages count from 1 and panels from 0: stage 4 shows the panel at index 3.
        showOnly(settings_.finishPanels, stage - 1);
        setShown(settings_.trying, true);
        // Every stage can end in a draw, so every stage offers the draw's button.
        setShown(settings_.mosavi, true);
    }
}

} // namespace chaman
