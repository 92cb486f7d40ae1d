// Settings: the sound switch, the music, the links to update, rate and find the maker's other games, and the player's
// name, which can be changed here after the first run.
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/menu_context.h"
#include "shared/keys.h"
#include "shared/slide.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

constexpr std::array<std::string_view, MenuManager::soundOptions> musicNames{"آهنگ یک", "آهنگ دو",
                                                                             "بی‌موسیقی"};

void addSound(MenuContext& context, Object& body) {
    MenuParts& parts = context.parts;
    art::label(body, ui::topRight(40, 96, {240, 72}), "صدا", art::aligned(art::style::heading, Align::right));
    constexpr ui::Box switchBox = ui::topRight(300, 96, {168, 72});
    // Shown while the sound is on: pressing it mutes. The other the reverse.
    auto& on = art::button(body, "settings.mute", switchBox, {.text = "روشن", .icon = "sound_on", .tone = Tone::normal})
                   .then(*parts.sound, &Sound::soundon)
                   .then(context.click());
    auto& off =
        art::button(body, "settings.unmute", switchBox, {.text = "خاموش", .icon = "sound_off", .tone = Tone::quiet})
            .then(*parts.sound, &Sound::soundoff)
            .then(context.click());
    off.object().hide();
    parts.sound->settings() = {.onIcon = on.object(), .offIcon = off.object()};
}

void addMusic(MenuContext& context, Object& body) {
    MenuParts& parts = context.parts;
    art::label(body, ui::topRight(40, 184, {240, 72}), "موسیقی", art::aligned(art::style::heading, Align::right));
    const ui::Grid row{.columns = 3, .cell = {168, 72}, .gap = {16, 0}};
    Object& options = ui::addFrame(body, ui::topRight(300, 184, {536, 72}), "music");
    for (int i = 0; i < MenuManager::soundOptions; ++i) {
        auto& option = art::button(options, fmt::format("settings.music.{}", i + 1), row.at(i),
                                   {.text = musicNames[static_cast<std::size_t>(i)], .tone = Tone::quiet})
                           .then(*parts.menu, &MenuManager::Sound, i + 1);
        Object& tick =
            art::image(option.object(), ui::topLeft(-10, -10, {36, 36}), art::icon("tick"), saffron).object();
        tick.setShown(i == 0);
        parts.menu->settings().soundTicks[static_cast<std::size_t>(i)] = tick;
    }
}

void addLinks(MenuContext& context, Object& body) {
    MenuParts& parts = context.parts;
    const ui::Grid grid{.columns = 2, .cell = {360, 80}, .gap = {24, 20}, .top = 288};
    art::button(body, "settings.update", grid.at(0),
                {.text = "به‌روزرسانی", .icon = "update", .tone = Tone::normal})
        .then(*parts.menu, &MenuManager::UpdateCheck);
    art::button(body, "settings.rate", grid.at(1), {.text = "امتیاز بده", .icon = "rate", .tone = Tone::normal})
        .then(*parts.menu, &MenuManager::PrimaryStoreComment)
        .then(context.click());
    art::button(body, "settings.rate.second", grid.at(2), {.text = "نظر بده", .icon = "star", .tone = Tone::normal})
        .then(*parts.menu, &MenuManager::SecondaryStoreComment)
        .then(context.click());
    art::button(body, "settings.moregames", grid.at(3),
                {.text = "بازی‌های دیگر ما", .icon = "ball", .tone = Tone::normal})
        .then(*parts.menu, &MenuManager::moregame);
}

/// The settings opened again, under a dialog that stood in their place and was answered no.
Action reopenSettings(MenuContext& context) {
    return [&menu = *context.parts.menu] {
        if (ui::SlidePanel* settings = menu.settings().settingsPanel.get()) {
            settings->open();
        }
    };
}

/// Starting the game again from nothing, which asks first: everything stored goes, and the menu opens afresh.
void addReset(MenuContext& context, Object& body) {
    MenuParts& parts = context.parts;
    art::Confirmation asked = art::confirmation(
        context.dialogLayer, "شروع دوباره",
        "همهٔ سکه‌ها، خریدها و پیشرفتت پاک می‌شود. مطمئنی؟");
    asked.yes.then(*parts.coinShop, &ShopMoneyControlScript::resetSettingsStore)
        .then(*parts.coinShop, &ShopMoneyControlScript::exitShop)
        .then([&coinScript = *parts.coinScript] { coinScript.Pay(grants::EnterMenu); });
    // No goes back to the settings that the question stood in place of.
    asked.no.then(reopenSettings(context));
    art::button(body, "settings.reset", ui::bottomLeft(68, 28, {360, 72}),
                {.text = "شروع دوباره", .icon = "restart", .tone = Tone::giveUp})
        // In place of the settings, so that one dialog stands at a time.
        .then([panel = Ref<ui::SlidePanel>(asked.dialog.panel), &menu = *parts.menu] {
            if (ui::SlidePanel* settings = menu.settings().settingsPanel.get()) {
                settings->close();
            }
            openPanel(panel);
        })
        .then(context.click());
}

