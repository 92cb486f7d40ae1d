// The names of the cosmetic items: what each one looks like, in a word or two after the kind of thing it is.
#include "scenes/menu/item_names.h"

#include "art/cosmetics_pictures.h"
#include "shared/teams.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace chaman::menu {

namespace {

using Names = std::span<const std::string_view>;

// Each list starts with item 0 and follows the pictures.
// clang-format off
constexpr std::array<std::string_view, 11> nets{
    "تور ساده", "تور لوزی", "تور قرمز", "تور کندویی", "تور راه‌راه", "تور شطرنجی",
    "تور نواری", "تور حلقه‌ای", "تور زیگزاگ", "تور عنکبوتی", "تور طلایی"};
constexpr std::array<std::string_view, 11> boots{
    "کفش ساده", "کفش سه‌خط", "کفش زیگزاگ", "کفش راه‌راه", "کفش آتشین", "کفش خال‌خالی",
    "کفش دورنگ", "کفش صاعقه", "کفش ارتشی", "کفش ستاره", "کفش رنگین‌کمان"};
constexpr std::array<std::string_view, 11> hair{
    "موی خودت", "موی کتابی", "موی سیخ‌سیخی", "موی تاج‌خروسی", "موی فرفری", "موی حنایی",
    "موی بلند", "موی رشته‌ای", "موی گوجه‌ای", "موی شعله‌ای", "موی فر طلایی"};
constexpr std::array<std::string_view, 6> grass{
    "چمن ساده", "چمن شطرنجی", "چمن مورب", "چمن دایره‌ای", "چمن لوزی", "چمن موجی"};
constexpr std::array<std::string_view, 6> beards{
    "ریش خودت", "ریش پرپشت", "ریش بزی", "ریش خطی", "ریش بلند", "ریش بافته"};
constexpr std::array<std::string_view, 6> moustaches{
    "سبیل خودت", "سبیل مشکی", "سبیل کوتاه", "سبیل چخماقی", "سبیل پرپشت", "سبیل نعل‌اسبی"};
constexpr std::array<std::string_view, 6> stadiums{
    "ورزشگاه ساده", "ورزشگاه کمانی", "ورزشگاه آجری", "ورزشگاه گنبدی", "ورزشگاه برج‌دار", "ورزشگاه بادبانی"};
constexpr std::array<std::string_view, 11> balls{
    "توپ ساده", "توپ راه‌راه", "توپ فیروزه‌ای", "توپ ستاره", "توپ ساحلی", "توپ خال‌خالی",
    "توپ زیگزاگ", "توپ آتشین", "توپ کهکشانی", "توپ طلایی", "توپ هدف"};
constexpr std::array<std::string_view, 4> weathers{"شب صاف", "شب بارانی", "شب برفی", "شب طوفانی"};
constexpr std::array<std::string_view, 5> reporters{
    "بی‌گزارشگر", "گزارشگر جوان", "گزارشگر عینکی", "گزارشگر پیشکسوت", "خانم گزارشگر"};
constexpr std::array<std::string_view, 4> heads{"چهرهٔ ساده", "چهرهٔ کک‌مکی", "چهرهٔ هدبند", "چهرهٔ قهرمان"};
// clang-format on
/// The clubs' own names come from the team lists.
constexpr std::array<std::string_view, 1> noClub{"بی‌باشگاه"};

// In the catalogue's order of categories.
constexpr std::array<Names, categoryCount> names{nets,     boots, hair,     grass,     beards, moustaches,
                                                 stadiums, balls, weathers, reporters, heads,  noClub};

// Counts are compared while compiling. Item 0 is free and has no price, so a list needs one name
// more than its row has prices: the eleven nets go with ten prices. Clubs are passed over, since
// only their item 0 is named here. The order of the names is not checked, so a swapped pair would
// still build.
consteval bool everyItemNamed() {
    for (const CategoryRow& row : catalogue) {
        const std::size_t count = names[static_cast<std::size_t>(row.category)].size();
        if (row.category != Category::team && count != row.prices.size() + 1) {
            return false;
        }
    }
    return true;
}
static_assert(everyItemNamed(), "one name an item, item 0 first");

// Indexed by a card's own category value, whose order differs from the catalogue's. A missing
// entry at the end would still compile and quietly become the category of value 0, so a new card
// category needs its line here, in its place.
constexpr std::array<Category, cardCategories.size()> cardKinds{
    Category::ball,     Category::beard, Category::grass, Category::hare,
    Category::mustache, Category::net,   Category::shoe,  Category::stadium,
};

// The result refers into what itemCards() hands out, so that must outlive the call.
const ItemCard& cardOf(int card) {
    return itemCards().at(static_cast<std::size_t>(card));
}

// The lookup is unchecked and relies on the card's category being one of those listed above.
Category kindOf(const ItemCard& card) {
    return cardKinds[static_cast<std::size_t>(card.category)];
}

} // namespace

std::string itemName(Category category, int item) {
    if (category == Category::team && item > 0) {
        const Team* club = DomesticClubNames.at(item);
        return club ? std::string(club->label) : std::string();
    }
    const Names list = names[static_cast<std::size_t>(category)];
    // Indexing a span is unchecked, so this test guards the read below: of six grass names, item 5
    // passes and item 6 throws.
    if (item < 0 || static_cast<std::size_t>(item) >= list.size()) {
        throw std::out_of_range(fmt::format("no item {} of {}", item, rowOf(category).key));
    }
    return std::string(list[static_cast<std::size_t>(item)]);
}

// Cards go through the same tables as the tiles, so both read alike. No card kind is a club, so
// the team list is never asked here.
std::string itemName(int card) {
    return itemName(kindOf(cardOf(card)), cardOf(card).number);
}

Picture itemPicture(int card) {
    return art::itemPicture(kindOf(cardOf(card)), cardOf(card).number);
}

// A category added later falls to the default and is "chosen" unless it gets a case among the worn
// ones.
UseWords useWords(Category category) {
    switch (category) {
    case Category::hare:
    case Category::beard:
    case Category::mustache:
    case Category::head:
    case Category::shoe:
    case Category::team:
        return {"بپوش", "پوشیده"};
    default:
        return {"انتخاب کن", "انتخاب‌شده"};
    }
}

// Positions count from 1 and the array from 0: position 1 reads entry 0, the goalkeeper. The array
// is static, so the returned view stays valid after the call.
std::string_view positionName(int position) {
    static constexpr std::array<std::string_view, positionCount> positions{
        "دروازه‌بان", "مدافع راست", "مدافع میانی", "مدافع چپ", "هافبک دفاعی", "هافبک راست",
        "هافبک میانی",           "هافبک چپ",   "هافبک هجومی", "مهاجم"};
    if (position < 1 || position > positionCount) {
        throw std::out_of_range(fmt::format("no position {}", position));
    }
    return positions[static_cast<std::size_t>(position - 1)];
}

std::string_view packName(int panel) {
    static constexpr std::array<std::string_view, 4> packs{"بستهٔ برنزی", "بستهٔ نقره‌ای", "بستهٔ طلایی",
                                                           "بستهٔ الماسی"};
    // The size is cast to int to keep the comparison signed. Panels 0 and 5 both throw.
    if (panel < 1 || panel > static_cast<int>(packs.size())) {
        throw std::out_of_range(fmt::format("no pack {}", panel));
    }
    return packs[static_cast<std::size_t>(panel - 1)];
}

} // namespace chaman::menu
