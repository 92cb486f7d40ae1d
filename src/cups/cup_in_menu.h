#pragma once

#include "cups/cup_table.h"
#include "platform/ui/graphics.h"
#include "shared/show.h"
#include "shared/slide.h"
#include "shared/store_display.h"

#include <vector>

namespace chaman {

/// A cup's page in the menu: its bracket, drawn for the user's team with a row more for each stage won, and the
/// buttons that begin the cup, start a stage, change the team and leave. It meets the match only through the cup's
/// keys.
class CupInMenuBase : public StoreDisplay {
public:
    using Pictures = std::vector<Ref<ui::Image>>;

    /// Every member may be left out.
    struct Settings {
        Ref<Object> teamlock;   ///< Over the choice of team, while the cup runs.
        Ref<Object> cuplock;    ///< Over the bracket, while it does not.
        Ref<Object> teamchange; ///< The change-team button.
        Ref<Object> exitPanel;
        Ref<ui::SlidePanel> exitSlide;
        std::array<Ref<Object>, cupStages> start; ///< Each stage's start button.
        Pictures user;                            ///< The user's entry in each row.
        std::array<Pictures, cupStages> computer; ///< The computer's entries of each row, in the order of the draw.
        std::array<Objects, cupStages> rows;      ///< Everything of a row, shown as it is reached.
        std::vector<Material> userCrests;         ///< In the order of the user's list.
        std::vector<Material> computerCrests;     ///< In the order of the computer's list.
        Ref<Object> continuePrompt;
    };

    CupInMenuBase(Cup cup, Settings settings) : cup_(cupOf(cup)), settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }
    const CupRow& cup() const { return cup_; }

    /// Team1 .. Team16: the user's team in the bracket.
    void Team(int team);
    void Arrow();
    /// Game1 .. Game4.
    void Game(int stage);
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
    void writeState(int progress, int lock);
    void showLocks(int lock);
    void dressBracket(int team);
    void showProgress(int progress);

    const CupRow& cup_;
    Settings settings_;
};

/// Each cup's page has a class of its own in the scenes.
template <Cup C> class CupInMenu final : public CupInMenuBase {
public:
    explicit CupInMenu(Settings settings = {}) : CupInMenuBase(C, std::move(settings)) {}
};

using JamHazfiInMenu = CupInMenu<Cup::jamhazfi>;
using AfcInMenu = CupInMenu<Cup::afc>;
using NationalInMenu = CupInMenu<Cup::national>;
using AsiaNationalInMenu = CupInMenu<Cup::asiaNational>;

} // namespace chaman
