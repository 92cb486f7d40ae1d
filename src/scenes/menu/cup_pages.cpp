// The four cups: the team to enter with, and the bracket, a tree of crests that advances leftwards to the trophy.
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

// Lays out a page per cup: the team choice on the right, and on the left a bracket that grows from
// its first row at the pane's right edge towards the trophy. addCupPage joins the parts and hands
// the objects to the cup's settings, through which the cup shows its rows, locks and start
// buttons. Entry 0 of a row is the user and the others are computer slots, which the first row
// shows in an order of its own. Button actions read the store when pressed, since choices can
// change after the page is built.
struct CupPage {
    Cup cup;
    std::string_view word; ///< Of its buttons' names.
    Ticket ticket;
    TeamFamily user;
    TeamFamily computer;
    NextMatch match;
};

// Button actions keep references to these rows, which works because the table lives as long as the
// program.
constexpr std::array<CupPage, cupCount> pages{{
    {Cup::jamhazfi, "jamhazfi", Ticket::Jamhazfi, TeamFamily::jamhazfi, TeamFamily::cpuJamhazfi, NextMatch::jamhazfi},
    {Cup::afc, "afc", Ticket::Afc, TeamFamily::afc, TeamFamily::cpuAfc, NextMatch::afc},
    {Cup::national, "national", Ticket::National, TeamFamily::national, TeamFamily::cpuNational, NextMatch::national},
    {Cup::asiaNational, "asianational", Ticket::AsiaNational, TeamFamily::asiaNational, TeamFamily::cpuAsiaNational,
     NextMatch::asiaNational},
}};

// Stage 1 is index 0, the same order as the bracket's rows.
constexpr std::array<std::string_view, cupStages> stageNames{
    "یک‌هشتم نهایی", "یک‌چهارم نهایی", "نیمه‌نهایی", "فینال"};

// The two panes stand at opposite edges of the room and need 400 + 744 = 1144 of its width to stay
// apart.
constexpr Vec2 teamPane{400, 472};
constexpr Vec2 bracketPane{744, 472};
constexpr float bracketTop = 0;
// Sixteen entries have a pitch of 464 / 16 = 29, just over the height of a first-row plate, 24 + 4
// = 28. A larger first crest or a lower bracket would make neighbours overlap.
constexpr float bracketHeight = 464;
constexpr float firstColumn = 176; ///< Row 1 shows the names beside the crests.
constexpr float column = 72;
constexpr float columnGap = 56;
constexpr float line = 3;
constexpr std::array<float, cupStages> crestSizes{24, 40, 48, 56};

/// Where entry `entry` of row `row` (from 1) stands: its column's right edge, from the pane's right, and its middle.
Vec2 entryAt(int row, int entry) {
    // The table counts computer teams, so one is added for the user.
    const int entries = computerSlots[static_cast<std::size_t>(row - 1)] + 1;
    // Each row spreads its entries over the same height, so half the entries means twice the
    // pitch. With 16 entries the first two middles are 14.5 and 43.5; with 8 the first is 29,
    // exactly between them, which is why a join meets the middle of the next entry.
    const float pitch = bracketHeight / static_cast<float>(entries);
    // Row 3 starts at 176 + 56 + 1 * (72 + 56) = 360 from the right. Row 1 is set apart because
    // its column is wider.
    const float right = row == 1 ? 0 : firstColumn + columnGap + static_cast<float>(row - 2) * (column + columnGap);
    return {right, bracketTop + pitch * (static_cast<float>(entry) + 0.5F)};
}

float widthOf(int row) {
    return row == 1 ? firstColumn : column;
}

