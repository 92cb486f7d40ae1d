#pragma once

#include "platform/color.h"

#include <string>

// Small helpers for the pictures that the world's art writes as SVG.
namespace chaman::art::paint {

/// `#RRGGBB`, without the alpha.
std::string hex(Color color);

/// The opening tag of an SVG document of that size.
std::string open(int width, int height);
/// The same document read at `shrink` times fewer texels each way: drawn in the same units, it is smaller.
std::string open(int width, int height, int shrink);
inline constexpr const char* close = "</svg>";

} // namespace chaman::art::paint
