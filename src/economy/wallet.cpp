/*
 * Both wallets close their panels through one shared helper and differ only in which counter of
 * the game's `WalletCounters` state they hand to `CounterKeeper`.
 */
#include "economy/wallet.h"

#include "platform/scene/game.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/show.h"

namespace chaman {

namespace {

// Hides both panels without asking which one is open.
void closePanels(const CounterKeeper::Settings& settings, Game& game) {
    setShown(settings.rewardPanel, false);
    setShown(settings.unavailablePanel, false);
    playClick(game);
}

} // namespace

void GameMoneyControlScript::ClosePanel() {
    closePanels(settings(), game());
}

StoredCounter& GameMoneyControlScript::counter() {
    return game().state<WalletCounters>().coins;
}

void GameControlScript::ClosePanel() {
    closePanels(settings(), game());
}

StoredCounter& GameControlScript::counter() {
    return game().state<WalletCounters>().gems;
}

} // namespace chaman
