// The clubs that may be chosen: in the competitions that need a club, the user plays with the club item that they
// have bought and wear. Every other club button lies under an overlay that swallows its press, and while no club is
// worn the lists say so, with a way to the shop's clubs.
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/menu_context.h"
#include "shared/click.h"

#include <fmt/format.h>

#include <functional>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// The user's club buttons that are covered, in the order of the selector's five overlay groups, with the team list
/// that holds them and the pane that its notice covers.
struct Covered {
    std::string_view prefix;
    int occurrence; ///< The friendly's four lists name their tiles alike: its domestic list comes first.
    int count;
    std::string_view pane;
};
constexpr std::array<Covered, clubOverlayGroups> covered{{
    {"friendly.user.team.", 0, 16, "list"},
    {"league.team.", 0, 16, "team choice"},
    {"jamhazfi.team.", 0, 16, "team choice"},
    {"afc.team.", 0, 16, "team choice"},
    {"friendly.user.team.", 1, 4, ""},
}};

/// The tickets of the competitions that are played with a club alone.
constexpr std::array<Ticket, 3> clubTickets{Ticket::Winner, Ticket::Jamhazfi, Ticket::Afc};

void collect(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (object.name() == name) {
        found.push_back(&object);
    }
    for (const auto& child : object.children()) {
        collect(*child, name, found);
    }
}

/// The nth object of that name, in the order in which they were built.
Object* nthNamed(Object& root, std::string_view name, int occurrence) {
    std::vector<Object*> found;
    collect(root, name, found);
    return occurrence < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(occurrence)] : nullptr;
}

Object* above(Object* object, std::string_view name) {
    while (object && object->name() != name) {
        object = object->parent();
    }
    return object;
}

bool isOwned(const Store& store, int club) {
    return store.getInt(rowOf(Category::team).ownershipKey(club)) == chaman::owned;
}

/// The shop's club page, as the menu's own way in opens it: the coins that the wallet holds reach the store before
/// the shop reads them, and the wallet's save gives the click.
std::function<void()> goToClubs(MenuParts& parts, MenuPages& pages) {
    return [&parts, &pages] {
        parts.coins->gotoShop();
        setShown(pages.shop, true);
        if (pages.openClubs) {
            pages.openClubs();
        }
    };
}

/// Says, on a locked club's tile, whether the club waits to be bought or only to be worn.
class LockReason : public Component {
public:
    LockReason(int club, Ref<Object> unbought, Ref<Object> unworn)
        : club_(club), unbought_(std::move(unbought)), unworn_(std::move(unworn)) {}

    void onUpdate() override {
        const bool owned = isOwned(store(), club_);
        setShown(unbought_, !owned);
        setShown(unworn_, owned);
    }

private:
    int club_;
    Ref<Object> unbought_;
    Ref<Object> unworn_;
};

/// What a tap on a locked club says, and the way to the shop's clubs.
struct LockNotice {
    ui::SlidePanel& panel;
    ui::Label& reason;
};

LockNotice addLockNotice(MenuContext& context) {
    MenuPages& pages = context.pages;
    MenuParts& parts = context.parts;
    art::Confirmation asked = art::confirmation(context.dialogLayer, "این باشگاه قفل است", "",
                                                {.text = "فروشگاه", .icon = "shop", .tone = Tone::main},
                                                {.text = "باشه", .icon = "tick", .tone = Tone::quiet});
    asked.yes.then(goToClubs(parts, pages));
    return {asked.dialog.panel, asked.question};
}

/// Lies on the club's tile and swallows its press. A club not yet bought is dimmed under a padlock, and a tap says
/// what opens it; a bought one is only worn from the shop, so its tile says so, stays bright, and a tap takes the
/// player to that club's wear button in the shop, whose back returns here.
Object& addOverlay(MenuContext& context, Object& tile, int club, const LockNotice& notice) {
    Object& overlay = ui::addFrame(tile, ui::fill(), tile.name() + ".locked");
    // Over the crest, in two lines: the tile's name below still says which club it is.
    TextStyle chip = art::sized(art::style::heading, 22);
    chip.wraps = true;
    Object& unbought = ui::addFrame(overlay, ui::fill(), "unbought");
    art::plate(unbought, ui::fill(), night.withAlpha(0.8F), 16);
    // Shorter than the worn chip, clear of a name on two lines.
    // One line over the crest, clear of a name on two lines.
    Object& toBuy = art::plate(unbought, ui::topStrip(4, 36, 2), lapis.darker(0.25F), 14);
    art::image(toBuy, ui::right(4, 0, {22, 22}), art::icon("lock"), saffron);
    art::label(toBuy, ui::inset(0, 26, 0, 0), "در فروشگاه", art::colored(art::sized(art::style::heading, 20), saffron));
    Object& unworn = ui::addFrame(overlay, ui::topStrip(4, 64, 4), "unworn");
    art::plate(unworn, ui::fill(), turquoise.darker(0.3F), 16);
    art::label(unworn, ui::fill(2), "بپوش در فروشگاه", chip);
    overlay.add<LockReason>(club, unbought, unworn);
    // The tile's ring, while the keys or the mouse are on it, as a tile that may be chosen has: the keys come back
    // to it after its notice, and show that they have.
    constexpr float out = 3;
    Object& ring = ui::addFrame(overlay, ui::inset(-out, -out, -out, -out), "focus");
    ring.add<ui::Plate>({.color = cream.withAlpha(0), .radius = 16 + out, .border = 4, .borderColor = cream});
    ring.hide();
    MenuPages& pages = context.pages;
    auto& press = overlay.add<ui::Button>();
    press.setLook([ring = Ref<Object>(ring)](ui::Button::State state) {
        if (Object* shown = ring.get()) {
            shown->setShown(state == ui::Button::State::hovered);
        }
    });
    press.then([&panel = notice.panel, &reason = notice.reason, toShop = goToClubs(context.parts, pages), &pages,
                &store = context.scene.game().store(), club, &game = context.scene.game()] {
        if (isOwned(store, club)) {
            toShop();
            if (pages.showClub) {
                pages.showClub(club);
            }
            return;
        }
        reason.setText(
            "با باشگاهی بازی می‌کنی که خریده‌ای و پوشیده‌ای. این باشگاه را در فروشگاه بخر و بپوش.");
        panel.open();
        playClick(game);
    });
    return overlay;
}

