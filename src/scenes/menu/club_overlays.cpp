// The clubs that may be chosen: in the competitions that need a club, the user plays with the club item that they
// have bought and wear. Every other club button lies under an overlay that swallows its press, and while no club is
// worn the lists say so, with a way to the shop's clubs.
#include "platform/scene/scene.h"
#include "scenes/menu/menu_context.h"
#include "shared/click.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// The lists whose user clubs are covered, in the order of the selector's four wide overlay groups.
constexpr std::array<TeamListPage, wideOverlayGroups> coveredLists{TeamListPage::Friendly, TeamListPage::Winner,
                                                                   TeamListPage::Jamhazfi, TeamListPage::Afc};
/// The tickets of the competitions that are played with a club alone.
constexpr std::array<Ticket, 3> clubTickets{Ticket::Winner, Ticket::Jamhazfi, Ticket::Afc};

const ui::Grid clubCells{.columns = 8, .cell = {136, 96}, .gap = {8, 8}};

Objects addOverlays(Object& grid, int count) {
    Objects overlays;
    for (int i = 0; i < count; ++i) {
        Object& overlay = ui::addFrame(grid, clubCells.at(i), fmt::format("club {} overlay", i + 1));
        overlay.add<ui::Cover>();
        art::plate(overlay, ui::fill(), night.withAlpha(0.82F), 16);
        art::image(overlay, ui::top(0, 12, {36, 36}), art::icon("lock"), saffron);
        art::label(overlay, ui::bottomStrip(10, 30, 6), "باشگاه تو نیست", art::sized(art::style::caption, 20));
        overlays.emplace_back(overlay);
    }
    return overlays;
}

/// "Buy a club first", over the clubs only: the back button and the list's own tabs stay free.
Object& addNotice(MenuContext& context, Object& list) {
    MenuPages& pages = context.pages;
    Object& notice = ui::addFrame(list, ui::inset(88, 16, 16, 16), "no club");
    notice.add<ui::Cover>();
    Object& card = art::card(notice, ui::centre(0, 0, {720, 300}), lapis);
    art::image(card, ui::top(0, 24, {80, 80}), art::icon("shirt"), saffron);
    art::label(card, ui::topStrip(112, 48, 24), "اول یک باشگاه بخر", art::style::title);
    art::label(card, ui::topStrip(164, 40, 24),
               "با باشگاهی بازی می‌کنی که خریده‌ای و پوشیده‌ای.",
               art::style::body);
    art::button(card, "clubs.shop", ui::bottom(0, 24, {320, 72}),
                {.text = "باشگاه‌های فروشگاه", .icon = "shop", .tone = Tone::main})
        .then([&pages] {
            setShown(pages.shop, true);
            if (pages.openClubs) {
                pages.openClubs();
            }
        })
        .then(context.click());
    return notice;
}

} // namespace

void addClubOverlays(MenuContext& context) {
    MenuParts& parts = context.parts;
    ShopItemInMenu::Settings& sel = parts.selector->settings();
    const auto& lists = parts.shop->settings().teamLists;
    for (std::size_t group = 0; group < coveredLists.size(); ++group) {
        Object& list = *lists[static_cast<std::size_t>(coveredLists[group])];
        Object& clubs = ui::addFrame(list, ui::inset(96, 24, 24, 24), "user clubs");
        context.pages.clubGrids[group] = clubs;
        sel.teamsBlocks[group] = addOverlays(clubs, rowOf(Category::team).size());
        if (coveredLists[group] == TeamListPage::Friendly) {
            // The Asian club friendly's first four clubs are the four biggest domestic ones.
            Object& asian = ui::addFrame(list, ui::inset(312, 24, 24, 24), "asian user clubs");
            context.pages.clubGrids[wideOverlayGroups] = asian;
            sel.teamsBlocks[wideOverlayGroups] = addOverlays(asian, narrowOverlayEntries);
        }
        sel.allBlock.emplace_back(addNotice(context, list));
    }
    for (const Ticket ticket : clubTickets) {
        Object& buyGroup = *parts.shop->settings().tickets[static_cast<std::size_t>(ticket)].buyGroup;
        art::label(buyGroup, ui::topStrip(148, 32, 20),
                   "با باشگاهی که خریده‌ای بازی می‌کنی",
                   art::aligned(art::colored(art::style::caption, saffron), Align::right));
    }
}

} // namespace chaman::menu
