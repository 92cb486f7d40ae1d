#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chaman::art {

/// What in an SVG the game's rasteriser cannot draw; empty if it can draw all of it.
inline std::vector<std::string> undrawable(std::string_view svg) {
    std::vector<std::string> found;
    for (const std::string_view element :
         {"<text", "<use", "<clipPath", "<mask", "<pattern", "<filter", "<image", "<style", "<foreignObject"}) {
        if (svg.find(element) != std::string_view::npos) {
            found.emplace_back(element);
        }
    }
    if (!svg.starts_with("<svg") || svg.find("</svg>") == std::string_view::npos) {
        found.emplace_back("not a whole <svg>");
    }
    return found;
}

} // namespace chaman::art
