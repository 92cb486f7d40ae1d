#include "scenes/trophy/trophy_scene.h"

#include "art/theme.h"
#include "league/trophy_scene.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman {

namespace {

using namespace art::palette;

struct TrophyLook {
    std::string_view name;
    std::string_view icon;
    Color color;
    float size;
};

/// In the order of "cupshow": league, knockout cup, Asian club cup, nations cup, Asian nations cup.
constexpr std::array<TrophyLook, CupShow::trophies> looks{{
    {"قهرمان لیگ برتر", "trophy", saffron, 320},
    {"قهرمان جام حذفی", "cup", cream, 280},
    {"قهرمان جام باشگاه‌های آسیا", "trophy", turquoise.lighter(0.3F), 300},
    {"قهرمان جام جهانی", "trophy", saffron.lighter(0.2F), 340},
    {"قهرمان جام ملت‌های آسیا", "cup", saffron.darker(0.1F), 300},
}};

} // namespace

void buildTrophy(Scene& scene) {
    Object& root = ui::addFrame(scene.screen(), ui::fill(), "trophy");
    art::backdrop(root);
    CupShow::Settings settings;
    for (const TrophyLook& look : looks) {
        Object& trophy = ui::addFrame(root, ui::fill(), "trophy");
        art::plate(trophy, ui::centre(0, -40, {look.size + 80, look.size + 80}), lapis.withAlpha(0.6F),
                   (look.size + 80) / 2);
        art::image(trophy, ui::centre(0, -40, {look.size, look.size}), art::icon(look.icon), look.color);
        art::label(trophy, ui::topStrip(40, 64, 48), look.name, art::sized(art::style::title, 48));
        trophy.hide();
        settings.trophies.push_back(trophy);
    }
    auto& show = root.add<CupShow>(std::move(settings));
    art::button(root, "trophy.done", ui::bottom(0, 40, {320, 88}),
                {.text = "بازگشت به منو", .icon = "home", .tone = art::Tone::main})
        .then(show, &CupShow::CupShowRestart)
        .setShortcut(Key::enter)
        .prefer();
}

} // namespace chaman
