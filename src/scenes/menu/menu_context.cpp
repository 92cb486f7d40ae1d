/*
 * Gives the menu's pages what they share: five stacked layers, the frame of a whole-screen page,
 * and small actions for buttons to chain. The context is there while the menu is built, but its
 * actions run at later presses, so the lambdas here hold the game, the store or the pages, not the
 * context. Each page's top bar is gathered in `topBars` as the page is made, for the scene's
 * builder to collect at the end.
 */
#include "scenes/menu/menu_context.h"

#include "platform/audio/audio.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"

#include <fmt/format.h>

#include <utility>

namespace chaman::menu {

namespace {

Object& layer(Scene& scene, std::string name) {
    return ui::addFrame(scene.screen(), ui::fill(), std::move(name));
}

} // namespace

// Members are initialised in the order that the header declares them: `scene` is ready before
// layer() uses it, and the layers are added back to front. `keepers` reads the parts here, so they
// must be filled in beforehand.
MenuContext::MenuContext(Scene& menuScene, MenuParts& menuParts, MenuPages& menuPages)
    : scene(menuScene), parts(menuParts), pages(menuPages), keepers{.coins = parts.coins,
                                                                    .gems = parts.gems,
                                                                    .cards = parts.cards,
                                                                    .levelPoints = parts.levelPoints,
                                                                    .levelUpdates = parts.levelUpdates,
                                                                    .coinScript = parts.coinScript},
      pageLayer(layer(scene, "pages")), dialogLayer(layer(scene, "dialogs")), promptLayer(layer(scene, "prompts")),
      firstRunLayer(layer(scene, "first run")), advertLayer(layer(scene, "advert")) {}

Page MenuContext::addPage(std::string name, std::string_view title, bool withBack) {
    Object& root = ui::addFrame(pageLayer, ui::fill(), std::move(name));
    // Nothing on the page beneath may take a press.
    root.add<ui::Cover>();
    art::backdrop(root);
    constexpr float barHeight = 104;
    Object& content = ui::addFrame(root, ui::inset(barHeight, 0, 0, 0), "content");
    topBars.push_back(art::topBar(root, title));
    ui::Button* back = withBack ? &art::backButton(root) : nullptr;
    root.hide();
    return {root, content, back};
}

Action MenuContext::click() const {
    return chaman::click(scene);
}

Action MenuContext::reward() const {
    return [&game = scene.game()] { game.audio().playOnce(Clip{"ui/coin"}); };
}

Action MenuContext::till() const {
    return [&game = scene.game()] { game.audio().playOnce(Clip{"ui/buy"}); };
}

Action MenuContext::tellGemsShort(int price) const {
    // The wallet is read at the press, not when the button is built, so the line gives the gems
    // held at that moment.
    return [&pages = pages, &store = scene.game().store(), price] {
        if (ui::Label* line = pages.gemsShort.get()) {
            line->setText(fmt::format("لازم: {} الماس، داری: {} الماس", price, store.getInt(key::gems)));
        }
    };
}

// Takes the reference as it stands now, so an object built later is missed; open() is the one that
// waits.
Action MenuContext::show(Ref<Object> object, bool shown) {
    return [object = std::move(object), shown] { setShown(object, shown); };
}

} // namespace chaman::menu

namespace chaman::menu {

Action MenuContext::open(Ref<Object> MenuPages::*page) const {
    // Holds which member to read, not its value: the page is looked up at each press.
    return [&pages = pages, page] { setShown(pages.*page, true); };
}

} // namespace chaman::menu
