#pragma once

#include "shared/show.h"
#include "shared/store_display.h"

// The friendly: one match, against any team of the four lists.
namespace chaman {

/// Its start button in the menu, and the prompt to go on after a match that was left undecided.
class ReghabatiInMenu : public StoreDisplay {
public:
    struct Settings {
        Ref<Object> continuePrompt;
    };

    ReghabatiInMenu() = default;
    explicit ReghabatiInMenu(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    void ReghabatiStartGame();
    void ContinueClose();

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// Its end-of-match buttons in the match.
class ReghabatiInGame : public StoreDisplay {
public:
    struct Settings {
        Ref<Object> finishPanel;
    };

    ReghabatiInGame() = default;
    explicit ReghabatiInGame(Settings settings) : settings_(std::move(settings)) {}

    /// Back to the menu; the friendly is over.
    void FinishGame();
    /// Back to the menu, which offers to play again.
    void Continue();
    /// The ticket is used up and the domestic club given back.
    void FriendlyReboot();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
