/*
 * Resolves a Box against its parent's size into a Rect, turns grid indices into such boxes, and
 * tests and clips rectangles.
 */
#include "platform/ui/box.h"

#include <algorithm>

namespace chaman::ui {

bool Rect::contains(Vec2 point) const {
    const Vec2 end = bottomRight();
    // The right and bottom edges lie outside, so neighbours that share an edge never both contain
    // a point.
    return point.x >= topLeft.x && point.y >= topLeft.y && point.x < end.x && point.y < end.y;
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 start = glm::max(topLeft, other.topLeft);
    const Vec2 end = glm::min(bottomRight(), other.bottomRight());
    return {start, glm::max(end - start, Vec2{0})};
}

Rect Box::within(Vec2 parentSize) const {
    const Vec2 own = size + stretch * parentSize;
    // Anchored at 1 in a width of 1280, a box 200 wide with offset -16 starts at 1280 - 16 - 200 =
    // 1064.
    return {anchor * parentSize + offset - anchor * own, own};
}

Box Grid::at(int index) const {
    const int row = index / columns;
    const int column = index % columns;
    const float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap.x;
    // Column 0 is the rightmost, as a Persian reader begins there.
    const float x = width / 2 - cell.x / 2 - static_cast<float>(column) * (cell.x + gap.x);
    const float y = top + static_cast<float>(row) * (cell.y + gap.y);
    return {{0.5F, 0}, {x, y}, cell};
}

float Grid::height(int count) const {
    // Rounds up, so 7 cells in 3 columns take 9 / 3 = 3 rows.
    const int rows = (std::max(count, 0) + columns - 1) / columns;
    return rows == 0 ? top : top + static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y;
}

} // namespace chaman::ui
