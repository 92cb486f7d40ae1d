// The penalty trainer's page: which list the practice draws its teams from, and the four ways in, each with a
// line on how it is played.
#include "art/tab_strip.h"
#include "penalty/drivers.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/menu_context.h"
#include "teams/item_change.h"

#include <array>

namespace chaman::menu {

namespace {

using namespace art::palette;

struct ListTab {
    art::TabLook look;
    NextMatch match;
};

constexpr std::array tabs{
    ListTab{{"1", "باشگاه‌های ایران", ""}, NextMatch::traning},
    ListTab{{"2", "باشگاه‌های آسیا", ""}, NextMatch::afcTraning},
    ListTab{{"3", "تیم‌های ملی", ""}, NextMatch::nationalTraning},
    ListTab{{"4", "تیم‌های ملی آسیا", ""}, NextMatch::asiaNationalTraning},
};

struct Way {
    const char* name;
    const char* label;
    const char* howTo;
    const char* icon;
    Color colour;
    void (TamarkozInMenu::*enter)();
};

constexpr std::array ways{
    Way{"training.shoot", "تمرین شوت", "از توپ به سمت دروازه بکش تا شوت بزنی.", "shoot", saffron,
        &TamarkozInMenu::TraningStartGameShoot},
    Way{"training.keep", "تمرین دروازه‌بانی",
        "با دکمه‌ها یا کلیدهای چپ و راست جلوی توپ برو؛ شیرجه را خودش می‌زند.",
        "training", turquoise, &TamarkozInMenu::TraningStartGameGoaler},
    Way{"training.match", "مسابقهٔ ضربهٔ آزاد",
        "پنج ضربهٔ آزاد تو و پنج ضربهٔ رایانه، گاهی پشت دیوار؛ هر که بیشتر گل بزند می‌برد.",
        "whistle", turquoise, &TamarkozInMenu::TraningStartPenaltyMatch},
    Way{"training.watch", "تماشا", "رایانه هم شوت می‌زند و هم دروازه را می‌گیرد.",
        "video", turquoise, &TamarkozInMenu::TraningStartWatch},
};

/// The tab that the page opens on is the list that the trainer dresses both sides from: opening the page writes
/// its keys, as pressing it would, but without the click.
class ShownListKeys : public Component {
public:
    ShownListKeys(art::TabStrip& strip, ItemChange& lists) : strip_(strip), lists_(lists) {}

    void onRunningChanged() override {
        const art::TabStrip* strip = strip_.get();
        ItemChange* lists = lists_.get();
        if (!running() || !strip || !lists || strip->chosen() < 0) {
            return;
        }
        const auto chosen = static_cast<std::size_t>(strip->chosen());
        lists->showTrainingList(tabs[chosen].match, static_cast<int>(chosen) + 1);
    }

private:
    Ref<art::TabStrip> strip_;
    Ref<ItemChange> lists_;
};

/// A big card: the picture, the way's name and how it is played.
ui::Button& wayCard(Object& parent, const Way& way, ui::Box box) {
    art::Tile made = art::tile(parent, way.name, box, way.colour);
    constexpr float iconSize = 96;
    art::image(made.face, ui::top(0, 24, {iconSize, iconSize}), art::icon(way.icon));
    art::label(made.face, ui::topStrip(24 + iconSize + 8, 48, 12), way.label, art::sized(art::style::title, 34));
    art::plate(made.face, ui::bottomStrip(12, 88, 12), night.withAlpha(0.35F), 16);
    art::label(made.face, ui::bottomStrip(16, 80, 24), way.howTo, art::colored(art::style::body, cream));
    return made.button;
}

} // namespace

void addTrainingList(MenuContext& context, Object& well) {
    Object& rules = *context.parts.rules;
    auto& lists = rules.add<ItemChange>();
    auto& enter = rules.add<TamarkozInMenu>();
    std::array<art::TabLook, tabs.size()> looks{};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        looks[i] = tabs[i].look;
    }
    // Tall enough for its letters at their full size, above the tabs.
    art::label(well, ui::topStrip(80, 38, 24), "تیم‌های دو طرف از این فهرست می‌آیند:",
               art::aligned(art::colored(art::sized(art::style::caption, 22), mist), Align::right));
    auto& strip = art::tabStrip(well, ui::topStrip(120, 72, 24), "training.list.", looks);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        strip.tabs()[i]
            ->then([&lists, match = tabs[i].match] { lists.Next(match); })
            .then([&lists, list = static_cast<int>(i) + 1] { lists.CpuTraning(list); });
    }
    const int chosen = context.scene.game().store().getInt("CpuTraningObjects", 1);
    strip.choose(chosen >= 1 && chosen <= static_cast<int>(tabs.size()) ? chosen - 1 : 0);
    well.add<ShownListKeys>(strip, lists);

    const ui::Grid big{.columns = static_cast<int>(ways.size()), .cell = {264, 312}, .gap = {16, 16}, .top = 216};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const Way& way = ways[i];
        wayCard(well, way, big.at(static_cast<int>(i))).then([&enter, call = way.enter] { (enter.*call)(); });
    }
}

} // namespace chaman::menu
