#pragma once

#include "platform/graphics/picture.h"
#include "shared/cosmetic_catalogue.h"

// The pictures of the cosmetic items, for the shop's tiles, the card collection and the bags. Each item is plainly its
// own in shape or pattern, and the dearer ones of a category stand on rays and sparkles.
namespace chaman::art {

/// The pictures are square, this many units each way.
inline constexpr float itemPictureSize = 256;

/// Item `item` of a category; 0 is the free default, or a sign that nothing is worn. The clubs' own pictures are
/// their crests, as the team lists show them: here every club is the crest still to be chosen.
Picture itemPicture(Category category, int item);
/// Field position 1 to 10 on a little pitch, its own goal at the bottom.
Picture positionPicture(int position);

/// 0 for the free default, else 1 to 3 by price within the category: 3 for the dearest.
int prestigeOf(Category category, int item);

} // namespace chaman::art
