#pragma once

#include "shared/show.h"
#include "shared/slide.h"
#include "shared/store_display.h"

namespace chaman {

/// The league's page in the menu: the season's thirty rounds as a ladder, and the buttons that begin a season,
/// start a round, change the team and leave. It meets the match only through the league's keys.
class GhahremaniInMenu : public StoreDisplay {
public:
    static constexpr int rounds = 30;

    /// Every member may be left out.
    struct Settings {
        Ref<Object> teamlock;   ///< Over the choice of team, while a season runs.
        Ref<Object> cuplock;    ///< Over the ladder, while none does.
        Ref<Object> teamchange; ///< The change-team button.
        Ref<Object> exitPanel;  ///< Asks before the league is left.
        Ref<ui::SlidePanel> exitSlide;
        Objects standby;  ///< A cover a round, over rounds still to come.
        Objects finished; ///< A mark a round, on rounds played, and on the latest won.
        Objects drawn;    ///< Hidden on the latest round drawn, and on every round drawn in the season played.
        Objects lost;     ///< Hidden on the latest round lost, and on every round lost in the season played.
        Ref<Object> continuePrompt;
    };

    GhahremaniInMenu() = default;
    explicit GhahremaniInMenu(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    /// Begins a season at round 1. The latest results of the season before are forgotten, or they would mark
    /// the new season's rounds.
    void Arrow();
    /// Game1 .. Game30: plays the round.
    void Game(int round);
    void ChangeTeam();
    void CupExitPanel();
    void NoCupExit();
    void CupExit();
    void RestartTeamChange();
    void ExitCupAnimRun();
    void ExitCupAnimBack();
    void ContinueClose();

protected:
    void refresh() override;

private:
    void writeState(int state);
    void showLocks(bool seasonRuns, std::optional<bool> teamchange);
    void showProgress(int value);
    void showResults();
    void showSeason(int played);

    Settings settings_;
};

} // namespace chaman
