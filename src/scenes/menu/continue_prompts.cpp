// Back from a match that left a competition open: the offer to go straight back to it.
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/menu/competition_pages.h"

#include <algorithm>
#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

struct Prompt {
    Ref<Object>& shown;
    std::string_view name;
    Action resume;
    Action close;
    /// A draw or a loss may send the player back to the same match, so the prompt speaks of the competition, which goes
    /// on, not of the match, which is over.
    std::string_view question = "رقابت هنوز ادامه دارد. همین حالا برمی‌گردی؟";
};

/// Holds the offers back while a prompt that the player must answer first stands on the screen, such as the level-up
/// gift or a title's pack: one prompt at a time, under one shade.
class WaitsForPrompts : public Component {
public:
    WaitsForPrompts(Object& held, Objects earlier) : held_(held), earlier_(std::move(earlier)) {}

    void onLateUpdate() override {
        const bool waiting = std::ranges::any_of(earlier_, [](const Ref<Object>& prompt) {
            const Object* shown = prompt.get();
            return shown && shown->shown();
        });
        setShown(held_, !waiting);
    }

private:
    Ref<Object> held_;
    Objects earlier_;
};

void addPrompt(Object& layer, const Prompt& prompt) {
    Object& root = ui::addFrame(layer, ui::fill(), "continue");
    root.add<ui::Cover>();
    root.add<ui::Plate>({.color = night.withAlpha(0.8F), .bottomColor = black.withAlpha(0.85F)});
    Object& body = art::card(root, ui::centre(0, 16, {680, 360}));
    Object& band = art::plate(body, ui::topStrip(-14, 64, 20), turquoise, 18);
    art::label(band, ui::fill(4), prompt.name, art::sized(art::style::title, 34));
    art::label(body, ui::topStrip(88, 96, 40), prompt.question, art::style::body);
    art::button(body, "continue.resume", ui::bottomRight(32, 32, {280, 80}),
                {.text = "ادامه", .icon = "play", .tone = Tone::main})
        .then(prompt.resume)
        .then(prompt.close)
        .prefer();
    art::button(body, "continue.dismiss", ui::bottomLeft(32, 32, {240, 80}),
                {.text = "بعداً", .icon = "close", .tone = Tone::quiet})
        .then(prompt.close)
        .setShortcut(Key::escape);
    root.hide();
    prompt.shown = root;
}

Action openList(MenuParts& parts, TeamListPage page) {
    return [&menu = *parts.menu, &shop = *parts.shop, page] {
        menu.ShopPanel();
        shop.Normal(page);
    };
}

} // namespace

void holdWhileShown(MenuContext& context, Object& held, Objects earlier) {
    context.parts.rules->add<WaitsForPrompts>(held, std::move(earlier));
}

void addContinuePrompts(MenuContext& context) {
    CompetitionParts& parts = competitionParts(context);
    MenuParts& menu = context.parts;
    Object& layer = ui::addFrame(context.promptLayer, ui::fill(), "continue prompts");
    Objects earlier{menu.levelUp->settings().panel};
    for (const Ref<Object>& pack : menu.menu->settings().packs) {
        earlier.push_back(pack);
    }
    holdWhileShown(context, layer, std::move(earlier));
    addPrompt(layer, {parts.league->settings().continuePrompt, "لیگ برتر", openList(menu, TeamListPage::Winner),
                      [&league = *parts.league] { league.ContinueClose(); }});
    // Only a draw leaves the friendly open, to be played again on the same ticket.
    addPrompt(layer, {parts.friendly->settings().continuePrompt, "دوستانه", openList(menu, TeamListPage::Friendly),
                      [&friendly = *parts.friendly] { friendly.ContinueClose(); },
                      "مساوی شد و بلیتت می‌ماند. دوباره بازی می‌کنی؟"});
    constexpr std::array<std::string_view, cupCount> cupNames{"جام حذفی", "جام باشگاه‌های آسیا",
                                                              "جام جهانی", "جام ملت‌های آسیا"};
    for (std::size_t i = 0; i < cupCount; ++i) {
        CupInMenuBase& cup = *parts.cups[i];
        addPrompt(layer, {cup.settings().continuePrompt, cupNames[i],
                          openList(menu, static_cast<TeamListPage>(static_cast<int>(TeamListPage::Jamhazfi) + i)),
                          [&cup] { cup.ContinueClose(); }});
    }
    addPrompt(layer, {parts.bigPrize->settings().continuePrompt, "جایزهٔ بزرگ",
                      [&pages = context.pages] { setShown(pages.bigPrize, true); },
                      [&prize = *parts.bigPrize] { prize.ContinueClose(); }});
}

} // namespace chaman::menu
