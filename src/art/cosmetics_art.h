#pragma once

#include "art/cosmetics_sketch.h"

#include <string>

// What the item pictures and the item looks share: one design a category, drawn as a tile and as a texture.
namespace chaman::art::cosmetic_art {

inline constexpr float tile = 256;

std::string ballTile(int item, int prestige);
/// Wrapped round the ball: 512 x 256, the equator across the middle.
std::string ballTexture(int item);
std::string netTile(int item, int prestige);
/// One panel of netting, 256 square, clear between the cords. `second` is the goal's back and roof panels' look.
std::string netTexture(int item, bool second);
std::string bootTile(int item, int prestige);
/// The boot's surface, 128 square.
std::string bootTexture(int item);
std::string grassTile(int item, int prestige);
/// The turf's mowing, 256 square, repeated along the pitch.
std::string grassTexture(int item);

std::string hairTile(int item, int prestige);
std::string beardTile(int item, int prestige);
std::string moustacheTile(int item, int prestige);
std::string headTile(int item, int prestige);

std::string stadiumTile(int item, int prestige);
std::string weatherTile(int item, int prestige);
std::string reporterTile(int item, int prestige);
std::string clubTile(int item, int prestige);
std::string positionTile(int position);
/// The colour of field position `position`, 1 to 10, on its tile and on the player's chest and boots.
Color positionColour(int position);
/// The position's patch, `size` square from `topLeft`: its colour and the shirt number of its place, or without
/// `plate` the number alone. A patch seen small takes bigger and bolder digits, by `digitScale`.
void positionPatch(Sketch& sketch, Vec2 topLeft, float size, int position, float digitScale = 1, bool plate = true);
/// The shirt number of a field position, 1 to 10: the keeper's 1 up to the striker's 9.
int positionShirtNumber(int position);

/// A head seen from the front, with eyes and a smile: what the face items are drawn on.
void drawFace(Sketch& sketch, Vec2 centre, float radius, Color skin);

namespace colors {
inline constexpr Color ink = Color::hex(0x14213D);
inline constexpr Color gold = Color::hex(0xFFC83D);
inline constexpr Color championSkin = Color::hex(0xD99A66);
inline constexpr Color goldShade = Color::hex(0xC98B10);
inline constexpr Color red = Color::hex(0xD7263D);
inline constexpr Color blue = Color::hex(0x1E5BB8);
inline constexpr Color turquoise = Color::hex(0x14B8B0);
inline constexpr Color saffron = Color::hex(0xFFB81C);
inline constexpr Color green = Color::hex(0x2FA84F);
inline constexpr Color purple = Color::hex(0x7B3FB8);
inline constexpr Color pink = Color::hex(0xF25C9A);
inline constexpr Color orange = Color::hex(0xF27A1A);
inline constexpr Color cream = Color::hex(0xFFF7E6);
inline constexpr Color silver = Color::hex(0xC9D3DE);
inline constexpr Color skin = Color::hex(0xE0A97E);
} // namespace colors

} // namespace chaman::art::cosmetic_art
