/*
 * Checks that a picture is a key with a reader behind it: making one reads nothing, and failures
 * surface at read().
 */
#include "platform/graphics/picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace chaman {
namespace {

TEST(Picture, IsReadOnlyWhenAskedAndComparesByKey) {
    int writes = 0;
    const Picture drawn = Picture::svg("badge/red", [&writes] {
        ++writes;
        return std::string("<svg/>");
    });
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(drawn.read(), "<svg/>");
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(drawn.key(), "badge/red");
    // Equality ignores the writer, so one key has to stand for one content.
    EXPECT_EQ(drawn, Picture::svg("badge/red", [] { return std::string(); }));
    EXPECT_FALSE(drawn == Picture::svg("badge/blue", [] { return std::string(); }));

    const Picture none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.key(), "");
}

TEST(Picture, AMissingAssetThrowsWhenRead) {
    // Naming an asset that does not exist is no error yet.
    const Picture missing = Picture::asset("icons/there-is-no-such-picture.svg");
    EXPECT_EQ(missing.key(), "icons/there-is-no-such-picture.svg");
    EXPECT_THROW(missing.read(), std::runtime_error);
}

} // namespace
} // namespace chaman
