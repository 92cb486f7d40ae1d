#include "platform/host/window_size.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

TEST(WindowSize, IsTheLargestSixteenByNineThatFitsTheDisplayWithAMargin) {
    struct Case {
        WindowSize usable;
        WindowSize expected;
    };
    for (const Case& c : {
             Case{{1920, 1040}, {1664, 936}}, // a task bar under a full-HD display: the height decides
             Case{{2560, 1440}, {2384, 1341}}, Case{{1366, 728}, {1120, 630}},
             Case{{3440, 1400}, {2304, 1296}}, // a wide display: the height decides
             Case{{1000, 1800}, {896, 504}},   // a display stood on its end: the width decides
             Case{{600, 400}, {640, 360}},     // too small: the smallest readable size
         }) {
        const WindowSize got = fittedWindowSize(c.usable);
        EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height << " gave " << got.width << "x"
                                   << got.height;
        EXPECT_EQ(got.width * 9, got.height * 16);
    }
}

} // namespace
} // namespace chaman
