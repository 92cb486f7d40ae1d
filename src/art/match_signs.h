#pragma once

#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <vector>

// The signs that appear over the match: the countdown, the goal banner and the result pictures.
namespace chaman::art {

/// Three countdown faces, with three pips, then two, then one.
std::vector<Picture> countdownPictures();

/// A template: the sign whose renderer shows a countdown face. The match turns it half round about y.
Object& makeCountdownSign(Object& parent);

/// A template: the ribbon that crosses the screen after the player's goal.
Object& makeGoalBanner(Object& parent);

/// For the player's win, the computer's and a draw: a gold cup, a grey cloud, two hands of one size.
std::vector<Picture> resultPictures();

} // namespace chaman::art
