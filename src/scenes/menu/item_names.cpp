#include "scenes/menu/item_names.h"

#include "art/cosmetics_pictures.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

struct CategoryLook {
    std::string_view name;
    Category category; ///< In the shop's catalogue.
};

constexpr std::array<CategoryLook, cardCategories.size()> categoryLooks{{
    {"توپ", Category::ball},
    {"ریش", Category::beard},
    {"چمن", Category::grass},
    {"مو", Category::hare},
    {"سبیل", Category::mustache},
    {"تور دروازه", Category::net},
    {"کفش", Category::shoe},
    {"ورزشگاه", Category::stadium},
}};

const CategoryLook& lookOf(int card) {
    return categoryLooks[static_cast<std::size_t>(itemCards()[static_cast<std::size_t>(card)].category)];
}

} // namespace

std::string itemName(int card) {
    return fmt::format("{} {}", lookOf(card).name, itemCards()[static_cast<std::size_t>(card)].number);
}

Picture itemPicture(int card) {
    return art::itemPicture(lookOf(card).category, itemCards()[static_cast<std::size_t>(card)].number);
}

} // namespace chaman::menu
