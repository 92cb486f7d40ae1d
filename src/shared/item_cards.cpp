/*
 * Expands the category rows into the sixty cards on the first call, and returns that same array
 * from then on.
 */
#include "shared/item_cards.h"

namespace chaman {

namespace {

std::array<ItemCard, cardCount> makeItemCards() {
    std::array<ItemCard, cardCount> cards;
    for (const CardCategoryRow& row : cardCategories) {
        // The thresholds alone set the count, so a row needs at least as many lock objects.
        for (int i = 0; i < row.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            const auto at = static_cast<std::size_t>(i);
            // Grass item 3 has i = 2 and lands at 15 + 2 = 17, with the keys "GrassCard3" and
            // "G3C".
            cards[static_cast<std::size_t>(row.first + i)] = {
                .category = row.category,
                .number = i + 1,
                .threshold = row.thresholds[at],
                .lockObjects = row.lockObjects[at],
                .counterKey = std::string(row.word) + "Card" + number,
                .unlockKey = std::string(row.unlockPrefix) + number + "C",
                .name = std::string(row.lower) + number,
            };
        }
    }
    return cards;
}

} // namespace

const std::array<ItemCard, cardCount>& itemCards() {
    static const std::array<ItemCard, cardCount> cards = makeItemCards();
    return cards;
}

} // namespace chaman
