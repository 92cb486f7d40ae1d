/*
 * Keeps a colour as four plain floats and works out others by value; nothing is clamped, so a part
 * can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace chaman {

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::hex(0xFFB81C)`
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFFB81C gives 255, 184 and 28, so about 1, 0.72 and 0.11; bits above the low 24 are
        // ignored.
        const auto part = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {part(16), part(8), part(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // Its own alpha is the target's alpha too, so only the colour moves.
    constexpr Color lighter(float t) const { return mixed({1, 1, 1, a}, t); }
    constexpr Color darker(float t) const { return mixed({0, 0, 0, a}, t); }
    constexpr float brightness() const { return 0.299F * r + 0.587F * g + 0.114F * b; }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace chaman
