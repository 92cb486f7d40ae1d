#pragma once

namespace chaman {

/// One keeper level. The constructor takes its numbers in another order than the fields, as the table is written.
struct LevelGK {
    float _responsive = 0;
    float _moveSpeed = 0;
    float _flyDistance = 0;

    constexpr LevelGK() = default;
    constexpr LevelGK(float responsive, float flyDistance, float moveSpeed)
        : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

} // namespace chaman
