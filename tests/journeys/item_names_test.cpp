#include "art/cosmetics_pictures.h"
#include "scenes/menu/item_names.h"

#include <gmock/gmock.h>

#include <map>

namespace chaman {
namespace {

bool hasDigit(std::string_view name) {
    if (name.find_first_of("0123456789") != std::string_view::npos) {
        return true;
    }
    for (std::string_view digit : {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"}) {
        if (name.find(digit) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A name says what the thing looks like: a number in it, or a name that another item has, leaves the player guessing.
TEST(ItemNames, EveryItemHasANameOfItsOwnWithoutANumber) {
    std::map<std::string, std::string> seen;
    for (const CategoryRow& row : catalogue) {
        for (int item = 0; item <= row.size(); ++item) {
            const std::string name = menu::itemName(row.category, item);
            const std::string where = row.ownershipKey(item);
            EXPECT_FALSE(name.empty()) << where;
            EXPECT_FALSE(hasDigit(name)) << where << ": " << name;
            const auto [other, fresh] = seen.emplace(name, where);
            EXPECT_TRUE(fresh) << where << " and " << other->second << " are both " << name;
        }
    }
    EXPECT_THROW(menu::itemName(Category::ball, rowOf(Category::ball).size() + 1), std::out_of_range);
}

// The card collection and the bags show an item with the shop's own name and picture.
TEST(ItemNames, ACardShowsTheShopsNameAndPictureOfItsItem) {
    for (const ItemCard& card : itemCards()) {
        const auto row = std::find_if(catalogue.begin(), catalogue.end(), [&card](const CategoryRow& r) {
            return r.key == categoryRow(card.category).word;
        });
        ASSERT_NE(row, catalogue.end()) << card.name;
        const int index = cardIndex(card.category, card.number);
        EXPECT_EQ(menu::itemName(index), menu::itemName(row->category, card.number)) << card.name;
        EXPECT_EQ(menu::itemPicture(index).read(), art::itemPicture(row->category, card.number).read()) << card.name;
    }
}

} // namespace
} // namespace chaman
