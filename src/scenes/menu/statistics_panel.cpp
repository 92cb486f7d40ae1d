// The statistics: one tab a competition, each with its titles, results and goals.
#include "league/statistics.h"
#include "scenes/menu/menu_context.h"

namespace chaman::menu {

namespace {

using namespace art::palette;

constexpr std::array<art::TabLook, competitionCount> tabs{{
    {"friendly", "دوستانه", "friendly"},
    {"league", "لیگ", "league"},
    {"jamhazfi", "جام حذفی", "cup"},
    {"afc", "آسیا", "trophy"},
    {"national", "جام جهانی", "ball"},
    {"asianational", "ملت‌ها", "cup"},
}};

/// Whose counts each tab shows, in the tabs' order.
constexpr std::array<Contest, competitionCount> contests{Contest::friendly,    Contest::league,
                                                         Contest::knockoutCup, Contest::asianClubCup,
                                                         Contest::nationsCup,  Contest::asianNationsCup};

struct Figure {
    std::string_view name;
    std::string_view icon;
    Color colour; ///< Of the count: what is good for the player in warm colours, what is bad in pomegranate.
};

/// In the order of the tallies.
constexpr std::array<Figure, tallyCount> figures{{
    {"قهرمانی", "trophy", saffron},
    {"برد", "star", saffron},
    {"مساوی", "friendly", cream},
    {"باخت", "close", pomegranate.lighter(0.2F)},
    {"گل زده", "ball", turquoise},
    {"گل خورده", "ball", pomegranate.lighter(0.2F)},
}};

} // namespace

void addStatisticsPanel(MenuContext& context) {
    MenuParts& parts = context.parts;
    auto& settings = parts.menu->settings();
    art::Dialog panel = art::dialog(context.dialogLayer, "آمار", {1200, 600});
    settings.statisticsPanel = panel.panel;
    auto& close =
        art::button(panel.body, "back", ui::topRight(-24, -36, {72, 72}), {.icon = "close", .tone = art::Tone::quiet});
    std::vector<std::pair<Ref<Object>, StatisticsPanel*>> shownTabs;

    auto& strip = art::tabStrip(panel.body, ui::topStrip(88, 72, 32), "statistics.tab.", tabs);
    const ui::Grid grid{.columns = 3, .cell = {296, 160}, .gap = {24, 24}, .top = 184};
    for (int i = 0; i < competitionCount; ++i) {
        const auto competition = static_cast<Competition>(i);
        const auto at = static_cast<std::size_t>(i);
        strip.tabs()[at]->then(*parts.menu, &MenuManager::Analyze, competition);
        Object& tab = strip.tabs()[at]->object();
        settings.statisticsTicks[at] =
            art::image(tab, ui::topLeft(-8, -8, {32, 32}), art::icon("tick"), saffron).object();

        Object& page = ui::addFrame(panel.body, ui::fill(), "statistics page");
        settings.statisticsPages[at] = page;
        StatisticsPanel::Settings shown;
        int cellAt = 0;
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (competition == Competition::friendly && f == 0) {
                continue; // a friendly is no title, and its figures close up from the right
            }
            Object& cell = art::well(page, grid.at(cellAt++));
            art::image(cell, ui::topRight(20, 20, {48, 48}), art::icon(figures[f].icon), figures[f].colour);
            art::label(cell, ui::topRight(80, 20, {196, 48}), figures[f].name,
                       art::aligned(art::style::heading, Align::right));
            shown.labels[f] = art::label(cell, ui::bottomStrip(16, 64, 20), "0",
                                         art::colored(art::sized(art::style::title, 56), figures[f].colour));
        }
        // On the rules, so that the counts are read in every frame whichever tab is open.
        shownTabs.emplace_back(page, &parts.rules->add<StatisticsPanel>(contests[at], std::move(shown)));
        page.setShown(i == 0);
        settings.statisticsTicks[at]->setShown(i == 0);
    }
    // Closing copies the titles of the tab in view, and leads straight back: a page looked at is no break.
    close
        .then([tabs = std::move(shownTabs)] {
            for (const auto& [page, panel] : tabs) {
                if (const Object* shown = page.get(); shown && shown->shown()) {
                    panel->exitShop();
                }
            }
        })
        .then(*parts.menu, &MenuManager::GameAnalyzeBack)
        .setShortcut(Key::escape);
}

} // namespace chaman::menu
