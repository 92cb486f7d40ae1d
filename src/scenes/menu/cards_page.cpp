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
    art::image(tile, ui::top(0, 12, {64, 64}), art::icon(itemIcon(card)));
    art::label(tile, ui::topStrip(80, 32, 8), itemName(card), art::sized(art::style::heading, 24));
    art::image(tile, ui::topLeft(10, 10, {36, 36}), art::icon("tick"), turquoise);

    // The veil says what opens the item; the rule hides as many lock objects as the item has.
    auto& locks = settings.locks[static_cast<std::size_t>(card)];
    locks.emplace_back(art::lockVeil(tile, fmt::format("{} کارت لازم است", item.threshold)));

    // Over the veil, so that the count shows either way.
    Object& count = ui::addFrame(tile, ui::bottomStrip(12, 36, 16), "count");
    auto& have = art::label(count, ui::inset(0, 0, 0, 80), "0", art::aligned(art::style::heading, Align::left));
    art::label(count, ui::topLeft(0, 0, {80, 36}), fmt::format("/ {}", item.threshold),
               art::aligned(art::colored(art::style::heading, mist), Align::right));
    settings.labels[static_cast<std::size_t>(card)] = have;
    for (int k = 1; k < item.lockObjects; ++k) {
        locks.emplace_back(ui::addFrame(tile, ui::fill(), "lock"));
    }
}

} // namespace

void addCardsPage(MenuContext& context) {
    Page page = context.addPage("cards", "کارت‌ها");
    context.pages.cards = page.root;
    page.back->then(MenuContext::show(page.root, false)).then(context.click());
    art::label(page.content, ui::topStrip(8, 40, 32), "هر کالا با جمع شدن کارت‌هایش باز می‌شود. کارت‌ها را از کیسه‌ها و بسته‌های جایزه بگیر.",
               art::aligned(art::style::caption, Align::right));

    const ui::Grid grid{.columns = columns, .cell = tileSize, .gap = {16, 16}, .top = 8};
    const Vec2 contentSize{1216, grid.height(cardCount) + 16};
    ui::ScrollList& list = art::scrollList(page.content, ui::inset(56, 32, 16, 32), contentSize);
    auto& settings = context.parts.collection->settings();
    for (int card = 0; card < cardCount; ++card) {
        addItem(list.content(), grid.at(card), card, settings);
    }
}

} // namespace chaman::menu