/// One entry: a plate with a crest and, in the first row, a name.
ui::Image& addEntry(Object& parent, int row, int entry, bool user) {
    const Vec2 at = entryAt(row, entry);
    const float size = crestSizes[static_cast<std::size_t>(row - 1)];
    const float height = size + 4;
    // The box wants its top edge while at.y is the middle, hence half the height off. addPlace
    // uses the same box, so an entry falls exactly on its empty place.
    Object& plate = art::plate(parent, ui::topRight(at.x, at.y - height / 2, {widthOf(row), height}),
                               user ? saffron.darker(0.2F) : lapis.lighter(0.15F), height / 2);
    // The image has no picture yet; the cup dresses it later.
    return art::image(plate, ui::right(4, 0, {size, size}), {});
}

/// The empty place of an entry that no team has reached yet.
void addPlace(Object& parent, int row, int entry) {
    const Vec2 at = entryAt(row, entry);
    const float height = crestSizes[static_cast<std::size_t>(row - 1)] + 4;
    Object& place = art::plate(parent, ui::topRight(at.x, at.y - height / 2, {widthOf(row), height}),
                               lapis.withAlpha(0.7F), height / 2);
    art::label(place, ui::fill(), "؟", art::colored(art::sized(art::style::heading, 20), mist));
}

/// The lines from a pair of row `row` to the entry of the next row that its winner takes.
void addJoin(Object& parent, int row, int pair) {
    // Entries are joined as 0 with 1, 2 with 3 and so on, so pair p leads to entry p of the next
    // row.
    const Vec2 upper = entryAt(row, 2 * pair);
    const Vec2 lower = entryAt(row, 2 * pair + 1);
    // The upright bar stands halfway across the gap. For row 1 that is 176 + 28 = 204, and the
    // last stub runs from there to 232, where row 2 begins.
    const float x = upper.x + widthOf(row) + columnGap / 2;
    art::plate(parent, ui::topRight(upper.x + widthOf(row), upper.y - line / 2, {columnGap / 2, line}), mist, 1);
    art::plate(parent, ui::topRight(lower.x + widthOf(row), lower.y - line / 2, {columnGap / 2, line}), mist, 1);
    art::plate(parent, ui::topRight(x - line / 2, upper.y, {line, lower.y - upper.y}), mist, 1);
    art::plate(parent, ui::topRight(x, (upper.y + lower.y) / 2 - line / 2, {columnGap / 2, line}), mist, 1);
}

