/*
 * Each frame, copies the wallet's counts into every bar but reads the name from the store only
 * when the store's revision has changed; the header's all-ones starting value makes the first
 * frame read it.
 */
#include "scenes/menu/top_bar_display.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/counters.h"
#include "shared/keys.h"

namespace chaman::menu {

void TopBarDisplay::onUpdate() {
    const auto& wallet = game().state<WalletCounters>();
    const bool nameChanged = nameRevision_ != store().revision();
    const std::string name = nameChanged ? store().getString(key::playerName) : std::string{};
    nameRevision_ = store().revision();
    for (const art::TopBar& bar : bars_) {
        bar.coins.setNumber(wallet.coins.value());
        bar.gems.setNumber(wallet.gems.value());
        if (nameChanged) {
            bar.name.setText(name);
        }
    }
}

} // namespace chaman::menu
