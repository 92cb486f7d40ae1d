/*
 * Checks that a Text hands back what it was given in reading order, minus sign first, with a
 * broken byte replaced by U+FFFD.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

struct Caption : Text {
    explicit Caption(std::string_view text) : Text(text, {}) {}
};

TEST(Text, KeepsReadingOrderAsValidUtf8) {
    Caption caption("گل \xFF");
    EXPECT_EQ(caption.text(), "گل \xEF\xBF\xBD");
    caption.setText("جام FIFA 2026");
    EXPECT_EQ(caption.text(), "جام FIFA 2026");
    caption.setNumber(-1404);
    EXPECT_EQ(caption.text(), "-1404");
}

} // namespace
} // namespace chaman
