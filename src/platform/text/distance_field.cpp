#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chaman {

namespace {

constexpr float far = 1e20F;
constexpr int insideFrom = 128;

/// The squared distance to the nearest zero along one row or column, by the lower envelope of parabolas.
void transformLine(std::vector<float>& values, int count, int stride, int offset, std::vector<float>& f,
                   std::vector<int>& v, std::vector<float>& z) {
    for (int q = 0; q < count; ++q) {
        f[q] = values[offset + q * stride];
    }
    int k = 0;
    v[0] = 0;
    z[0] = -far;
    z[1] = far;
    for (int q = 1; q < count; ++q) {
        float s = 0;
        // z[0] lies below any crossing, so this stops at k = 0 at the latest.
        for (;;) {
            const int p = v[k];
            s = ((f[q] + static_cast<float>(q * q)) - (f[p] + static_cast<float>(p * p))) /
                static_cast<float>(2 * (q - p));
            if (s > z[k]) {
                break;
            }
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = far;
    }
    k = 0;
    for (int q = 0; q < count; ++q) {
        while (z[k + 1] < static_cast<float>(q)) {
            ++k;
        }
        const int p = v[k];
        values[offset + q * stride] = static_cast<float>((q - p) * (q - p)) + f[p];
    }
}

/// In place: each value becomes the squared distance to the nearest cell that started at zero.
void transform(std::vector<float>& values, int width, int height) {
    const int longest = std::max(width, height);
    std::vector<float> f(longest);
    std::vector<int> v(longest);
    std::vector<float> z(longest + 1);
    for (int x = 0; x < width; ++x) {
        // A column that is all one value stays so, and the glyph's margins are mostly such columns.
        bool even = true;
        for (int y = 1; y < height && even; ++y) {
            even = values[y * width + x] == values[x];
        }
        if (!even) {
            transformLine(values, height, width, x, f, v, z);
        }
    }
    for (int y = 0; y < height; ++y) {
        transformLine(values, width, 1, y * width, f, v, z);
    }
}

} // namespace

DistanceField makeDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int scale, int spread) {
    const int margin = spread * scale;
    const int fineWidth = (width + 2 * margin + scale - 1) / scale * scale;
    const int fineHeight = (height + 2 * margin + scale - 1) / scale * scale;
    const auto cells = static_cast<std::size_t>(fineWidth) * static_cast<std::size_t>(fineHeight);
    std::vector<float> toInside(cells, far);
    std::vector<float> toOutside(cells, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[y * pitch + x] >= insideFrom) {
                const auto at = static_cast<std::size_t>((y + margin) * fineWidth + x + margin);
                toInside[at] = 0;
                toOutside[at] = far;
            }
        }
    }
    transform(toInside, fineWidth, fineHeight);
    transform(toOutside, fineWidth, fineHeight);

    DistanceField field{fineWidth / scale, fineHeight / scale, {}};
    field.texels.resize(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
    const float perFine = 1.0F / static_cast<float>(scale * scale);
    for (int ty = 0; ty < field.height; ++ty) {
        for (int tx = 0; tx < field.width; ++tx) {
            float sum = 0;
            for (int fy = ty * scale; fy < (ty + 1) * scale; ++fy) {
                for (int fx = tx * scale; fx < (tx + 1) * scale; ++fx) {
                    const auto at = static_cast<std::size_t>(fy * fineWidth + fx);
                    // From cell centres to the edge between them is half a cell less.
                    sum += toInside[at] > 0 ? std::sqrt(toInside[at]) - 0.5F : 0.5F - std::sqrt(toOutside[at]);
                }
            }
            const float outside = sum * perFine / static_cast<float>(scale); // in texels, negative inside
            const float value = std::clamp(0.5F - outside / static_cast<float>(2 * spread), 0.0F, 1.0F);
            field.texels[static_cast<std::size_t>(ty * field.width + tx)] =
                static_cast<std::uint8_t>(std::lround(value * std::numeric_limits<std::uint8_t>::max()));
        }
    }
    return field;
}

} // namespace chaman
