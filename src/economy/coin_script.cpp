/*
 * Applies one Grant to the shared counters in the game state: wallet, cards, levels and match
 * results. The amounts are added in memory, while the first-run mark goes straight to the store.
 */
#include "economy/coin_script.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/keys.h"
#include "shared/scene_names.h"

namespace chaman {

void CoinScript::Pay(const Grant& grant) {
    if (grant.firstRun) {
        store().setInt(key::onceReward, 1);
    }
    auto& wallet = game().state<WalletCounters>();
    wallet.gems.add(grant.gems);
    wallet.coins.add(grant.coins);
    // A card index outside the range means that the grant pays no cards.
    if (grant.card >= 0 && grant.card < cardCount) {
        game().state<CardCounters>().counts[static_cast<std::size_t>(grant.card)].add(grant.cards);
    }
    auto& levels = game().state<LevelCounters>();
    levels.points.add(grant.levelPoints);
    levels.updates.add(grant.levelUpdates);
    if (grant.countsResult) {
        // A competition and outcome without a counter of their own yield null, and nothing is
        // counted.
        if (StoredCounter* counter = game().state<ResultCounters>().of(grant.competition, grant.outcome)) {
            counter->add(1);
        }
    }
    if (grant.toMenu) {
        game().requestScene(scene_name::menu);
    }
}

} // namespace chaman
