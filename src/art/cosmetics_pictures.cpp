/*
 * Ranks an item by its price within its category and passes that rank, with the item number, to
 * the category's tile function. The drawing goes to Picture::svg as a function, under a name built
 * from the category and the item.
 */
#include "art/cosmetics_pictures.h"

#include "art/cosmetics_art.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman::art {

using namespace cosmetic_art;

int prestigeOf(Category category, int item) {
    // An empty row returns here too, so the minimum and maximum below always have an element to
    // point at.
    if (item < 1 || item > rowOf(category).size()) {
        return 0;
    }
    const auto prices = rowOf(category).prices;
    const int dearest = *std::max_element(prices.begin(), prices.end());
    const int cheapest = *std::min_element(prices.begin(), prices.end());
    const int price = priceOf(category, item);
    // Items that share the top price all get 3. With prices from 100 to 500, a price of 300
    // doubles to 600 and gets 2, while 290 gets 1.
    if (price == dearest) {
        return 3;
    }
    // The upper half of the range sparkles.
    return price * 2 >= dearest + cheapest && dearest != cheapest ? 2 : 1;
}

Picture itemPicture(Category category, int item) {
    const int prestige = prestigeOf(category, item);
    const auto draw = [category, item, prestige]() -> std::string {
        switch (category) {
        case Category::net:
            return netTile(item, prestige);
        case Category::shoe:
            return bootTile(item, prestige);
        case Category::hare:
            return hairTile(item, prestige);
        case Category::grass:
            return grassTile(item, prestige);
        case Category::beard:
            return beardTile(item, prestige);
        case Category::mustache:
            return moustacheTile(item, prestige);
        case Category::stadium:
            return stadiumTile(item, prestige);
        case Category::ball:
            return ballTile(item, prestige);
        case Category::weather:
            return weatherTile(item, prestige);
        case Category::reporter:
            return reporterTile(item, prestige);
        case Category::head:
            return headTile(item, prestige);
        case Category::team:
            return clubTile(item, prestige);
        }
        return {};
    };
    // The name leaves prestige out, since category and item already determine it.
    return Picture::svg(fmt::format("item-{}-{}", rowOf(category).lower, item), draw);
}

Picture positionPicture(int position) {
    return Picture::svg(fmt::format("item-position-{}", position), [position] { return positionTile(position); });
}

} // namespace chaman::art
