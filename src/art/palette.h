#pragma once

#include "platform/color.h"

namespace chaman::art::palette {

inline constexpr Color night = Color::hex(0x0B1F3A);
inline constexpr Color lapis = Color::hex(0x14407A);
inline constexpr Color turquoise = Color::hex(0x14B8B0);
inline constexpr Color saffron = Color::hex(0xFFB81C);
inline constexpr Color pomegranate = Color::hex(0xD7263D);
inline constexpr Color turf = Color::hex(0x2FA84F);
inline constexpr Color turfShade = Color::hex(0x279245);
inline constexpr Color cream = Color::hex(0xFFF7E6);

/// Lapis in the light: what lies on a lapis card.
inline constexpr Color azure = Color::hex(0x2767B8);
/// Second-rank text on the blues.
inline constexpr Color mist = Color::hex(0xB4CDEE);

} // namespace chaman::art::palette
