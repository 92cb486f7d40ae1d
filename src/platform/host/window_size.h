#pragma once

#include <algorithm>

namespace chaman {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// The smallest window at which the menus can still be read; the window cannot be made smaller.
constexpr WindowSize smallestWindow{640, 360};

/// The window's first size: the largest 16:9 that leaves a margin round it on a display whose usable part (without
/// its task bars) is `usable`, so that the frame's title and edges stay in sight. It never goes below a size at
/// which the menus can be read, even on a display smaller than that.
constexpr WindowSize fittedWindowSize(WindowSize usable) {
    constexpr int margin = 48;
    // Whole steps of 16 by 9, so that the height comes out whole.
    const int steps = std::min((usable.width - 2 * margin) / 16, (usable.height - 2 * margin) / 9);
    const int fitted = std::max(steps, smallestWindow.width / 16);
    return {fitted * 16, fitted * 9};
}

} // namespace chaman
