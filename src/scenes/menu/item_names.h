#pragma once

#include "platform/graphics/picture.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/item_cards.h"

#include <string>
#include <string_view>

namespace chaman::menu {

/// What item `item` of a category is called on its shop tile, its card and in the bags: "توپ ساحلی". Item 0 is the
/// free default, or the sign that nothing is worn; a club goes by its name in the team lists.
std::string itemName(Category category, int item);
/// The name of the item that card `card` is for.
std::string itemName(int card);
/// The item's own picture, as its shop tile shows it.
Picture itemPicture(int card);
/// What a tile's button says to put an item of the category in use, and what it says once the item is in use: one
/// wears a hair, boots or a club's kit ("بپوش", "پوشیده") but chooses a pitch or a commentator ("انتخاب کن",
/// "انتخاب‌شده").
struct UseWords {
    std::string_view use;
    std::string_view inUse;
};
UseWords useWords(Category category);
/// What field position `position`, 1 to 10, is called: "دروازه‌بان".
std::string_view positionName(int position);
/// What pack panel `panel`, 1 to 4, is called: "بستهٔ برنزی".
std::string_view packName(int panel);

} // namespace chaman::menu
