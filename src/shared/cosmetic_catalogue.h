#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The cosmetic items: one table that the coin shop, the selector, the no-money overlays, the preview and the match all
// read. Item 0 of a category is its free default (or nothing worn); items 1 to N are sold for coins.
namespace chaman {

/// The sold categories, in the catalogue's own order, which the coin shop's passes follow.
enum class Category { net, shoe, hare, grass, beard, mustache, stadium, ball, weather, reporter, head, team };
inline constexpr int categoryCount = 12;

struct CategoryRow {
    Category category;
    std::string_view key;      ///< The selection key: "Ball" holds the worn item.
    std::string_view lower;    ///< The ownership keys: "ball3" holds 1 once item 3 is bought.
    std::string_view purchase; ///< The purchase objects' prefix: ba1 .. ba10.
    std::span<const int> prices;

    /// Items on sale; the selector also knows item 0.
    int size() const { return static_cast<int>(prices.size()); }
    /// "ball3".
    std::string ownershipKey(int item) const { return std::string(lower) + std::to_string(item); }
};

namespace catalogue_data {
inline constexpr std::array netPrices{7000, 6000, 8000, 9000, 11000, 8000, 7000, 10000, 12000, 13000};
inline constexpr std::array shoePrices{11000, 10000, 12000, 13000, 9000, 12000, 15000, 12000, 14000, 17000};
inline constexpr std::array harePrices{10000, 12000, 13000, 13000, 10000, 12000, 15000, 12000, 17000, 13000};
inline constexpr std::array grassPrices{9000, 8000, 10000, 11000, 12000};
inline constexpr std::array beardPrices{11000, 10000, 12000, 13000, 15000};
inline constexpr std::array mustachePrices{9000, 8000, 11000, 10000, 13000};
inline constexpr std::array stadiumPrices{11000, 10000, 13000, 11000, 12000};
inline constexpr std::array ballPrices{7000, 8000, 11000, 9000, 8000, 10000, 13000, 12000, 15000, 10000};
inline constexpr std::array weatherPrices{8000, 11000, 14000};
inline constexpr std::array reporterPrices{5000, 9000, 12000, 15000};
inline constexpr std::array headPrices{6000, 9000, 13000};
// Clubs go by the size of their following: the four biggest cost most.
inline constexpr std::array teamPrices{10000, 10000, 10000, 10000, 7500, 7500, 7500, 7500,
                                       5000,  5000,  5000,  5000,  2500, 2500, 2500, 2500};
} // namespace catalogue_data

// clang-format off
inline constexpr std::array<CategoryRow, categoryCount> catalogue{{
    //                     key         lower       purchase  prices
    {Category::net,      "Net",      "net",      "n",      catalogue_data::netPrices},
    {Category::shoe,     "Shoe",     "shoe",     "sh",     catalogue_data::shoePrices},
    {Category::hare,     "Hare",     "hare",     "h",      catalogue_data::harePrices},
    {Category::grass,    "Grass",    "grass",    "g",      catalogue_data::grassPrices},
    {Category::beard,    "Beard",    "beard",    "be",     catalogue_data::beardPrices},
    {Category::mustache, "Mustache", "mustache", "m",      catalogue_data::mustachePrices},
    {Category::stadium,  "Stadium",  "stadium",  "s",      catalogue_data::stadiumPrices},
    {Category::ball,     "Ball",     "ball",     "ba",     catalogue_data::ballPrices},
    {Category::weather,  "Weather",  "weather",  "w",      catalogue_data::weatherPrices},
    {Category::reporter, "Reporter", "reporter", "r",      catalogue_data::reporterPrices},
    {Category::head,     "Head",     "head",     "he",     catalogue_data::headPrices},
    {Category::team,     "Team",     "team",     "t",      catalogue_data::teamPrices},
}};
// clang-format on

constexpr const CategoryRow& rowOf(Category category) {
    return catalogue[static_cast<std::size_t>(category)];
}

/// Item `item` (from 1) of a category.
constexpr int priceOf(Category category, int item) {
    return rowOf(category).prices[static_cast<std::size_t>(item - 1)];
}

/// The field position, chosen but never sold: "Position" holds 1 to 10, and 0 until the first choice.
inline constexpr std::string_view positionKey = "Position";
inline constexpr int positionCount = 10;

/// "TeamBlock" writes it to "Team": no club item has it, and the menu has no look for it.
inline constexpr int teamBlockValue = 17;

/// The ownership keys hold this once an item is bought; nothing else is ever written.
inline constexpr int owned = 1;

/// In these categories 0 wears nothing, so their groups of objects start at item 1; the others start at the default.
constexpr bool noneAtZero(Category category) {
    return category == Category::hare || category == Category::beard || category == Category::mustache ||
           category == Category::reporter;
}

/// A value that the category's key may hold with an item, or nothing, to wear.
constexpr bool wearable(Category category, int value) {
    return value >= 0 && value <= rowOf(category).size();
}

} // namespace chaman
