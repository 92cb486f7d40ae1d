/*
 * Zeroes negative wallet counts in the store, once for each game's state.
 */
#include "scenes/mend_wallet.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/keys.h"

#include <utility>

namespace chaman {

namespace {

struct WalletMended {
    bool done = false;
};

} // namespace

void mendWallet(Game& game) {
    // Reading the flag also sets it, so later calls stop here.
    if (std::exchange(game.state<WalletMended>().done, true)) {
        return;
    }
    for (const std::string_view wallet : {key::coins, key::gems, key::tokens}) {
        // A stored -5 becomes 0; zero and above are not rewritten.
        if (game.store().getInt(wallet) < 0) {
            game.store().setInt(wallet, 0);
        }
    }
}

} // namespace chaman
