/*
 * Turns colours and sizes into the pieces of text that SVG pictures are put together from.
 */
#include "art/svg_paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace chaman::art::paint {

std::string hex(Color color) {
    // Clamping keeps a channel within two hex digits. For example, 0.5 gives 127.5, which rounds
    // to 128 and prints as 80.
    const auto part = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", part(color.r), part(color.g), part(color.b));
}

std::string open(int width, int height) {
    return open(width, height, 1);
}

std::string open(int width, int height, int shrink) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)",
                       width / shrink, height / shrink, width, height);
}

} // namespace chaman::art::paint
