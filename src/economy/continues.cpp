/*
 * Sells the chance to play on for stored coins or tokens. The price check and the payment are
 * separate: onUpdate reads the balance and enables the buttons that it covers, and the handlers
 * subtract the price from the store. The next update then shows the new balance.
 */
#include "economy/continues.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shared/scene_names.h"
#include "shared/show.h"
#include "shared/slide.h"

namespace chaman {

namespace {
void showNumber(const Ref<Text>& label, int number) {
    if (Text* text = label.get()) {
        text->setNumber(number);
    }
}
} // namespace

void MoneyInGame::onUpdate() {
    const int coins = store().getInt(key::coins);
    showNumber(settings_.coinsLabel, coins);
    // Prices and buttons share the order of Mode. With 250 coins, the continues for 50 and 200
    // work and those for 300 and 600 do not.
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (ui::Button* button = settings_.buttons[i].get()) {
            button->setInteractable(coins >= prices[i]);
        }
    }
}

// Relies on the button's state for the price check. Paying 200 out of 250 leaves 50, enough for
// one more Reghabati continue.
void MoneyInGame::GameContinue(Mode mode) {
    game().requestScene(scene_name::match);
    store().setInt(key::coins, store().getInt(key::coins) - prices[static_cast<std::size_t>(mode)]);
    playClick(game());
}

void TokenInGame::onUpdate() {
    const int tokens = store().getInt(key::tokens);
    showNumber(settings_.tokensLabel, tokens);
    if (ui::Button* button = settings_.continueButton.get()) {
        button->setInteractable(tokens >= price);
        // From 1 to 49 tokens the button is visible but disabled; at 0 it is hidden.
        button->object().setShown(tokens > 0);
    }
}

void TokenInGame::GemGameContinue() {
    game().requestScene(scene_name::continuedMatch);
    store().setInt(key::tokens, store().getInt(key::tokens) - price);
    playClick(game());
}

// A replay costs nothing and leaves the tokens alone.
void TokenInGame::AgainGame() {
    game().requestScene(scene_name::competitionMatch);
    playClick(game());
}

void TokenInGame::BackInMenu() {
    game().requestScene(scene_name::menu);
    playClick(game());
}

void TokenInGame::MainMenuAnimRun() {
    setShown(settings_.closedMark, false);
    setShown(settings_.openMark, true);
    openPanel(settings_.mainMenuPanel);
    playClick(game());
}

void TokenInGame::MainMenuAnimBack() {
    setShown(settings_.closedMark, true);
    setShown(settings_.openMark, false);
    closePanel(settings_.mainMenuPanel);
    playClick(game());
}

void TokenInGame::ExitAnimRun() {
    openPanel(settings_.exitPanel);
    playClick(game());
}

void TokenInGame::ExitAnimBack() {
    closePanel(settings_.exitPanel);
    playClick(game());
}

} // namespace chaman
