#pragma once

#include "platform/scene/component.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/slide_panel.h"

#include <array>

namespace chaman {

/// The continues paid in coins, one a game mode. A button works only while the stored coins cover its price.
class MoneyInGame : public Component {
public:
    enum class Mode { Reghabati, Tamarkoz, Ghahremani, JayzeBozorg, JamHazfi };
    static constexpr int modeCount = 5;
    static constexpr std::array<int, modeCount> prices{50, 200, 300, 600, 200};

    struct Settings {
        Ref<Text> coinsLabel;
        std::array<Ref<ui::Button>, modeCount> buttons; ///< re, ta, gh, jb, jh
    };

    MoneyInGame() = default;
    explicit MoneyInGame(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onUpdate() override;

    /// ReghabatiGameContinue and its four twins: to the match scene "Game", paid in stored coins, then a click.
    void GameContinue(Mode mode);

private:
    Settings settings_;
};

/// The continue paid in tokens, with the match's replay, back-to-menu and two slide panels.
/// Nothing gives tokens, so its continue shows only while some are held, and works from fifty.
class TokenInGame : public Component {
public:
    static constexpr int price = 50;

    struct Settings {
        Ref<Text> tokensLabel;
        Ref<ui::Button> continueButton;
        Ref<ui::SlidePanel> mainMenuPanel;
        Ref<ui::SlidePanel> exitPanel;
        Ref<Object> closedMark; ///< Bt1: shown while the main-menu panel is closed.
        Ref<Object> openMark;   ///< Bt2: shown while it is open.
    };

    TokenInGame() = default;
    explicit TokenInGame(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onUpdate() override;

    void GemGameContinue();
    void AgainGame();
    void BackInMenu();
    void MainMenuAnimRun();
    void MainMenuAnimBack();
    void ExitAnimRun();
    void ExitAnimBack();

private:
    Settings settings_;
};

} // namespace chaman