void addBracket(MenuContext& context, Object& pane, const CupPage& page, CupInMenuBase::Settings& view) {
    const CupRow& cup = cupOf(page.cup);
    // The tree stands whole from the start: its lines and the empty places of the rows to come, which the teams
    // fill as the cup goes on.
    Object& tree = ui::addFrame(pane, ui::fill(), "tree");
    // The last row gets its join as well: that pair leads to the trophy instead of to another
    // entry.
    for (int row = 1; row <= cupStages; ++row) {
        const int entries = computerSlots[static_cast<std::size_t>(row - 1)] + 1;
        for (int pair = 0; pair < entries / 2; ++pair) {
            addJoin(tree, row, pair);
        }
        // Row 1 gets no empty places, since no team has to win its way there.
        for (int entry = 0; row > 1 && entry < entries; ++entry) {
            addPlace(tree, row, entry);
        }
    }
    for (int row = 1; row <= cupStages; ++row) {
        Object& objects = ui::addFrame(pane, ui::fill(), "row " + std::to_string(row));
        const int slots = computerSlots[static_cast<std::size_t>(row - 1)];
        auto& computer = view.computer[static_cast<std::size_t>(row - 1)];
        computer.resize(static_cast<std::size_t>(slots));
        // Appended in row order, so the user's image of row r is found at r - 1 as long as the
        // list was empty before; the bracket is to be built once per cup.
        view.user.emplace_back(addEntry(objects, row, 0, true));
        for (int entry = 1; entry <= slots; ++entry) {
            // In row 1 the place on the screen and the slot differ. If firstRowOrder began with 7,
            // the crest just below the user's would be stored as slot 7. The order must name each
            // slot once, or some slot would be left without an image. In later rows entry 1 is
            // simply slot 0.
            const int slot = row == 1 ? cup.firstRowOrder[static_cast<std::size_t>(entry - 1)] : entry - 1;
            computer[static_cast<std::size_t>(slot)] = addEntry(objects, row, entry, false);
        }
        if (row == 1) {
            // Row 1's names follow its crests, which the cup dresses; a label a slot follows them here.
            for (int entry = 0; entry <= slots; ++entry) {
                // The name starts clear of the crest, which reaches 4 + 24 = 28 from the right
                // edge, and its width of 176 - 40 = 136 leaves 8 free at the far end.
                const Vec2 at = entryAt(row, entry);
                auto& name = art::label(objects, ui::topRight(at.x + 32, at.y - 14, {firstColumn - 40, 28}), "",
                                        art::aligned(art::sized(art::style::heading, 20), Align::right));
                // BracketNames must already be on the rules object, which is why addCupPages adds
                // it ahead of the pages.
                context.parts.rules->get<BracketNames>().add(page.cup, entry, name);
            }
        }
        // At first just the tree is seen. The cup gets each row's frame and can show its entries
        // and names together.
        objects.hide();
        view.rows[static_cast<std::size_t>(row - 1)] = {objects};
    }
    const Vec2 champion = entryAt(cupStages, 0);
    const Vec2 other = entryAt(cupStages, 1);
    // The last pair's join ends here, at 488 + 72 + 56 = 616 from the right. The disc starts 8
    // before the icon and is 16 larger, so the two have the same middle.
    const float x = champion.x + column + columnGap;
    const float middle = (champion.y + other.y) / 2;
    art::plate(pane, ui::topRight(x - 8, middle - 52, {104, 104}), lapis.withAlpha(0.8F), 52);
    art::image(pane, ui::topRight(x, middle - 44, {88, 88}), art::icon("trophy"), saffron);
}

void addStarts(MenuContext& context, Object& pane, const CupPage& page, CupInMenuBase& cup,
               CupInMenuBase::Settings& view) {
    ItemChange& teams = *competitionParts(context).teams;
    Store& store = context.scene.game().store();
    for (int stage = 1; stage <= cupStages; ++stage) {
        // The stages' buttons all lie in the same place and start hidden, so no two should be
        // shown at once. In the chain Game comes last, because the match needs its type and both
        // teams settled before it.
        auto& start =
            art::button(pane, std::string(page.word) + ".play." + std::to_string(stage),
                        ui::bottomLeft(0, 0, {232, 72}),
                        {.text = stageNames[static_cast<std::size_t>(stage - 1)], .icon = "play", .tone = Tone::main})
                .then(teams, &ItemChange::Next, page.match)
                .then(teams, &ItemChange::AllFriendlyObjectsFalse)
                .then([&teams, &store, &page, stage] {
                    // The opponent follows from the team that the bracket was drawn for, so this
                    // reads bracketTeam and not the userTeam key of the choice.
                    const int user = store.getInt(cupOf(page.cup).bracketTeam);
                    teams.Pick(page.computer, cupOpponent(page.cup, stage, user));
                })
                .then(cup, &CupInMenuBase::ContinueClose)
                .then(cup, &CupInMenuBase::Game, stage)
                // The open stage is where the keys start, on the page and back from its match.
                .prefer();
        start.object().hide();
        view.start[static_cast<std::size_t>(stage - 1)] = start.object();
    }
}

