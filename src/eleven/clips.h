#pragma once

#include "platform/animation/clip_player.h"

#include <string_view>
#include <vector>

namespace chaman {

/// The clips of an outfield player and of a keeper, with their lengths in seconds at speed 1.
/// Only standing and running loop: a state that waits for its clip to end would wait for ever on a looping one.
std::vector<KnownClip> outfieldClips();
std::vector<KnownClip> keeperClips();

namespace clip {
inline constexpr std::string_view rest = "rest";
inline constexpr std::string_view starting = "starting";
inline constexpr std::string_view startingBall = "starting_ball";
inline constexpr std::string_view running = "running";
inline constexpr std::string_view runningBall = "running_ball";
inline constexpr std::string_view pass = "pass";
inline constexpr std::string_view shoot = "shoot";
inline constexpr std::string_view turn = "turn";
inline constexpr std::string_view tackle = "tackle";
inline constexpr std::string_view stepBack = "jump_backwards_bucle";
inline constexpr std::string_view fight = "fight";
inline constexpr std::string_view throwIn = "saque_banda";
inline constexpr std::string_view backwards = "backwards";
inline constexpr std::string_view cornerKick = "saque_esquina";
inline constexpr std::string_view keeperRest = "goalkeeper_rest";
inline constexpr std::string_view keeperTakeLow = "goalkeeper_get_ball_front";
inline constexpr std::string_view keeperCatch = "goalkeeper_catch_ball";
inline constexpr std::string_view keeperThrow = "goalkeeper_throw_out";
inline constexpr std::string_view diveLeftHigh = "goalkeeper_clear_left_up";
inline constexpr std::string_view diveRightHigh = "goalkeeper_clear_right_up";
inline constexpr std::string_view diveLeftLow = "goalkeeper_clear_left_down";
inline constexpr std::string_view diveRightLow = "goalkeeper_clear_right_down";
} // namespace clip

} // namespace chaman
