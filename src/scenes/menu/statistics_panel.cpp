// The statistics: one tab a competition, each with its titles, results and goals.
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

struct Figure {
    std::string_view ending; ///< Of its key, after the competition's word.
    std::string_view name;
    std::string_view icon;
};

constexpr std::array<Figure, 6> figures{{
    {"Amount", "قهرمانی", "trophy"},
    {"WinAmount", "برد", "star"},
    {"DarwAmount", "مساوی", "friendly"},
    {"LoseAmount", "باخت", "close"},
    {"GoalZadehAmount", "گل زده", "ball"},
    {"GoalKhordehAmount", "گل خورده", "ball"},
}};

} // namespace

void addStatisticsPanel(MenuContext& context) {
    MenuParts& parts = context.parts;
    auto& settings = parts.menu->settings();
    art::Dialog panel = art::dialog(context.dialogLayer, "آمار", {1200, 600});
    settings.statisticsPanel = panel.panel;
    art::button(panel.body, "back", ui::topRight(-24, -36, {72, 72}), {.icon = "close", .tone = art::Tone::quiet})
        .then(*parts.menu, &MenuManager::GameAnalyzeBack)
        .setShortcut(Key::escape);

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
        const std::string word(competitionNames[at].keyWord);
        int cellAt = 0;
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (competition == Competition::friendly && f == 0) {
                continue; // a friendly is no title, and its figures close up from the right
            }
            Object& cell = art::well(page, grid.at(cellAt++));
            art::image(cell, ui::topRight(20, 20, {48, 48}), art::icon(figures[f].icon));
            art::label(cell, ui::topRight(80, 20, {196, 48}), figures[f].name,
                       art::aligned(art::style::heading, Align::right));
            auto& number = art::label(cell, ui::bottomStrip(16, 64, 20), "0", art::sized(art::style::title, 48));
            parts.numbers->add(word + std::string(figures[f].ending), number);
        }
        page.setShown(i == 0);
        settings.statisticsTicks[at]->setShown(i == 0);
    }
}

} // namespace chaman::menu
