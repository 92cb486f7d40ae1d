#pragma once

#include "scenes/menu/menu_context.h"

namespace chaman::menu {

/// The player in what they wear, at the left of the shop, and the close-up of the face that the face tabs bring.
void addShopPreview(MenuContext& context, Object& content);

} // namespace chaman::menu
