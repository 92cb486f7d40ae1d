/*
 * Checks that equal seeds repeat their integers, that another seed departs from them, and that
 * draws keep their ranges.
 */
#include "platform/scene/random.h"

#include <gtest/gtest.h>

#include <set>

namespace chaman {
namespace {

TEST(Random, TheSameSeedGivesTheSameNumbersInTheirRanges) {
    Random a{42};
    Random b{42};
    Random c{43};
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = a.integer(-3, 4);
        EXPECT_EQ(value, b.integer(-3, 4));
        differs |= value != c.integer(-3, 4);
        seen.insert(value);
        const float real = a.real(2, 3);
        // Drawn and dropped so that b stays in step with a.
        b.real(2, 3);
        EXPECT_GE(real, 2);
        EXPECT_LE(real, 3);
    }
    // The upper bound, 4, is left out.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.integer(5, 5), 5);
}

} // namespace
} // namespace chaman
