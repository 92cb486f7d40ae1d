/*
 * Checks the arithmetic that turns anchors and grid cells into rectangles, with y growing
 * downwards, and the edge rules of Rect. Boxes are resolved against one 400 by 300 parent, and
 * expectRect compares the four numbers one by one, so that a failure names the one that is off.
 */
#include "platform/ui/box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chaman::ui {
namespace {

constexpr Vec2 parent{400, 300};

void expectRect(const Rect& rect, Vec2 topLeft, Vec2 size) {
    EXPECT_FLOAT_EQ(rect.topLeft.x, topLeft.x);
    EXPECT_FLOAT_EQ(rect.topLeft.y, topLeft.y);
    EXPECT_FLOAT_EQ(rect.size.x, size.x);
    EXPECT_FLOAT_EQ(rect.size.y, size.y);
}

TEST(Box, AnchorsMeasureTheGapFromTheEdgeThatTheyName) {
    struct Case {
        const char* name;
        Box box;
        Vec2 topLeft;
        Vec2 size;
    };
    const Vec2 size{40, 20};
    // Centred anchors add the offset to the middle, so top gives x = (400 - 40) / 2 + 10 = 190.
    // Right and bottom ones measure inwards: 400 - 40 - 10 = 350. The sides of inset run top,
    // right, bottom, left.
    const std::vector<Case> cases{
        {"top left", topLeft(10, 5, size), {10, 5}, size},
        {"top", top(10, 5, size), {190, 5}, size},
        {"top right", topRight(10, 5, size), {350, 5}, size},
        {"left", left(10, 5, size), {10, 145}, size},
        {"centre", centre(10, 5, size), {190, 145}, size},
        {"right", right(10, 5, size), {350, 145}, size},
        {"bottom left", bottomLeft(10, 5, size), {10, 275}, size},
        {"bottom", bottom(10, 5, size), {190, 275}, size},
        {"bottom right", bottomRight(10, 5, size), {350, 275}, size},
        {"inset", inset(10, 20, 30, 40), {40, 10}, {340, 260}},
        {"fill", fill(8), {8, 8}, {384, 284}},
        {"top strip", topStrip(12, 50, 16), {16, 12}, {368, 50}},
        {"bottom strip", bottomStrip(12, 50, 16), {16, 238}, {368, 50}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        expectRect(each.box.within(parent), each.topLeft, each.size);
    }
}

TEST(Box, GridFillsRowsFromTheRightAndIsCentred) {
    const Grid grid{.columns = 3, .cell = {100, 50}, .gap = {10, 20}, .top = 30};
    // Three columns are 320 wide, so they stand 40 from each side of the 400.
    expectRect(grid.at(0).within(parent), {260, 30}, {100, 50});
    expectRect(grid.at(1).within(parent), {150, 30}, {100, 50});
    expectRect(grid.at(2).within(parent), {40, 30}, {100, 50});
    // The fourth cell starts a new row at y = 30 + 50 + 20 = 100.
    expectRect(grid.at(3).within(parent), {260, 100}, {100, 50});
    EXPECT_FLOAT_EQ(grid.height(0), 30);
    EXPECT_FLOAT_EQ(grid.height(3), 80);
    // Two rows: 30 + 50 + 20 + 50 = 150. The top margin counts, but no gap follows the last row.
    EXPECT_FLOAT_EQ(grid.height(4), 150);
}

TEST(Rect, ContainsItsTopLeftButNotItsBottomRightAndIntersects) {
    const Rect rect{{10, 10}, {20, 20}};
    EXPECT_TRUE(rect.contains({10, 10}));
    EXPECT_TRUE(rect.contains({29.9F, 29.9F}));
    EXPECT_FALSE(rect.contains({30, 20}));
    EXPECT_FALSE(rect.contains({9, 20}));
    expectRect(rect.intersection({{20, 0}, {100, 15}}), {20, 10}, {10, 5});
    EXPECT_TRUE(rect.intersection({{50, 50}, {5, 5}}).empty());
}

} // namespace
} // namespace chaman::ui
