#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The sixty cosmetic items that cards can be collected for, in their one fixed order: the order of the card
// counters, of the collection screen and of the bags.
namespace chaman {

enum class CardCategory { ball, beard, grass, hare, mustache, net, shoe, stadium };

inline constexpr int cardCount = 60;

struct CardCategoryRow {
    CardCategory category;
    std::string_view word;         ///< "Ball": the key "BallCard3".
    std::string_view lower;        ///< "ball": the counter ball3, the ownership key "ball3".
    std::string_view unlockPrefix; ///< "B": the unlock key "B3C".
    int first;                     ///< The index of its item 1 among the sixty.
    std::span<const int> thresholds;
    std::span<const int> lockObjects; ///< How many lock objects hide once the item unlocks.

    int size() const { return static_cast<int>(thresholds.size()); }
};

namespace card_data {
inline constexpr std::array ballThresholds{20, 25, 40, 30, 25, 35, 50, 45, 60, 35};
inline constexpr std::array ballLocks{4, 5, 3, 3, 4, 3, 2, 2, 2, 2};
inline constexpr std::array beardThresholds{40, 35, 45, 50, 40};
inline constexpr std::array grassThresholds{30, 25, 35, 40, 45};
inline constexpr std::array grassLocks{7, 5, 3, 3, 2};
inline constexpr std::array hareThresholds{35, 45, 50, 50, 35, 45, 60, 45, 70, 50};
inline constexpr std::array mustacheThresholds{30, 25, 40, 35, 50};
inline constexpr std::array netThresholds{20, 15, 25, 30, 40, 25, 20, 35, 45, 50};
inline constexpr std::array netLocks{4, 3, 2, 4, 2, 2, 2, 2, 2, 2};
inline constexpr std::array shoeThresholds{40, 35, 45, 50, 30, 45, 60, 45, 55, 70};
inline constexpr std::array shoeLocks{5, 4, 4, 4, 4, 4, 4, 2, 2, 2};
inline constexpr std::array stadiumThresholds{40, 35, 50, 40, 45};
inline constexpr std::array twoEach{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr std::array fourEach{4, 4, 4, 4, 4};
} // namespace card_data

// clang-format off
inline constexpr std::array<CardCategoryRow, 8> cardCategories{{
    //                         word        lower       prefix first thresholds                       lock objects
    {CardCategory::ball,     "Ball",     "ball",     "B",   0,  card_data::ballThresholds,     card_data::ballLocks},
    {CardCategory::beard,    "Beard",    "beard",    "BE",  10, card_data::beardThresholds,    std::span{card_data::twoEach}.first<5>()},
    {CardCategory::grass,    "Grass",    "grass",    "G",   15, card_data::grassThresholds,    card_data::grassLocks},
    {CardCategory::hare,     "Hare",     "hare",     "H",   20, card_data::hareThresholds,     card_data::twoEach},
    {CardCategory::mustache, "Mustache", "mustache", "M",   30, card_data::mustacheThresholds, std::span{card_data::twoEach}.first<5>()},
    {CardCategory::net,      "Net",      "net",      "N",   35, card_data::netThresholds,      card_data::netLocks},
    {CardCategory::shoe,     "Shoe",     "shoe",     "SH",  45, card_data::shoeThresholds,     card_data::shoeLocks},
    {CardCategory::stadium,  "Stadium",  "stadium",  "S",   55, card_data::stadiumThresholds,  card_data::fourEach},
}};
// clang-format on

constexpr const CardCategoryRow& categoryRow(CardCategory category) {
    return cardCategories[static_cast<std::size_t>(category)];
}

/// Item `number` (from 1) of a category, as an index among the sixty.
constexpr int cardIndex(CardCategory category, int number) {
    return categoryRow(category).first + number - 1;
}

/// One of the sixty, with the names that its keys are built from.
struct ItemCard {
    CardCategory category;
    int number = 0; ///< Within its category, from 1.
    int threshold = 0;
    int lockObjects = 0;
    std::string counterKey; ///< "BallCard1": cards collected.
    std::string unlockKey;  ///< "B1C": 1 unlocked, 2 locked.
    std::string name;       ///< "ball1".
};

/// In the fixed order.
const std::array<ItemCard, cardCount>& itemCards();

} // namespace chaman
