#pragma once

#include "platform/color.h"

#include <string>

// Small helpers for the pictures that the world's art writes as SVG.
namespace chaman::art::paint {

/// `#RRGGBB`, without the alpha.
std::string hex(Color color);

/// The opening tag of an SVG document of that size.
std::string open(int width, int height);
inline constexpr const char* close = "</svg>";

} // namespace chaman::art::paint
