// The competitions: the gem shop's entry tickets and, behind them, the team list of each competition.
#include "economy/grants.h"
#include "league/league_in_menu.h"
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"

#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

// Builds the page with a card per competition ticket, the hidden team lists behind the cards, and
// the dialog for too few gems. Each card is made in both its states at once, and its objects are
// handed to the settings of the shop and gem rules. Much is found by number: a ticket or a list
// page is cast to an index into the tables and settings. The cup pages later attach to the list
// frames, headings and buy buttons registered here, so this page must be built before them.
struct TicketLook {
    std::string_view name;
    std::string_view icon;
    Competition competition; ///< Whose prizes the card promises.
};

// Read by the ticket's number, so the entries must stand in the order of Ticket; a swap would put
// one competition's name and prizes on another's card.
constexpr std::array<TicketLook, ticketCount> looks{{
    {"دوستانه", "friendly", Competition::friendly},
    {"لیگ برتر", "league", Competition::league},
    {"جام حذفی", "cup", Competition::knockoutCup},
    {"جام باشگاه‌های آسیا", "trophy", Competition::asianClubCup},
    {"جام جهانی", "ball", Competition::nationsCup},
    {"جام ملت‌های آسیا", "cup", Competition::asianNationsCup},
}};

// Read by the number of TeamListPage. Training comes first and has no ticket, so these indices run
// one ahead of those in looks: the friendly is 0 there and 1 here.
constexpr std::array<std::string_view, teamListPageCount> listTitles{"زمین تمرین",
                                                                     "دوستانه",
                                                                     "لیگ برتر",
                                                                     "جام حذفی",
                                                                     "جام باشگاه‌های آسیا",
                                                                     "جام جهانی",
                                                                     "جام ملت‌های آسیا"};

/// What a won match pays and what the title adds, read from the grants that the result buttons pay.
std::string prizeText(Competition competition) {
    // The text takes one of three shapes. Without a title grant it is a single line for a win;
    // when the title is the win's own grant it adds the pack; with a separate title grant it
    // speaks in the league's rounds. If there were 10 rounds, that last shape would promise the
    // plain win for 1 to 9 and the title for 10.
    const CompetitionPrize& prize = competitionPrize(competition);
    // The win grant is followed before any test, so each competition must have one; the title
    // alone may be null.
    const Grant& win = *prize.win;
    if (!prize.title) {
        return fmt::format("برد: {} سکه و {} الماس", win.coins, win.gems);
    }
    const std::string each = fmt::format("هر برد: {} سکه و {} الماس", win.coins, win.gems);
    const Grant& title = *prize.title;
    // Compares addresses, not amounts: two separate grants that pay the same would still get the
    // league's text.
    if (&title == &win) {
        return fmt::format("{}\nقهرمانی: {} هم می‌گیری", each, packName(prize.pack));
    }
    // The league's title is the last round's win alone, and pays in its place.
    return fmt::format(
        "برد هفته‌های 1 تا {}: {} سکه و {} الماس\nقهرمانی با برد هفتهٔ {}:\n{} سکه، {} الماس و {}",
        GhahremaniInMenu::rounds - 1, win.coins, win.gems, GhahremaniInMenu::rounds, title.coins, title.gems,
        packName(prize.pack));
}