void addTeams(MenuContext& context, Object& room, const CupPage& page, CupInMenuBase& cup,
              CupInMenuBase::Settings& view) {
    CompetitionParts& parts = competitionParts(context);
    Object& pane = ui::addFrame(room, ui::topRight(0, 0, teamPane), "team choice");
    const TeamList& list = *cupOf(page.cup).userList;
    const auto tiles = teamGrid(pane, ui::fill(), std::string(page.word) + ".team.", list);
    // The ring follows teamToPlay, so a club that is no longer worn hands its ring to the team
    // that the begin button would pick.
    markChosen(context, tiles, cupOf(page.cup).userTeam, true);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int team = static_cast<int>(i) + 1;
        // Both ItemChange and the cup must hear of the choice, or the match and the bracket could
        // go by different teams.
        tiles[i]->then(*parts.teams, &ItemChange::Pick, page.user, team).then(cup, &CupInMenuBase::Team, team);
    }
    const TeamLock lock = teamLock(pane, ui::fill(), "جام با این تیم در جریان است.");
    Object& teamlock = lock.cover;
    // The lock fills the same pane as the tiles, so it has to be hidden for a team to be chosen.
    teamlock.hide();
    view.teamlock = teamlock;
    // Ties the lock to the heading that the competitions page made, and names the team by the
    // userTeam key rather than by the bracket's.
    context.parts.rules->add<LockedHeading>(
        LockedHeading::Settings{.lock = teamlock,
                                .heading = context.pages.listHeadings[static_cast<std::size_t>(pageOf(page.ticket))],
                                .locked = "تیمت در این جام",
                                .key = cupOf(page.cup).userTeam,
                                .list = cupOf(page.cup).userList,
                                .badge = lock.badge,
                                .name = lock.name});
    // On the lock, so that it never stands over the teams.
    Object& change = ui::addFrame(teamlock, ui::bottom(0, 24, {264, 80}), "teamchange");
    auto& ask = art::button(change, std::string(page.word) + ".change", ui::fill(),
                            {.text = "تغییر تیم", .icon = "shirt", .tone = Tone::giveUp});
    // A cup of clubs is played with the club worn: another one is worn in the shop first.
    const bool clubs = page.cup == Cup::jamhazfi || page.cup == Cup::afc;
    // RestartTeamChange hangs on the button that askFirst returns, so a press on the change button
    // alone does not restart the cup.
    askFirst(
        context, ask, "تغییر تیم",
        clubs
            ? "جام با همین بلیت از مرحلهٔ اول شروع می‌شود و مرحله‌هایی که بردی دوباره جایزه نمی‌دهند. برای "
              "باشگاهی دیگر، اول آن را در فروشگاه بپوش. مطمئنی؟"
            : "جام با همین بلیت از مرحلهٔ اول شروع می‌شود و مرحله‌هایی که بردی دوباره جایزه نمی‌دهند. "
              "مطمئنی؟")
        .then(cup, &CupInMenuBase::RestartTeamChange);
    // Hidden apart from the lock, so the cup can show the lock without offering the change.
    change.hide();
    view.teamchange = change;
}

