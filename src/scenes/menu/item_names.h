#pragma once

#include "platform/graphics/picture.h"
#include "shared/item_cards.h"

#include <string>

namespace chaman::menu {

/// "توپ 3": the item that card `card` is for.
std::string itemName(int card);
/// The item's own picture, as its shop tile shows it.
Picture itemPicture(int card);

} // namespace chaman::menu