void addTicket(MenuContext& context, Object& parent, ui::Box box, const TicketRow& row) {
    MenuParts& parts = context.parts;
    const TicketLook& look = looks[static_cast<std::size_t>(row.ticket)];
    const std::string prefix(row.button);
    Object& card = art::card(parent, box);
    art::image(card, ui::topRight(20, 12, {52, 52}), art::icon(look.icon));
    art::label(card, ui::topRight(88, 12, {248, 52}), look.name, art::aligned(art::style::heading, Align::right));
    // Three lines at most, above the club note of the tickets played with a club.
    art::label(card, ui::topStrip(66, 84, 16), prizeText(look.competition),
               art::aligned(art::style::caption, Align::right));

    constexpr Vec2 buttonSize{200, 72};
    // The buy, the no-gems and the enter button take the same 200 by 72 place, so the button does
    // not move when the card changes state.
    constexpr ui::Box actionBox = ui::bottomRight(20, 24, buttonSize);
    // A reference into the shop's settings; the assignment near the end of the function is what
    // registers this card's objects.
    auto& objects = parts.shop->settings().tickets[static_cast<std::size_t>(row.ticket)];

    Object& buyGroup = ui::addFrame(card, ui::fill(), "buy group");
    // The buy button has a frame of its own inside the group, so it can be hidden apart from the
    // price, which then still stands beside the no-gems button.
    Object& buy = ui::addFrame(buyGroup, ui::fill(), "buy");
    ui::Button& buyButton =
        art::button(buy, prefix + ".buy", actionBox, {.text = "خرید بلیت", .icon = "plus", .tone = Tone::normal})
            .then(*parts.shop, &ShopControlScript::Buy, row.ticket)
            .then(context.sync())
            .then(context.till());
    // Kept so that a later page can add to the same press, as each cup does to start over with a
    // new ticket.
    context.pages.buyButtons[static_cast<std::size_t>(row.ticket)] = buyButton;
    art::priceTag(buyGroup, ui::bottomLeft(20, 36, {120, 48}), "gem", std::to_string(row.gems));
    Object& short_ = ui::addFrame(buyGroup, ui::bottomRight(20, 24, buttonSize), "no gems");
    // The price is passed on before the warning runs, because the tickets have one dialog between
    // them and it has to speak of the card that was pressed.
    art::button(short_, prefix + ".nogems", ui::fill(), {.text = "الماس کم", .icon = "lock", .tone = Tone::quiet})
        .then(context.tellGemsShort(row.gems))
        .then(*parts.notToken, &NotToken::CoinWarningRun);

    Object& enterGroup = ui::addFrame(card, ui::fill(), "enter group");
    // pageOf turns the ticket into its list page; the bare number would not do, as training takes
    // the first page.
    context.pages.enterButtons[static_cast<std::size_t>(row.ticket)] =
        art::button(enterGroup, prefix + ".enter", actionBox, {.text = "ورود", .icon = "play", .tone = Tone::main})
            .then(*parts.shop, &ShopControlScript::Normal, pageOf(row.ticket))
            .standIn(buyButton);
    // Where the price stood: the ticket held, as plain to read as a price.
    Object& held = art::plate(enterGroup, ui::bottomLeft(20, 36, {136, 48}), night.withAlpha(0.75F), 24);
    art::label(held, ui::fill(4), "بلیت داری",
               art::colored(art::sized(art::style::heading, 22), turquoise.lighter(0.3F)));
    // The card starts as not held. Without this, both groups would lie over each other until a
    // rule first set them.
    enterGroup.hide();

    objects = {.buyGroup = buyGroup, .enterGroup = enterGroup, .buyObject = buy};
    parts.notToken->settings().ticketOverlays[static_cast<std::size_t>(row.ticket)] = short_;
}

void addGemWarning(MenuContext& context) {
    MenuParts& parts = context.parts;
    art::Dialog warning = art::dialog(context.dialogLayer, "الماس کافی نیست", {640, 400}, pomegranate);
    // The amount line starts empty and is kept in the pages, since the sum differs from ticket to
    // ticket.
    context.pages.gemsShort = art::label(warning.body, ui::topStrip(72, 44, 40), "",
                                         art::colored(art::aligned(art::style::heading, Align::centre), saffron));
    art::label(
        warning.body, ui::inset(124, 40, 120, 40),
        "با دیدن ویدیو، دنبال کردن ما و باز کردن کیسه‌ها الماس بگیر.",
        art::aligned(art::style::body, Align::centre));
    art::button(warning.body, "warning.video", ui::bottomRight(32, 32, {264, 80}),
                {.text = "ویدیو ببین", .icon = "video", .tone = Tone::main})
        .then(*parts.notToken, &NotToken::CoinWarningBack)
        .then(*parts.video, &filmjayeze::Request);
    art::button(warning.body, "warning.ok", ui::bottomLeft(32, 32, {200, 80}),
                {.text = "باشه", .icon = "tick", .tone = Tone::quiet})
        .then(*parts.notToken, &NotToken::CoinWarningBack)
        .setShortcut(Key::escape);
    parts.notToken->settings().warning = warning.panel;
}

