/*
 * Builds a page of sample widgets on the given screen: a top bar, tabs, a scrolling shelf,
 * settings, a row of buttons and a confirmation. It returns the widgets that the tests drive. The
 * names and the starting states are fixed here and the tests count on them, so change both
 * together.
 */
#include "widget_page.h"

#include <array>
#include <string>

namespace chaman::art {

namespace {

// The first word of each row is the key that completes the button's name, as in "shop.tab.Shirt";
// the last names its icon.
constexpr std::array<TabLook, 3> shopTabs{{
    {"Ball", "توپ", "ball"},
    {"Shirt", "پیراهن", "shirt"},
    {"Prize", "جایزه", "gift"},
}};

ui::ScrollList& shelf(Object& screen) {
    Object& shop = card(screen, ui::topRight(16, 192, {600, 400}));
    const ui::Grid grid{.columns = 3, .cell = {168, 168}, .gap = {16, 16}, .top = 8};
    constexpr int items = 9;
    // Three rows of 168 with two gaps of 16 come to 536, more than the card's height of 400, so
    // the list can scroll.
    auto& list = scrollList(shop, ui::inset(16, 16, 24, 16), {568, grid.height(items) + 8});
    for (int i = 0; i < items; ++i) {
        const Color colors[] = {palette::azure, palette::turquoise.darker(0.2F), palette::pomegranate.darker(0.1F)};
        // Names count from 1 while i counts from 0. With three columns, i % 3 gives each column
        // its own colour.
        Tile item = tile(list.content(), "shop.buy.Ball." + std::to_string(i + 1), grid.at(i), colors[i % 3]);
        image(item.face, ui::top(0, 8, {96, 96}), icon(i % 3 == 1 ? "shirt" : "ball"));
        // Prices run from 250 for the first tile to 2250 for the ninth, in coins and gems by
        // turns.
        priceTag(item.face, ui::bottom(0, 6, {132, 40}), i % 2 == 0 ? "coin" : "gem", std::to_string(250 * (i + 1)));
        // The fifth tile, "shop.buy.Ball.5", is the locked sample: the veil gives the reason and
        // the button itself is switched off.
        if (i == 4) {
            lockVeil(item.face, "در سطح 5 باز می‌شود");
            item.button.setInteractable(false);
        }
    }
    return list;
}

Toggle& switchRow(Object& panel, float y, std::string_view text, std::string_view iconName, std::string name, bool on) {
    // The icon is 40 high in a row of 64, so 12 above it centres it.
    image(panel, ui::topRight(24, y + 12, {40, 40}), icon(iconName));
    label(panel, ui::topRight(80, y, {240, 64}), text, aligned(style::heading, Align::right));
    return toggle(panel, std::move(name), ui::topLeft(24, y, {120, 64}), on);
}

} // namespace

WidgetPage buildWidgetPage(Object& screen) {
    backdrop(screen);
    TopBar top = topBar(screen, "فروشگاه");
    top.coins.setText("12450");
    top.gems.setText("85");
    top.name.setText("مهسا");
    ui::Button& back = backButton(screen);
    TabStrip& tabs = tabStrip(screen, ui::topRight(16, 112, {600, 68}), "shop.tab.", shopTabs);

    ui::ScrollList& list = shelf(screen);

    Object& settings = card(screen, ui::topLeft(16, 192, {632, 400}), palette::lapis);
    Toggle& sound = switchRow(settings, 24, "صدا", "sound_on", "settings.sound", true);
    // Starts off, so that the first press turns it on.
    Toggle& music = switchRow(settings, 104, "موسیقی", "music", "settings.music", false);
    ui::InputField& name = inputField(settings, ui::topStrip(188, 72, 24), "نام خود را بنویسید");
    label(settings, ui::topRight(24, 276, {300, 40}), "تا سطح بعد", aligned(style::caption, Align::right));
    ui::Image& progress = progressBar(settings, ui::topStrip(320, 28, 24));
    progress.fillAmount = 0.6F;
    keyCap(settings, ui::topLeft(24, 268, {48, 44}), "Z");
    label(settings, ui::topLeft(80, 268, {120, 44}), "پاس", aligned(style::caption, Align::left));

    // Five cells of 232 and four gaps of 16 make a row 1224 wide.
    const ui::Grid row{.columns = 5, .cell = {232, 88}, .gap = {16, 0}, .top = 612};
    ui::Button& play = button(screen, "menu.quick", row.at(0), {"بازی", "play", Tone::main});
    button(screen, "menu.training", row.at(1), {"تمرین", "training", Tone::normal});
    button(screen, "menu.statistics", row.at(2), {"آمار", "statistics", Tone::quiet});
    button(screen, "menu.exit", row.at(3), {"خروج", "exit", Tone::giveUp});
    ui::Button& disabled = button(screen, "menu.soon", row.at(4), {"به‌زودی", "lock", Tone::normal});
    // Stays off from the start, so a test can compare its faded look with the one after switching
    // it on.
    disabled.setInteractable(false);

    Confirmation leave =
        confirmation(screen, "خروج از بازی",
                     "اگر اکنون بروید، این بازی باخته به حساب می‌آید.");
    // Filled by position, so the order must follow the members of WidgetPage.
    return {top, back, tabs, list, sound, music, name, progress, play, disabled, leave};
}

} // namespace chaman::art
