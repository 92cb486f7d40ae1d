// What the main page asks of the player when it comes back: a level-up to take, and the pack that a title won.
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// A card over a shade that swallows presses, shown and hidden by a rule rather than slid.
Object& prompt(Object& layer, std::string name, std::string_view title, Vec2 size, Color ribbon = turquoise) {
    Object& root = ui::addFrame(layer, ui::fill(), std::move(name));
    root.add<ui::Cover>();
    root.add<ui::Plate>({.color = night.withAlpha(0.8F), .bottomColor = black.withAlpha(0.85F)});
    Object& body = art::card(root, ui::centre(0, 16, size));
    Object& band = art::plate(body, ui::topStrip(-14, 64, 20), ribbon, 18);
    art::label(band, ui::fill(4), title, art::sized(art::style::title, 34));
    root.hide();
    return body;
}

/// A prize as the player sees it: its picture and how much.
void addPrize(Object& parent, ui::Box box, const Grant& prize) {
    Object& cell = art::well(parent, box);
    if (prize.card >= 0) {
        art::image(cell, ui::top(0, 16, {72, 72}), itemPicture(prize.card));
        art::label(cell, ui::bottomStrip(16, 64, 8), fmt::format("{} کارت {}", prize.cards, itemName(prize.card)),
                   art::sized(art::style::body, 22));
    } else {
        const bool coins = prize.coins > 0;
        art::image(cell, ui::top(0, 16, {72, 72}), art::icon(coins ? "coin" : "gem"));
        art::label(cell, ui::bottomStrip(16, 64, 8),
                   fmt::format("{} {}", coins ? prize.coins : prize.gems, coins ? "سکه" : "الماس"),
                   art::sized(art::style::heading, 26));
    }
}

void addPackPanel(MenuContext& context, Object& layer, int panel) {
    MenuParts& parts = context.parts;
    auto& settings = parts.menu->settings();
    const auto at = static_cast<std::size_t>(panel - 1);
    Object& body =
        prompt(layer, "pack", fmt::format("{}: جایزهٔ قهرمانی", packName(panel)), {760, 440}, saffron.darker(0.1F));
    settings.packs[at] = body.parent();
    const PackPrizes& prizes = packTier(panel);
    const ui::Grid row{.columns = 3, .cell = {216, 176}, .gap = {24, 0}, .top = 80};
    for (int element = 0; element < MenuManager::revealStates; ++element) {
        Object& state = ui::addFrame(body, ui::fill(), "reveal");
        auto& collect = art::button(state, "pack.collect", ui::bottom(0, 32, {280, 80}),
                                    {.text = "همه را بردار", .icon = "gift", .tone = Tone::main});
        for (int i = 0; i < 3; ++i) {
            const Grant& prize = prizes[static_cast<std::size_t>(element * 3 + i)];
            addPrize(state, row.at(i), prize);
            collect.then(context.pay(prize));
        }
        // Next time the panel opens, it holds the next three of the tier's prizes.
        const int next = (element + 1) % MenuManager::revealStates;
        const int nextState = next == 0 ? MenuManager::revealStates : next;
        collect.then(*parts.menu, &MenuManager::PackPanelChange, panel, MenuManager::revealTo(panel, nextState))
            .then(*parts.menu, &MenuManager::ClosePackPanel, panel)
            .then(context.reward());
        state.setShown(element == 0);
        settings.packStates[at][static_cast<std::size_t>(element)] = state;
    }
}

} // namespace

void addLevelUpPrompt(MenuContext& context) {
    MenuParts& parts = context.parts;
    Object& body = prompt(context.promptLayer, "level up", "ارتقا گرفتی!", {720, 440});
    // The points collected stand with their stars, above the gift, so that they never read as a third prize.
    auto& points = art::amount(body, ui::top(110, 72, {140, 48}), "star", "0");
    art::label(body, ui::top(-140, 72, {320, 48}), "امتیاز جمع کردی", art::aligned(art::style::body, Align::right));
    LevUpBar::Settings bar;
    Object& marks = ui::addFrame(body, ui::topStrip(132, 36, 120), "milestones");
    const ui::Grid row{.columns = LevUpBar::milestones, .cell = {36, 36}, .gap = {16, 0}};
    for (int i = 0; i < LevUpBar::milestones; ++i) {
        bar.buttons[static_cast<std::size_t>(i)] = art::image(marks, row.at(i), art::icon("star"), saffron).object();
    }
    parts.levelBar->settings() = bar;
    art::label(body, ui::topStrip(184, 40, 32), "هدیه‌ات:", art::style::body);
    art::amount(body, ui::top(-130, 232, {220, 64}), "coin", std::to_string(grants::AddLevUpReward.coins));
    art::amount(body, ui::top(130, 232, {220, 64}), "gem", std::to_string(grants::AddLevUpReward.gems));

    art::button(body, "levelup.collect", ui::bottom(0, 32, {280, 80}),
                {.text = "بگیر", .icon = "gift", .tone = Tone::main})
        .then(*parts.levelUp, &LevUpControlScript::LevUpButten)
        .then(*parts.levelPoints, &GameLevUpControlScript::Reload)
        .then(context.pay(grants::AddLevUpReward))
        .then(context.reward())
        .then(*parts.levelBar, &LevUpBar::LevUpBars, LevUpBar::freshBar);
    parts.levelUp->settings() = {.label = points, .panel = body.parent()};
}

void addPackPanels(MenuContext& context) {
    // A title's pack waits while the level-up gift is on the screen: one prompt at a time.
    Object& held = ui::addFrame(context.promptLayer, ui::fill(), "pack prompts");
    for (int panel = 1; panel <= MenuManager::packPanels; ++panel) {
        addPackPanel(context, held, panel);
    }
    holdWhileShown(context, held, Objects{context.parts.levelUp->settings().panel});
}

} // namespace chaman::menu
