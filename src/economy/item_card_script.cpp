/*
 * Shows card counts from two places. GameItemCardScript draws the shared counters in memory, loads
 * them from the store and saves them one at a time, while ItemCardScript reads the store itself. A
 * card added in memory therefore reaches the collection and its locks once CardgotoShop() has
 * saved it.
 */
#include "economy/item_card_script.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/show.h"

#include <algorithm>

namespace chaman {

void GameItemCardScript::onCreate() {
    Reload();
}

void GameItemCardScript::onUpdate() {
    const auto& counts = game().state<CardCounters>().counts;
    for (std::size_t i = 0; i < settings_.labels.size(); ++i) {
        if (Text* label = settings_.labels[i].get()) {
            label->setNumber(counts[i].value());
        }
    }
}

void GameItemCardScript::Reload() {
    for (StoredCounter& count : game().state<CardCounters>().counts) {
        count.load(store());
    }
}

void GameItemCardScript::CardgotoShop(int card) {
    // An index outside the sixty saves nothing but still clicks.
    if (card >= 0 && card < cardCount) {
        game().state<CardCounters>().counts[static_cast<std::size_t>(card)].save(store());
    }
    playClick(game());
}

void GameItemCardScript::ClosePanel() {
    setShown(settings_.rewardPanel, false);
    setShown(settings_.unavailablePanel, false);
    playClick(game());
}

void ItemCardScript::refresh() {
    const auto& cards = itemCards();
    std::array<int, cardCount> counts{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        counts[i] = store().getInt(cards[i].counterKey);
        if (Text* label = settings_.labels[i].get()) {
            label->setNumber(counts[i]);
        }
    }
    // The lock state is worked out anew from the count each time, so a count that drops below its
    // threshold locks the item again; a count equal to it unlocks.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        store().setInt(cards[i].unlockKey, counts[i] < cards[i].threshold ? locked : unlocked);
        const int state = store().getInt(cards[i].unlockKey);
        if (state != unlocked && state != locked) {
            continue;
        }
        const auto& group = settings_.locks[i];
        // A group may hold fewer objects than lockObjects asks for; the smaller number keeps k
        // inside it.
        const auto touched = std::min(group.size(), static_cast<std::size_t>(cards[i].lockObjects));
        for (std::size_t k = 0; k < touched; ++k) {
            setShown(group[k], state == locked);
        }
    }
}

} // namespace chaman
