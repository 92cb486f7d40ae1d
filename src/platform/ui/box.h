#pragma once

#include "platform/math.h"

// The screen is 1280 x 720 units whatever the window's size, with x to the right and y down.
namespace chaman::ui {

inline constexpr Vec2 screenSize{1280, 720};

struct Rect {
    Vec2 topLeft{0};
    Vec2 size{0};

    Vec2 bottomRight() const { return topLeft + size; }
    Vec2 centre() const { return topLeft + size / 2.0F; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    bool contains(Vec2 point) const;
    Rect intersection(const Rect& other) const;
};

/// Where a widget lies in its parent. Make one with the functions below.
struct Box {
    Vec2 anchor{0};  ///< The point that the two have in common: (0, 0) is top left, (1, 1) bottom right.
    Vec2 offset{0};  ///< From there, right and down.
    Vec2 size{0};    ///< Added to the stretched size.
    Vec2 stretch{0}; ///< The share of the parent's size that it takes.

    Rect within(Vec2 parentSize) const;
};

// `x` and `y` are the gap to the edge that the name gives; along a centred axis they shift right or down.
// clang-format off
constexpr Box topLeft(float x, float y, Vec2 size)     { return {{0, 0},       {x, y},   size}; }
constexpr Box top(float x, float y, Vec2 size)         { return {{0.5F, 0},    {x, y},   size}; }
constexpr Box topRight(float x, float y, Vec2 size)    { return {{1, 0},       {-x, y},  size}; }
constexpr Box left(float x, float y, Vec2 size)        { return {{0, 0.5F},    {x, y},   size}; }
constexpr Box centre(float x, float y, Vec2 size)      { return {{0.5F, 0.5F}, {x, y},   size}; }
constexpr Box right(float x, float y, Vec2 size)       { return {{1, 0.5F},    {-x, y},  size}; }
constexpr Box bottomLeft(float x, float y, Vec2 size)  { return {{0, 1},       {x, -y},  size}; }
constexpr Box bottom(float x, float y, Vec2 size)      { return {{0.5F, 1},    {x, -y},  size}; }
constexpr Box bottomRight(float x, float y, Vec2 size) { return {{1, 1},       {-x, -y}, size}; }
// clang-format on

/// All of the parent but for a margin on each side.
constexpr Box inset(float topGap, float rightGap, float bottomGap, float leftGap) {
    return {{0, 0}, {leftGap, topGap}, {-leftGap - rightGap, -topGap - bottomGap}, {1, 1}};
}
constexpr Box fill(float margin = 0) {
    return inset(margin, margin, margin, margin);
}
/// The parent's width less a margin at each end, `y` below its top.
constexpr Box topStrip(float y, float height, float margin = 0) {
    return {{0.5F, 0}, {0, y}, {-2 * margin, height}, {1, 0}};
}
constexpr Box bottomStrip(float y, float height, float margin = 0) {
    return {{0.5F, 1}, {0, -y}, {-2 * margin, height}, {1, 0}};
}

/// Equal cells in reading order: from the right, then downwards. The grid is centred across its parent.
/// A row is a grid with as many columns as cells.
struct Grid {
    int columns = 1;
    Vec2 cell{0};
    Vec2 gap{16};
    float top = 0;

    Box at(int index) const;
    /// From the parent's top to the bottom of the last of `count` cells.
    float height(int count) const;
};

} // namespace chaman::ui
