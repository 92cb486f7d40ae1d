#pragma once

#include "economy/coin_script.h"
#include "economy/item_card_script.h"
#include "economy/level_progress.h"
#include "economy/wallet.h"

namespace chaman {

/// The components that keep the counters a grant may add to. The shops write the store while the grants write the
/// counters, so a button that pays goes through pay() and a button that buys ends with sync().
struct Keepers {
    Ref<GameMoneyControlScript> coins;
    Ref<GameControlScript> gems;
    Ref<GameItemCardScript> cards;
    Ref<GameLevUpControlScript> levelPoints;
    Ref<GameLevUpUpdateControlScript> levelUpdates;
    Ref<CoinScript> coinScript;
};

/// PAY: take every counter that the grant touches afresh from the store, pay the grant, and store those counters
/// at once, so that nothing a shop wrote meanwhile is undone and nothing paid is lost to a later load.
Action pay(const Keepers& keepers, const Grant& grant);

/// SYNC: take both wallets afresh from the store, after a purchase wrote it.
Action sync(const Keepers& keepers);

} // namespace chaman
