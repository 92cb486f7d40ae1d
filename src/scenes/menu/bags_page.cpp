// The bag chain: for each of the five packs, the bag that comes next, the bag on offer, or the bag just opened.
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

constexpr int cardsInABag = 5;

Grant bagCards(int bag) {
    return {.name = "bag cards", .card = bag - 1, .cards = cardsInABag};
}

/// What bag n holds, a row each: its cards, whose name may take two lines, its coins and its gems.
void addContents(Object& parent, ui::Box box, int bag) {
    Object& list = art::well(parent, box);
    const Grant& money = bagMoneyGrant(bagPrice(bag));
    art::image(list, ui::topRight(8, 14, {44, 44}), itemPicture(bag - 1));
    art::label(list, ui::topRight(60, 4, {128, 64}), fmt::format("{} کارت {}", cardsInABag, itemName(bag - 1)),
               art::aligned(art::sized(art::style::body, 20), Align::right));
    art::amount(list, ui::topRight(8, 76, {180, 40}), "coin", std::to_string(money.coins));
    art::amount(list, ui::topRight(8, 124, {180, 40}), "gem", std::to_string(money.gems));
}

void addBag(MenuContext& context, Object& column, int bag) {
    MenuParts& parts = context.parts;
    const auto at = static_cast<std::size_t>(bag - 1);
    const std::string number = std::to_string(bag);
    // Where the bag stands in its series, which opens its bags one after another.
    const std::string title = fmt::format("کیسهٔ {} از {}", placeInPack(bag), bagsPerPack);

    // The chain's button: choosing the next bag puts it on offer.
    art::Tile chosen = art::tile(column, "bag.offer." + number, ui::inset(64, 12, 12, 12), azure);
    art::image(chosen.face, ui::top(0, 24, {120, 120}), art::icon("bag"));
    art::label(chosen.face, ui::topStrip(152, 48, 8), title, art::style::heading);
    art::priceTag(chosen.face, ui::top(0, 208, {120, 48}), "gem", std::to_string(bagPrice(bag)));
    addContents(chosen.face, ui::bottomStrip(16, 172, 4), bag);
    chosen.button.then(*parts.bagChain, &BaginGame::Bag, bag);
    chosen.button.object().setShown(placeInPack(bag) == 1);
    parts.bagChain->settings().buttons[at] = chosen.button.object();

    // On offer: it can be bought whenever the gems allow, and waits here until then.
    Object& offer = ui::addFrame(column, ui::inset(64, 12, 12, 12), "offer");
    art::label(offer, ui::topStrip(8, 40), title, art::style::heading);
    art::image(offer, ui::top(0, 56, {112, 112}), art::icon("bag"), saffron);
    addContents(offer, ui::topStrip(184, 172, 4), bag);
    Object& buy = ui::addFrame(offer, ui::bottomStrip(12, 80, 4), "buy");
    art::button(buy, "bag.buy." + number, ui::fill(),
                {.text = fmt::format("خرید {}", bagPrice(bag)), .icon = "gem", .tone = Tone::main})
        .then(*parts.shop, &ShopControlScript::Bag, bag)
        .then(context.sync())
        .then(context.till());
    Object& short_ = ui::addFrame(offer, ui::bottomStrip(12, 80, 4), "no gems");
    art::button(short_, "bag.nogems." + number, ui::fill(),
                {.text = fmt::format("{} الماس لازم", bagPrice(bag)), .icon = "lock", .tone = Tone::quiet})
        .then(context.tellGemsShort(bagPrice(bag)))
        .then(*parts.notToken, &NotToken::CoinWarningRun);
    offer.hide();

    // Opened: one press takes everything and lets the pack offer its next bag.
    Object& opened = ui::addFrame(column, ui::inset(64, 12, 12, 12), "opened");
    art::label(opened, ui::topStrip(8, 40), "کیسه باز شد!", art::colored(art::style::heading, saffron));
    art::image(opened, ui::top(0, 56, {112, 112}), art::icon("gift"), saffron);
    addContents(opened, ui::topStrip(184, 172, 4), bag);
    art::button(opened, "bag.collect." + number, ui::bottomStrip(12, 80, 4),
                {.text = "بردار", .icon = "gift", .tone = Tone::main})
        .then(context.pay(bagCards(bag)))
        .then(context.pay(bagMoneyGrant(bagPrice(bag))))
        .then(context.reward())
        .then(*parts.shop, &ShopControlScript::BagClose, bag);
    opened.hide();

    parts.shop->settings().bags[at] = {.offer = offer, .opened = opened, .buyObject = buy};
    parts.notToken->settings().bagOverlays[at] = short_;
}

} // namespace

void addBagsPage(MenuContext& context) {
    MenuParts& parts = context.parts;
    Page page = context.addPage("bags", "کیسه‌ها");
    context.pages.bags = page.root;
    parts.bagChain->settings().panel = page.root;
    page.back->then(*parts.bagChain, &BaginGame::CloseAllBagPackPanel).then(context.click());

    const ui::Grid packs{.columns = bagPacks, .cell = {232, 584}, .gap = {16, 0}, .top = 16};
    for (int pack = 1; pack <= bagPacks; ++pack) {
        Object& column = art::card(page.content, packs.at(pack - 1));
        art::label(column, ui::topStrip(12, 44, 12), fmt::format("سری {}", pack), art::style::heading);
        for (int j = 1; j <= bagsPerPack; ++j) {
            addBag(context, column, (pack - 1) * bagsPerPack + j);
        }
    }
}

} // namespace chaman::menu
