/*
 * Builds button actions that keep the counters in memory and the stored values in step. Each
 * action does its work later, when called: sync() just loads the wallets, while pay() loads, lets
 * CoinScript pay the grant, then saves through the same keepers.
 */
#include "economy/pay.h"

namespace chaman {

namespace {

// An absent keeper is skipped.
template <class T, class Handler> void call(const Ref<T>& keeper, Handler handler) {
    if (T* target = keeper.get()) {
        (target->*handler)();
    }
}

void reloadWallets(const Keepers& keepers) {
    call(keepers.coins, &GameMoneyControlScript::Reload);
    call(keepers.gems, &GameControlScript::Reload);
}

} // namespace

Action pay(const Keepers& keepers, const Grant& grant) {
    // Both are captured by copy, so a Grant built on the spot, such as one from cardGrant(), may
    // be gone by the time the action runs.
    return [keepers, grant] {
        const bool touchesCards = grant.card >= 0 && grant.cards > 0;
        // Must come before Pay: with 100 gems in memory but 90 stored after a purchase, a grant of
        // 20 has to end at 110, not 120.
        reloadWallets(keepers);
        if (touchesCards) {
            call(keepers.cards, &GameItemCardScript::Reload);
        }
        if (grant.levelPoints > 0) {
            call(keepers.levelPoints, &GameLevUpControlScript::Reload);
        }
        if (grant.levelUpdates > 0) {
            call(keepers.levelUpdates, &GameLevUpUpdateControlScript::Reload);
        }
        if (CoinScript* coinScript = keepers.coinScript.get()) {
            coinScript->Pay(grant);
        }
        call(keepers.coins, &GameMoneyControlScript::gotoShop);
        call(keepers.gems, &GameControlScript::gotoShop);
        if (touchesCards) {
            if (GameItemCardScript* cards = keepers.cards.get()) {
                cards->CardgotoShop(grant.card);
            }
        }
        if (grant.levelPoints > 0) {
            call(keepers.levelPoints, &GameLevUpControlScript::gotoShop);
        }
        if (grant.levelUpdates > 0) {
            call(keepers.levelUpdates, &GameLevUpUpdateControlScript::gotoShop);
        }
    };
}

Action sync(const Keepers& keepers) {
    return [keepers] { reloadWallets(keepers); };
}

} // namespace chaman
