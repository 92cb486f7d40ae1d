#pragma once

#include "cups/cup_table.h"
#include "shared/show.h"
#include "shared/store_display.h"

namespace chaman {

/// A cup in the match: it shows the buttons of the stage in play, and its handlers record how the stage ended.
/// It learns the result only from the button pressed.
class CupInGameBase : public StoreDisplay {
public:
    struct Settings {
        Objects finishPanels; ///< A group of end-of-match buttons a stage.
    };

    CupInGameBase(Cup cup, Settings settings) : cup_(cupOf(cup)), settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    /// FinishGame1 .. FinishGame4: the stage is won; after the final comes the trophy.
    void FinishGame(int stage);
    /// The trophy scene is to show this cup's trophy.
    void CupShow();
    /// Back to the menu, which offers to go on with the stage.
    void Continue();
    /// Back to the menu; the ticket is used up.
    void BackToMenu();
    /// No stage's buttons are shown any more.
    void RestartTeamChange();
    /// JamhazfiReboot, AfcReboot, NationalReboot, AsiaNationalReboot: the ticket is used up and the team given back.
    void Reboot();

protected:
    void refresh() override;

private:
    const CupRow& cup_;
    Settings settings_;
};

template <Cup C> class CupInGame final : public CupInGameBase {
public:
    explicit CupInGame(Settings settings = {}) : CupInGameBase(C, std::move(settings)) {}
};

using JamHazfiInGame = CupInGame<Cup::jamhazfi>;
using AfcInGame = CupInGame<Cup::afc>;
using NationalInGame = CupInGame<Cup::national>;
using AsiaNationalInGame = CupInGame<Cup::asiaNational>;

} // namespace chaman
