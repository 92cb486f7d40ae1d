#pragma once

#include "shared/show.h"
#include "shared/store_display.h"

namespace chaman {

/// The league in the match: it shows the buttons of the round in play, and its handlers record how the round
/// ended. It learns the result only from the button pressed.
class GhahremaniInGame : public StoreDisplay {
public:
    struct Settings {
        Objects finishPanels; ///< A group of end-of-match buttons a round.
    };

    GhahremaniInGame() = default;
    explicit GhahremaniInGame(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    /// FinishGame1 .. FinishGame30: the round is over and the next one opens. The last goes on to the trophy.
    void FinishGame(int round);
    /// WinFinishGame1 ..: the round is the latest won.
    void WinFinishGame(int round);
    void DrawFinishGame(int round);
    void LoseFinishGame(int round);
    /// The trophy scene is to show the league's cup.
    void CupShow();
    /// Back to the menu, which offers to go on with the round.
    void Continue();
    /// Back to the menu; the ticket is used up.
    void BackToMenu();
    /// No round's buttons are shown any more.
    void RestartTeamChange();
    /// The ticket is used up and the team given back.
    void GhahremaniReboot();

protected:
    void refresh() override;

private:
    bool finishes(int round, std::string_view key, bool toTrophy);

    Settings settings_;
};

} // namespace chaman
