#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace chaman {

/// A picture made into pixels: rows from the top, four bytes a pixel, colour already multiplied by alpha
/// so that filtering never darkens an edge.
struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

/// Reads an SVG or a PNG. An SVG is drawn as large as fits in `fit` keeping its proportions, or at its own size
/// where `fit` is zero; a PNG always comes at its own size. Throws std::runtime_error on what it cannot read.
Pixels rasterise(std::string_view bytes, glm::ivec2 fit = glm::ivec2{0});

/// Height over width of an SVG or a PNG.
float proportionsOf(std::string_view bytes);

} // namespace chaman
