#pragma once

#include "shared/item_cards.h"

#include <string>

namespace chaman::menu {

/// "توپ 3": the item that card `card` is for.
std::string itemName(int card);
/// The picture of an item's category.
std::string_view itemIcon(int card);

} // namespace chaman::menu
