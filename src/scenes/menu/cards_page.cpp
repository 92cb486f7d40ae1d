// The card collection: how many cards each item has, and what is still locked.
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using namespace art::palette;

constexpr int columns = 6;
constexpr Vec2 tileSize{184, 168};

void addItem(Object& parent, ui::Box box, int card, ItemCardScript::Settings& settings) {
    const ItemCard& item = itemCards()[static_cast<std::size_t>(card)];
    Object& tile = art::card(parent, box, azure);
    Object& picture = ui::addFrame(tile, ui::top(0, 10, {104, 80}), "picture");
    art::image(picture, ui::centre(0, 0, {68, 68}), itemPicture(card));
    art::image(tile, ui::topLeft(12, 12, {36, 36}), art::icon("tick"), turquoise);
    art::label(tile, ui::topStrip(92, 32, 8), itemName(card), art::sized(art::style::heading, 24));
    Object& count = ui::addFrame(tile, ui::bottomStrip(14, 36, 12), "count");
    auto& have = art::label(count, ui::inset(0, 0, 0, 88), "0", art::aligned(art::style::heading, Align::left));
    art::label(count, ui::topLeft(0, 0, {84, 36}), fmt::format("از {}", item.threshold),
               art::aligned(art::colored(art::style::heading, mist), Align::right));
    settings.labels[static_cast<std::size_t>(card)] = have;

    // The rule hides as many lock objects as the item has: a shade over its picture, a badge over its tick, then
    // markers. The badge shows cards still to collect, not a padlock: the set opens nothing, and an item bought in
    // the shop is the player's whatever its cards.
    auto& locks = settings.locks[static_cast<std::size_t>(card)];
    locks.emplace_back(art::plate(picture, ui::fill(), night.withAlpha(0.72F), 16));
    Object& badge = art::plate(tile, ui::topLeft(8, 8, {44, 44}), azure.lighter(0.12F), 22);
    art::image(badge, ui::fill(6), art::icon("cards"), mist);
    locks.emplace_back(badge);
    for (int k = 2; k < item.lockObjects; ++k) {
        locks.emplace_back(ui::addFrame(picture, ui::fill(), "lock"));
    }
}

} // namespace

void addCardsPage(MenuContext& context) {
    Page page = context.addPage("cards", "کارت‌ها");
    context.pages.cards = page.root;
    page.back->then(MenuContext::show(page.root, false)).then(context.click());
    art::label(
        page.content, ui::topStrip(0, 60, 32),
        "هر کالایی که کارت‌هایش کامل شود تیک می‌خورد؛ این فقط نشان مجموعهٔ کامل است و کالا را "
        "باید از فروشگاه بخری.\nکارت‌ها را از کیسه‌ها و جایزهٔ قهرمانی بگیر.",
        art::aligned(art::style::caption, Align::right));

    const ui::Grid grid{.columns = columns, .cell = tileSize, .gap = {16, 16}, .top = 8};
    const Vec2 contentSize{1216, grid.height(cardCount) + 16};
    ui::ScrollList& list = art::scrollList(page.content, ui::inset(64, 32, 16, 32), contentSize);
    auto& settings = context.parts.collection->settings();
    for (int card = 0; card < cardCount; ++card) {
        addItem(list.content(), grid.at(card), card, settings);
    }
}

} // namespace chaman::menu
