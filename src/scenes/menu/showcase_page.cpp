// The showcase: the titles won in each competition, opened by the second level counter.
#include "art/trophies.h"
#include "league/statistics.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using namespace art::palette;

struct Shelf {
    Contest contest;
    std::string_view name;
    art::TrophyShape shape;        ///< The trophy that the champion lifts.
    std::string_view veil = "cup"; ///< The outline that stands for it while it is never won.
};

constexpr std::array<Shelf, 6> shelves{{
    {Contest::league, "لیگ برتر", art::TrophyShape::league},
    {Contest::knockoutCup, "جام حذفی", art::TrophyShape::knockoutCup},
    {Contest::asianClubCup, "جام باشگاه‌های آسیا", art::TrophyShape::asianClubCup},
    {Contest::nationsCup, "جام جهانی", art::TrophyShape::nationsCup},
    {Contest::asianNationsCup, "جام ملت‌های آسیا", art::TrophyShape::asianNationsCup},
    {Contest::bigPrize, "جایزهٔ بزرگ", art::TrophyShape::bigPrize, "gem"},
}};

/// A title won stands as its own trophy, turning; one never won, as a dim outline that says so. Only the trophies
/// won are built into the page's pictures, each of which costs its frame many draws.
class TrophyWon : public Component {
public:
    TrophyWon(std::string key, Ref<Object> trophy, Ref<Object> notWon)
        : key_(std::move(key)), trophy_(std::move(trophy)), notWon_(std::move(notWon)) {}

    void onUpdate() override {
        const bool won = store().getInt(key_) > 0;
        setShown(trophy_, won);
        setShown(notWon_, !won);
    }

private:
    std::string key_;
    Ref<Object> trophy_;
    Ref<Object> notWon_;
};

void addShelf(MenuContext& context, Object& parent, ui::Box box, const Shelf& shelf) {
    Object& stand = art::card(parent, box, lapis.lighter(0.1F));
    constexpr ui::Box pictureBox = ui::top(0, 4, {120, 100});
    Object& stage = ui::addFrame(stand, pictureBox, "trophy");
    stage.add<ui::Stage>({.eye = {0, 1.25F, -9}, .target = {0, 1.2F, 0}, .lens = {.fieldOfView = 20}});
    art::buildTrophy(stage, shelf.shape, {0, 0, 0});
    Object& notWon = ui::addFrame(stand, pictureBox, "not won");
    art::image(notWon, ui::centre(0, 0, {88, 88}), art::icon(shelf.veil), mist.withAlpha(0.3F));
    art::label(notWon, ui::fill(), "هنوز نبردی", art::colored(art::sized(art::style::heading, 22), cream));
    art::label(stand, ui::topStrip(100, 44, 8), shelf.name, art::style::heading);
    const std::string key(statisticsOf(shelf.contest).keys[static_cast<std::size_t>(Tally::titles)]);
    auto& won = art::amount(stand, ui::bottom(0, 12, {140, 52}), "trophy", "0");
    context.parts.numbers->add(key, won);
    context.parts.rules->add<TrophyWon>(key, stage, notWon);
}

} // namespace

void addShowcasePage(MenuContext& context) {
    MenuParts& parts = context.parts;
    Page page = context.addPage("showcase", "ویترین");
    parts.menu->settings().showcasePanel = page.root;
    page.back->then(*parts.menu, &MenuManager::ShowCasePanelClose);

    const ui::Grid grid{.columns = static_cast<int>(shelves.size()), .cell = {187, 208}, .gap = {12, 16}, .top = 16};
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        addShelf(context, page.content, grid.at(static_cast<int>(i)), shelves[i]);
    }

    // Under the shelves; the clubs' pages over the same place, above the page's bar and its back button.
    constexpr float bar = 104;
    addClubGallery(context, ui::addFrame(page.content, ui::inset(240, 24, 16, 24), "clubs"),
                   ui::addFrame(page.root, ui::inset(bar + 240, 24, 16, 24), "club pages"));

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
