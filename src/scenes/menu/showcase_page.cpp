// The showcase: the titles won in each competition, opened by the second level counter.
#include "scenes/menu/competition_pages.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using namespace art::palette;

struct Shelf {
    Competition competition;
    std::string_view name;
    std::string_view icon;
};

constexpr std::array<Shelf, 5> shelves{{
    {Competition::league, "لیگ برتر", "trophy"},
    {Competition::knockoutCup, "جام حذفی", "cup"},
    {Competition::asianClubCup, "جام باشگاه‌های آسیا", "trophy"},
    {Competition::nationsCup, "جام جهانی", "trophy"},
    {Competition::asianNationsCup, "جام ملت‌های آسیا", "cup"},
}};

} // namespace

void addShowcasePage(MenuContext& context) {
    MenuParts& parts = context.parts;
    Page page = context.addPage("showcase", "ویترین");
    parts.menu->settings().showcasePanel = page.root;
    page.back->then(*parts.menu, &MenuManager::ShowCasePanelClose);

    const ui::Grid grid{.columns = 5, .cell = {224, 208}, .gap = {16, 16}, .top = 16};
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        const Shelf& shelf = shelves[i];
        Object& stand = art::card(page.content, grid.at(static_cast<int>(i)), lapis.lighter(0.1F));
        art::image(stand, ui::top(0, 12, {88, 88}), art::icon(shelf.icon), saffron);
        art::label(stand, ui::topStrip(100, 44, 12), shelf.name, art::style::heading);
        auto& won = art::amount(stand, ui::bottom(0, 12, {140, 52}), "trophy", "0");
        parts.numbers->add(resultKey(shelf.competition, Outcome::title), won);
    }

    addClubGallery(context, ui::addFrame(page.content, ui::inset(240, 24, 16, 24), "clubs"));

    // Locked, the page is veiled and one card says why and how far the player has come.
    Object& lock = ui::addFrame(page.content, ui::fill(), "showcase lock");
    lock.add<ui::Cover>();
    art::plate(lock, ui::fill(), night.withAlpha(0.82F), 24);
    Object& note = art::card(lock, ui::centre(0, 0, {640, 344}), lapis);
    art::image(note, ui::top(0, 24, {80, 80}), art::icon("lock"), saffron);
    art::label(note, ui::topStrip(112, 52, 24), "ویترین هنوز قفل است", art::style::title);
    art::label(
        note, ui::topStrip(172, 64, 40),
        "ویترین با 5 امتیاز باز می‌شود.\nبعد از هر برد، «امتیاز بگیر» را بزن.",
        art::aligned(art::style::body, Align::centre));
    art::label(note, ui::bottomRight(84, 28, {200, 56}),
               "امتیازهای تو:", art::aligned(art::style::heading, Align::right));
    auto& updates = art::amount(note, ui::bottomRight(300, 28, {160, 56}), "star", "0");
    art::label(note, ui::bottomRight(476, 28, {80, 56}), "از 5", art::aligned(art::style::heading, Align::right));
    parts.showcaseLock->settings() = {.label = updates, .lockPanel = lock};
}

} // namespace chaman::menu