void addCupPage(MenuContext& context, const CupPage& page, CupInMenuBase& cup) {
    CompetitionParts& parts = competitionParts(context);
    MenuParts& menu = context.parts;
    const TeamListPage listPage = pageOf(page.ticket);
    Object& room = listRoom(context, listPage);
    CupInMenuBase::Settings& view = cup.settings();
    const CupRow& row = cupOf(page.cup);
    // Both sets are indexed by position minus one, so they must be made from the same lists that
    // the stored numbers refer to.
    view.userCrests = teamBadges(*row.userList);
    view.computerCrests = teamBadges(*row.computerList);
    addTeams(context, room, page, cup, view);

    Object& pane = ui::addFrame(room, ui::topLeft(0, 0, bracketPane), "bracket");
    addBracket(context, pane, page, view);
    addStarts(context, pane, page, cup, view);
    // Fills the bracket's pane and is added after the rows and start buttons, so that it lies over
    // them until the cup begins.
    Object& cuplock = lockCover(pane, ui::fill(), "cuplock", "تیمت را انتخاب کن و جام را شروع کن.");
    auto& begin = art::button(cuplock, std::string(page.word) + ".begin", ui::bottom(0, 24, {264, 80}),
                              {.text = "شروع جام", .icon = "play", .tone = Tone::main})
                      // A club no longer worn gives way to the one worn, whose tile the ring is on.
                      .then([&teams = *parts.teams, &cup, &store = context.scene.game().store(), &page, &row] {
                          // A choice that may still be played is left alone. With club 2 stored
                          // and club 5 worn, 5 is picked and reported to the cup here, ahead of
                          // Arrow, so the cup does not begin with the old club. The gate below
                          // keeps the button off while there is no team to put in its place.
                          if (!mayPlayWith(store, row.userTeam)) {
                              const int team = teamToPlay(store, row.userTeam);
                              teams.Pick(page.user, team);
                              cup.Team(team);
                          }
                      })
                      .then(cup, &CupInMenuBase::Arrow);
    const std::string_view teamKey = row.userTeam;
    // Asks teamToPlay and not mayPlayWith, so an outdated club does not bar the start as long as
    // another team can step in.
    parts.gates->add(begin, [teamKey](const Store& store) { return teamToPlay(store, teamKey) != 0; });
    view.cuplock = cuplock;

    // The leave button goes on the list itself, beside the heading: its foot is at 12 + 64 = 76,
    // and the room with both panes starts at 80.
    Object& list = *menu.shop->settings().teamLists[static_cast<std::size_t>(listPage)].get();
    auto& leave = art::button(list, std::string(page.word) + ".leave", ui::topLeft(24, 12, {200, 64}),
                              {.text = "ترک جام", .icon = "exit", .tone = Tone::giveUp});
    // Back comes last, after the calls on the cup, the ticket and the chosen team, so the list is
    // not left with the exit half done.
    askFirst(context, leave, "ترک جام", "جام و بلیتت از دست می‌رود. مطمئنی؟")
        .then(cup, &CupInMenuBase::CupExit)
        .then(*menu.shop, &ShopControlScript::Finish, page.ticket)
        .then(*parts.teams, &ItemChange::False, page.user)
        .then(cup, &CupInMenuBase::ContinueClose)
        .then(cup, &CupInMenuBase::NoCupExit)
        .then(*menu.shop, &ShopControlScript::Back, listPage);

    // A new ticket starts its cup over with the same call as a change of team. Without a
    // registered buy button this step is passed over, so the competitions page has to come first.
    if (ui::Button* buy = context.pages.buyButtons[static_cast<std::size_t>(page.ticket)].get()) {
        buy->then(cup, &CupInMenuBase::RestartTeamChange);
    }
}

} // namespace

void BracketNames::add(Cup cup, int entry, ui::Label& label) {
    // Entry 0 stands for the user and entry n for the nth computer team down the first row, as in
    // addBracket.
    names_.push_back({cup, entry, label});
}

void BracketNames::onUpdate() {
    for (const Name& name : names_) {
        const CupRow& row = cupOf(name.cup);
        const int user = store().getInt(row.bracketTeam);
        // Without a bracket team there are no opponents to work out, and the labels keep the text
        // they have.
        if (!row.userList->at(user)) {
            continue;
        }
        // Goes through the same firstRowOrder as the crests, so a label and the image beside it
        // stand for the same slot; a change of order in one place alone would part them.
        const Team* team = name.entry == 0
                               ? row.userList->at(user)
                               : row.computerList->at(bracketTeam(
                                     name.cup, 1, row.firstRowOrder[static_cast<std::size_t>(name.entry - 1)], user));
        if (ui::Label* label = name.label.get(); label && team) {
            label->setText(team->label);
        }
    }
}

void addCupPages(MenuContext& context) {
    CompetitionParts& parts = competitionParts(context);
    context.parts.rules->add<BracketNames>();
    for (const CupPage& page : pages) {
        // The rule is found by the cup's number and not by the row's place, so the table may be
        // reordered, but addCompetitionRules must have filled the cups by now.
        addCupPage(context, page, *parts.cups[static_cast<std::size_t>(page.cup)]);
    }
}

} // namespace chaman::menu
