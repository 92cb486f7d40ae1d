#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"

#include <array>
#include <span>

namespace chaman::art {

namespace skin {
inline constexpr Color light = Color::hex(0xF6D2B3);
inline constexpr Color tan = Color::hex(0xE0A97E);
inline constexpr Color brown = Color::hex(0xB7774B);
inline constexpr Color dark = Color::hex(0x7A4A2C);
} // namespace skin

/// Hair, beard and moustache styles are indices, so that the cosmetics can add looks to the end of each list.
enum HairStyle { shortCrop, buzz, longHair, curls, bald, fringe, mohawk, hairStyles };
enum BeardStyle { noBeard, fullBeard, goatee, stubble, beardStyles };
enum MoustacheStyle { noMoustache, thickMoustache, thinMoustache, moustacheStyles };

/// Everything that the head shows.
struct FaceLook {
    Color skin = skin::tan;
    Color hairColor = Color::hex(0x2B1B12);
    int hair = shortCrop;
    int beard = noBeard;
    int moustache = noMoustache;
    Color eyes = Color::hex(0x3A2A1E);
};

enum class FaceState {
    normal,
    wince, ///< Struck by the ball.
    happy, ///< Cheering.
};

/// How finely a figure is made: full for one seen close, low for twenty-two seen a few dozen pixels tall, whose
/// parts keep their sizes and colours with fewer sides, and whose face has a quarter of the texels.
enum class Detail { full, low };

/// The head's texture, wrapped round a sphere whose middle faces +z. The same look, state and detail give the same
/// picture.
Picture facePicture(const FaceLook& look, FaceState state, Detail detail = Detail::full);

/// The faces that a player can choose from, in the order in which the start menu offers them.
std::span<const FaceLook> avatarFaces();
/// The computer's faces: one for each of the big prize's nine stages, so that no two of its opponents look alike.
std::span<const FaceLook> opponentFaces();

} // namespace chaman::art