/// The name typed on the first run, changed: a field that opens holding the name, and a button that keeps the new
/// one as the first run's does, with the same check and count of letters.
void addRename(MenuContext& context, Object& body) {
    MenuParts& parts = context.parts;
    art::Dialog asked = art::dialog(context.dialogLayer, "تغییر نام", {720, 400});
    ui::InputField& field = art::inputField(asked.body, ui::topStrip(120, 72, 80), "نام بازیکن");
    NameTransfer& rename = parts.rules->add<NameTransfer>(NameTransfer::Settings{.field = field});
    auto& ok = art::button(asked.body, "rename.ok", ui::bottomRight(40, 32, {280, 80}),
                           {.text = "تأیید", .icon = "tick", .tone = Tone::main})
                   .then(rename, &NameTransfer::Create)
                   .then([&panel = asked.panel] { panel.close(); })
                   .prefer();
    art::button(asked.body, "rename.cancel", ui::bottomLeft(40, 32, {240, 80}),
                {.text = "بی‌خیال", .icon = "close", .tone = Tone::quiet})
        .then([&panel = asked.panel] { panel.close(); })
        .then(reopenSettings(context))
        .then(context.click())
        .setShortcut(Key::escape);
    checkName(*parts.rules, field, ok, letterCount(asked.body, ui::topStrip(196, 36, 80)));
    // The old name opens chosen whole, as a field to change does: a new one typed takes its place.
    Object& chosen = art::plate(field.object(), ui::inset(10, 14, 10, 14), art::palette::saffron.withAlpha(0.3F), 10);
    chosen.get<ui::Frame>().pressable = false;
    chosen.hide();
    art::button(body, "settings.rename", ui::bottomRight(68, 28, {360, 72}),
                {.text = "تغییر نام", .icon = "user", .tone = Tone::normal})
        // In place of the settings, so that one dialog stands at a time.
        .then([&panel = asked.panel, &field, &chosen, &store = context.scene.game().store(), &menu = *parts.menu] {
            if (ui::SlidePanel* settings = menu.settings().settingsPanel.get()) {
                settings->close();
            }
            field.setText(store.getString(key::playerName));
            field.selectAll(chosen);
            panel.open();
        })
        .then(context.click());
}

} // namespace

void addSettingsPanel(MenuContext& context) {
    art::Dialog panel = art::dialog(context.dialogLayer, "تنظیمات", {880, 600});
    context.parts.menu->settings().settingsPanel = panel.panel;
    art::button(panel.body, "back", ui::topRight(-24, -36, {72, 72}), {.icon = "close", .tone = Tone::quiet})
        .then(*context.parts.menu, &MenuManager::SettingsBack)
        .setShortcut(Key::escape);
    addSound(context, panel.body);
    addMusic(context, panel.body);
    addLinks(context, panel.body);
    addReset(context, panel.body);
    addRename(context, panel.body);
}

void addExitPanel(MenuContext& context) {
    MenuParts& parts = context.parts;
    art::Confirmation asked =
        art::confirmation(context.dialogLayer, "خروج", "از بازی بیرون می‌روی؟");
    asked.yes.then(*parts.menu, &MenuManager::Exit);
    asked.no.then(*parts.menu, &MenuManager::ExitAnimBack);
    parts.menu->settings().exitPanel = asked.dialog.panel;
}

void addFollowPanels(MenuContext& context) {
    MenuParts& parts = context.parts;
    struct Follow {
        std::string_view title;
        const Grant& reward;
        void (MenuManager::*close)();
        Ref<ui::SlidePanel> MenuManager::Settings::*panel;
    };
    for (const Follow& follow :
         {Follow{"ممنون که دنبال کردی!", grants::InstagramReward, &MenuManager::InstagramRewardPanelClose,
                 &MenuManager::Settings::instagramPanel},
          Follow{"ممنون که کانال ما را دیدی!", grants::YoutubeReward, &MenuManager::YoutubeRewardPanelClose,
                 &MenuManager::Settings::youtubePanel}}) {
        art::Dialog panel = art::dialog(context.dialogLayer, follow.title, {640, 400});
        art::label(panel.body, ui::topStrip(88, 48, 32), "هدیهٔ تو:", art::style::body);
        art::amount(panel.body, ui::top(0, 148, {220, 64}), "gem", fmt::format("+{}", follow.reward.gems));
        // The only way out: the gift and the end of the offer in one press.
        art::button(panel.body, "follow.collect", ui::bottom(0, 32, {280, 80}),
                    {.text = "بگیر", .icon = "gift", .tone = Tone::main})
            .then(context.pay(follow.reward))
            .then(context.reward())
            .then(*parts.menu, follow.close);
        parts.menu->settings().*follow.panel = panel.panel;
    }
}

} // namespace chaman::menu
