#pragma once

#include <cstdint>
#include <vector>

namespace chaman {

/// A signed distance field made from a coverage bitmap drawn `scale` times finer than the field.
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> texels; ///< 0.5 (128) on the edge, rising inside; rows from the top.
};

/// `coverage` is `width` x `height` bytes, `pitch` apart, 128 and over counting as inside. The field has a margin of
/// `spread` texels all round, over which the value falls from the edge's 0.5 to 0.
DistanceField makeDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int scale, int spread);

} // namespace chaman
