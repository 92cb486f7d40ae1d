#include "scenes/menu/item_names.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

struct CategoryLook {
    std::string_view name;
    std::string_view icon;
};

constexpr std::array<CategoryLook, cardCategories.size()> categoryLooks{{
    {"توپ", "ball"},
    {"ریش", "beard"},
    {"چمن", "grass"},
    {"مو", "hair"},
    {"سبیل", "moustache"},
    {"تور دروازه", "net"},
    {"کفش", "boot"},
    {"ورزشگاه", "stadium"},
}};

const CategoryLook& lookOf(int card) {
    return categoryLooks[static_cast<std::size_t>(itemCards()[static_cast<std::size_t>(card)].category)];
}

} // namespace

std::string itemName(int card) {
    return fmt::format("{} {}", lookOf(card).name, itemCards()[static_cast<std::size_t>(card)].number);
}

std::string_view itemIcon(int card) {
    return lookOf(card).icon;
}

} // namespace chaman::menu