/// "Buy a club first", over the clubs only: the back button and the list's own tabs stay free.
Object& addNotice(MenuContext& context, Object& pane) {
    MenuPages& pages = context.pages;
    MenuParts& parts = context.parts;
    Object& notice = ui::addFrame(pane, ui::fill(), "no club");
    notice.add<ui::Cover>();
    art::plate(notice, ui::fill(), night.withAlpha(0.88F), 16);
    Object& card = art::card(notice, ui::centre(0, 0, {std::min(ui::sizeOf(pane).x - 16, 520.0F), 320}), lapis);
    art::image(card, ui::top(0, 20, {72, 72}), art::icon("shirt"), saffron);
    art::label(card, ui::topStrip(96, 48, 16), "اول یک باشگاه بخر", art::style::title);
    art::label(card, ui::topStrip(146, 72, 16),
               "با باشگاهی بازی می‌کنی که خریده‌ای و پوشیده‌ای.",
               art::style::body);
    art::button(card, "clubs.shop", ui::bottom(0, 20, {300, 72}),
                {.text = "باشگاه‌های فروشگاه", .icon = "shop", .tone = Tone::main})
        .then(goToClubs(parts, pages));
    return notice;
}

/// Over a club ticket's buy button while no club is worn: no gems go on a ticket that cannot be played, and the way
/// to the clubs stands where the purchase would. The price stays in sight beside it, so that the ticket's cost is
/// known before the club is bought.
Object& addTicketNotice(MenuContext& context, Object& buyGroup, std::string_view prefix) {
    MenuPages& pages = context.pages;
    MenuParts& parts = context.parts;
    constexpr Vec2 size{216, 72};
    Object& notice = ui::addFrame(buyGroup, ui::bottomRight(20, 24, size), "no club");
    notice.add<ui::Cover>();
    art::button(notice, fmt::format("{}.noclub", prefix), ui::fill(),
                {.text = "اول باشگاه بخر", .icon = "shirt", .tone = Tone::normal})
        .then(goToClubs(parts, pages));
    return notice;
}

} // namespace

void addClubOverlays(MenuContext& context) {
    MenuParts& parts = context.parts;
    ShopItemInMenu::Settings& sel = parts.selector->settings();
    Object& root = context.pageLayer;
    const LockNotice notice = addLockNotice(context);
    for (std::size_t group = 0; group < covered.size(); ++group) {
        const Covered& c = covered[group];
        Object* first = nullptr;
        for (int club = 1; club <= c.count; ++club) {
            Object* tile = nthNamed(root, fmt::format("{}{}", c.prefix, club), c.occurrence);
            if (!tile) {
                throw std::logic_error(fmt::format("no {}{} to cover", c.prefix, club));
            }
            first = first ? first : tile;
            sel.teamsBlocks[group].emplace_back(addOverlay(context, *tile, club, notice));
        }
        if (!c.pane.empty()) {
            if (Object* pane = above(first, c.pane)) {
                sel.allBlock.emplace_back(addNotice(context, *pane));
            }
        }
    }
    for (const Ticket ticket : clubTickets) {
        Object& buyGroup = *parts.shop->settings().tickets[static_cast<std::size_t>(ticket)].buyGroup;
        art::label(buyGroup, ui::topStrip(150, 28, 20),
                   "با باشگاهی که خریده‌ای بازی می‌کنی",
                   art::aligned(art::colored(art::style::caption, saffron), Align::right));
        sel.allBlock.emplace_back(addTicketNotice(context, buyGroup, ticketRow(ticket).button));
    }
}

} // namespace chaman::menu
