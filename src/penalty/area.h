#pragma once

#include <cstdint>

namespace chaman {

/// Where a shot ended. All but Normal and None are the high-score areas.
enum class Area : std::int32_t { Top, Left, Right, Normal, CornerLeft, CornerRight, None };

inline bool isHighScore(Area area) {
    return area != Area::Normal && area != Area::None;
}

/// The side of the computer's shot; Both draws one for each shot.
enum class Direction : std::int32_t { Left, Right, Both };

} // namespace chaman
