// Where a part of the game that is still being made will open.
#include "scenes/menu/menu_context.h"

#include "platform/scene/scene.h"
#include "shared/click.h"

namespace chaman::menu {

// Builds one page with an empty title that different parts can share: the action from openComing
// writes the caller's title into it, then shows it.
void addComingPage(MenuContext& context) {
    Page page = context.addPage("coming", "");
    context.pages.coming = page.root;
    page.back->then(MenuContext::show(page.root, false)).then(context.click());
    Object& card = art::card(page.content, ui::centre(0, -24, {640, 360}));
    art::image(card, ui::top(0, 40, {128, 128}), art::icon("whistle"), art::palette::saffron);
    art::label(card, ui::topStrip(184, 56, 32), "به‌زودی!", art::style::title);
    art::label(card, ui::topStrip(248, 72, 40), "این بخش در حال ساخت است. تا آن موقع مسابقه بده و جایزه جمع کن.",
               art::style::body);
    // Takes the last top bar as this page's own, so no other page may be added between addPage and
    // here.
    context.pages.comingTitle = context.topBars.back().title;
}

Action openComing(MenuContext& context, std::string_view title) {
    // The pages are read only when the action runs, so it may be made before addComingPage, but
    // the context must outlive it. The title is copied because the viewed text may be gone by
    // then.
    return [&pages = context.pages, &game = context.scene.game(), title = std::string(title)] {
        if (ui::Label* heading = pages.comingTitle.get()) {
            heading->setText(title);
        }
        setShown(pages.coming, true);
        playClick(game);
    };
}

} // namespace chaman::menu
