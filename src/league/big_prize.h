#pragma once

#include "shared/show.h"
#include "shared/store_display.h"

// The big prize: nine stages, one match each in "Game", then a prize of coins and gems. It has no ticket.
namespace chaman {

inline constexpr int bigPrizeStages = 9;

/// Its ladder in the menu: a rung a stage and a last one for the prize.
class JayzeBozorgInMenu : public StoreDisplay {
public:
    static constexpr int rungs = bigPrizeStages + 1;
    static constexpr int prizeCoins = 2500;
    static constexpr int prizeGems = 250;

    /// Every member may be left out.
    struct Settings {
        Ref<Object> teamlock;
        Ref<Object> cuplock;
        Ref<Object> arrowicon; ///< Begins a run; shown while none runs.
        Ref<Object> teamchange;
        Ref<Object> exitPanel;
        Ref<Object> rewardPanel;
        Objects standby;  ///< A waiting cover a rung.
        Objects start;    ///< A start button a stage; the last rung's holds the prize.
        Objects complete; ///< A done mark a stage.
        Ref<Object> continuePrompt;
    };

    JayzeBozorgInMenu() = default;
    explicit JayzeBozorgInMenu(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    void Arrow();
    void ChangeTeam();
    void CupExit();
    void CupExitPanel();
    void NoCupExit();
    void RestartTeamChange();
    /// Game1 .. Game9.
    void Game(int stage);
    void RewardCollectPanel();
    void NoRewardCollectPanel();
    /// The prize, into the wallet's counters, which only the wallet's save stores, and one more title won; the
    /// ladder starts again.
    void RewardCollect();
    void ContinueClose();

    /// All nine stages are won and the prize is not yet collected.
    static bool prizeWaits(const Store& store);

protected:
    void refresh() override;

private:
    void writeProgress(int value);
    void showProgress(int value);

    Settings settings_;
};

/// Its end-of-match buttons in "Game".
class JayzeBozorgInGame : public StoreDisplay {
public:
    struct Settings {
        Objects finishPanels; ///< A stage each.
        Ref<Object> trying;   ///< The retries, offered at every stage.
        Ref<Object> mosavi;   ///< The draw's button, at every stage.
    };

    JayzeBozorgInGame() = default;
    explicit JayzeBozorgInGame(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    /// FinishGame1 .. FinishGame9: the stage is won; after the ninth comes the trophy.
    void FinishGame(int stage);
    void CupShow();
    /// Raises the menu's prompt to go on. It leaves the scene to the button's other calls.
    void Continue();
    void BackToMenu();
    void RestartTeamChange();
    void JayzeBozorgReboot();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
