/*
 * Checks the cosmetic catalogue against figures written out by hand: how many items a category
 * has, what they cost together, and which store keys they use. The expected table drives one loop,
 * which feeds the running sums and one shared set of keys that the closing checks read.
 */
#include "shared/cosmetic_catalogue.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace chaman {
namespace {

TEST(Catalogue, TwelveCategoriesSell86ItemsFor867000CoinsUnderDistinctKeys) {
    struct Expected {
        Category category;
        int items;
        int total;
    };
    const std::array<Expected, categoryCount> expected{{{Category::net, 10, 91000},
                                                        {Category::shoe, 10, 125000},
                                                        {Category::hare, 10, 127000},
                                                        {Category::grass, 5, 50000},
                                                        {Category::beard, 5, 61000},
                                                        {Category::mustache, 5, 51000},
                                                        {Category::stadium, 5, 57000},
                                                        {Category::ball, 10, 103000},
                                                        {Category::weather, 3, 33000},
                                                        {Category::reporter, 4, 41000},
                                                        {Category::head, 3, 28000},
                                                        {Category::team, 16, 100000}}};
    int items = 0;
    int coins = 0;
    // Starts with the position key, which belongs to no category, so the finished set holds 1
    // position key, 12 category keys and 86 ownership keys.
    std::set<std::string> keys{std::string(positionKey)};
    for (const Expected& e : expected) {
        const CategoryRow& row = rowOf(e.category);
        EXPECT_EQ(row.category, e.category);
        EXPECT_EQ(row.size(), e.items) << row.key;
        EXPECT_EQ(std::accumulate(row.prices.begin(), row.prices.end(), 0), e.total) << row.key;
        items += row.size();
        coins += e.total;
        // The result of this insert is not tested here; a clash between two category keys shows up
        // as a total below 99 at the end.
        keys.insert(std::string(row.key));
        // Items are numbered from 1, so the last one is row.size() itself, as in hare10.
        for (int item = 1; item <= row.size(); ++item) {
            EXPECT_TRUE(keys.insert(row.ownershipKey(item)).second) << row.ownershipKey(item);
        }
    }
    EXPECT_EQ(items, 86);
    EXPECT_EQ(coins, 867000);
    EXPECT_EQ(rowOf(Category::hare).ownershipKey(10), "hare10");
    EXPECT_EQ(keys.size(), 13U + 86U);
}

} // namespace
} // namespace chaman
