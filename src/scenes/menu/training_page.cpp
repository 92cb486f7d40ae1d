// The penalty trainer's page: which list the practice draws its teams from, and the three ways in.
#include "penalty/drivers.h"
#include "scenes/menu/menu_context.h"
#include "teams/item_change.h"

#include <array>

namespace chaman::menu {

namespace {

struct ListTab {
    const char* name;
    const char* label;
    NextMatch match;
};

constexpr std::array tabs{
    ListTab{"training.list.1", "باشگاه‌های ایران", NextMatch::traning},
    ListTab{"training.list.2", "باشگاه‌های آسیا", NextMatch::afcTraning},
    ListTab{"training.list.3", "تیم‌های ملی", NextMatch::nationalTraning},
    ListTab{"training.list.4", "تیم‌های ملی آسیا", NextMatch::asiaNationalTraning},
};

struct Way {
    const char* name;
    const char* label;
    const char* icon;
    void (TamarkozInMenu::*enter)();
};

constexpr std::array ways{
    Way{"training.shoot", "تمرین شوت", "shoot", &TamarkozInMenu::TraningStartGameShoot},
    Way{"training.keep", "تمرین دروازه‌بانی", "training", &TamarkozInMenu::TraningStartGameGoaler},
    Way{"training.match", "مسابقه پنالتی", "whistle", &TamarkozInMenu::TraningStartPenaltyMatch},
};

} // namespace

void addTrainingList(MenuContext& context, Object& well) {
    Object& rules = *context.parts.rules;
    auto& lists = rules.add<ItemChange>();
    auto& enter = rules.add<TamarkozInMenu>();
    const ui::Grid row{.columns = 4, .cell = {200, 72}, .gap = {16, 16}, .top = 96};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const ListTab& tab = tabs[i];
        art::button(well, tab.name, row.at(static_cast<int>(i)), {.text = tab.label, .tone = art::Tone::quiet})
            .then([&lists, match = tab.match] { lists.Next(match); })
            .then([&lists, list = static_cast<int>(i) + 1] { lists.CpuTraning(list); });
    }
    const ui::Grid big{.columns = 3, .cell = {256, 200}, .gap = {24, 24}, .top = 200};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const Way& way = ways[i];
        art::button(well, way.name, big.at(static_cast<int>(i)),
                    {.text = way.label, .icon = way.icon, .tone = i == 0 ? art::Tone::main : art::Tone::normal})
            .then([&enter, call = way.enter] { (enter.*call)(); });
    }
}

} // namespace chaman::menu