/// The top bar names the competition whose list is open.
class TitleOfOpenList : public Component {
public:
    TitleOfOpenList(Ref<ui::Label> title, Objects lists) : title_(std::move(title)), lists_(std::move(lists)) {}

    void onUpdate() override {
        ui::Label* title = title_.get();
        // A title that is gone ends the loop at once, and the two size checks keep the index
        // inside both the lists and their names.
        for (std::size_t i = 0; title && i < lists_.size() && i < listTitles.size(); ++i) {
            // The first shown list wins, which is enough while one list is open at a time. With
            // none shown the title keeps its last text.
            if (const Object* list = lists_[i].get(); list && list->shown()) {
                title->setText(listTitles[i]);
                return;
            }
        }
    }

private:
    Ref<ui::Label> title_;
    Objects lists_;
};

/// What a team list asks for. The trainer draws both sides from a list, so its page asks for the way to play.
std::string_view headingOf(TeamListPage page) {
    switch (page) {
    case TeamListPage::Traning:
        return "چطور می‌خواهی تمرین کنی؟";
    case TeamListPage::Friendly:
        return "تیمت و حریفت را انتخاب کن";
    // The league and the four cups land here, as would a page added later without wording of its
    // own.
    default:
        return "تیمت را انتخاب کن";
    }
}

/// Where each competition's teams are chosen. The team buttons go into each list's content.
void addTeamLists(MenuContext& context, Object& shopPage) {
    MenuParts& parts = context.parts;
    Object& items = ui::addFrame(shopPage, ui::fill(), "items");
    art::backdrop(items);
    const art::TopBar bar = art::topBar(items, "انتخاب تیم");
    context.topBars.push_back(bar);
    auto& settings = parts.shop->settings();
    // Each page gets its list and its back button under the same index, both hidden, so whatever
    // opens a list has to show the pair.
    for (int i = 0; i < teamListPageCount; ++i) {
        const auto page = static_cast<TeamListPage>(i);
        Object& list = ui::addFrame(items, ui::inset(112, 32, 32, 32), "teams");
        Object& well = art::well(list, ui::fill());
        context.pages.listHeadings[static_cast<std::size_t>(i)] = art::label(
            well, ui::topStrip(24, 48, 24), headingOf(page), art::aligned(art::style::heading, Align::right));
        if (page == TeamListPage::Traning) {
            addTrainingList(context, well);
        }
        list.hide();
        // There is one button per page, each bound to its own page number, so none has to find out
        // which list is open.
        auto& back = art::backButton(items).then(*parts.shop, &ShopControlScript::Back, page);
        if (page == TeamListPage::Traning) {
            // Training opens from the main page, so its way back leads there and not to the tickets.
            back.then(*parts.menu, &MenuManager::ShopPanelClose);
        }
        back.object().hide();
        settings.teamLists[static_cast<std::size_t>(i)] = list;
        settings.backs[static_cast<std::size_t>(i)] = back.object();
    }
    // Copies the list references, so it has to come after the loop; made earlier, it would hold
    // empty ones.
    items.add<TitleOfOpenList>(bar.title, Objects(settings.teamLists.begin(), settings.teamLists.end()));
    items.hide();
    settings.items = items;
}

} // namespace

void addCompetitionsPage(MenuContext& context) {
    MenuParts& parts = context.parts;
    Page page = context.addPage("competitions", "مسابقات");
    page.back->then(*parts.menu, &MenuManager::ShopPanelClose).then(*parts.menu, &MenuManager::BannerStandardUnBlock);
    parts.menu->settings().shopPanel = page.root;

    Object& tickets = ui::addFrame(page.content, ui::fill(), "tickets");
    const ui::Grid grid{.columns = 3, .cell = {384, 276}, .gap = {24, 16}, .top = 24};
    // A card's cell comes from the ticket's number and not from the row's place in the table, so
    // reordering the rows moves no card. Three cards take 3 * 384 + 2 * 24 = 1200 across.
    for (const TicketRow& row : chaman::tickets) {
        addTicket(context, tickets, grid.at(static_cast<int>(row.ticket)), row);
    }
    parts.shop->settings().menu = tickets;
    // Goes on the root and not in the content: the lists bring a backdrop and a top bar of their
    // own and fill the whole page.
    addTeamLists(context, page.root);
    addGemWarning(context);
}

} // namespace chaman::menu
