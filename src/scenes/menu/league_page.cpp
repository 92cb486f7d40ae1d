// The league: the sixteen clubs to choose from, and the season's thirty rounds as a ladder, each with its opponent.
#include "league/league_keys.h"
#include "league/league_opponents.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"
#include "shared/show.h"

#include <algorithm>
#include <fmt/format.h>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

constexpr int rounds = GhahremaniInMenu::rounds;
constexpr Vec2 teamPane{440, 472};
constexpr Vec2 ladderPane{704, 472};
constexpr float ladderTop = 8;
constexpr int ladderColumns = 3;
/// Room for the crest, the round and the opponent's whole name at reading size.
constexpr Vec2 rungSize{224, 80};
constexpr Vec2 rungGap{8, 8};
constexpr float crestSide = 56;
constexpr Vec2 markSize{32, 32};
/// Marks sit in the rung's free corner, where a waiting round shows its lock, clear of the names.
constexpr ui::Box markBox = ui::topLeft(6, 4, markSize);
/// A played round's rim, in the colour of its result; the rung's texts stay as they were.
constexpr float rim = 4;

/// Wears each round's opponent on its rung, crest and name, for the club that the user has chosen.
class LadderOpponents : public Component {
public:
    struct Rung {
        Ref<ui::Image> crest;
        Ref<ui::Label> name;
    };

    LadderOpponents(std::vector<Rung> rungs, std::vector<Material> crests)
        : rungs_(std::move(rungs)), crests_(std::move(crests)) {}

    void onUpdate() override {
        const int club = store().getInt(league_key::team);
        for (int round = 1; round <= static_cast<int>(rungs_.size()); ++round) {
            const int opponent = leagueOpponent(club, round);
            const Team* team = DomesticClubNames.at(opponent);
            const Rung& rung = rungs_[static_cast<std::size_t>(round - 1)];
            if (ui::Image* crest = rung.crest.get(); crest && team) {
                crest->setMaterial(crests_[static_cast<std::size_t>(opponent - 1)]);
            }
            if (ui::Label* name = rung.name.get(); name && team) {
                name->setText(team->label);
            }
        }
    }

private:
    std::vector<Rung> rungs_;
    std::vector<Material> crests_;
};

/// How the title is won, beside the ladder before and during a season: the last round's win alone takes it.
std::string titleRule() {
    return fmt::format("برد هفتهٔ {} قهرمانی است.", rounds);
}

/// Keeps the open round in sight as the season goes on.
class LadderFollowsSeason : public Component {
public:
    LadderFollowsSeason(ui::ScrollList& list, std::vector<Ref<Object>> rungs) : list_(list), rungs_(std::move(rungs)) {}

    void onUpdate() override {
        // The progress holds the rounds played, or a state above them (started, changing, left), in which
        // the season stands at its first round.
        const int played = store().getInt(league_key::progress);
        const int open = played >= 1 && played <= rounds ? std::min(played + 1, rounds) : 1;
        if (open == shown_) {
            return;
        }
        if (const Object* rung = rungs_[static_cast<std::size_t>(open - 1)].get()) {
            list_.centreOn(*rung);
            shown_ = open;
        }
    }

private:
    ui::ScrollList& list_;
    std::vector<Ref<Object>> rungs_;
    int shown_ = 0;
};

/// A mark that shows exactly while its trigger, an empty frame that the league hides, is hidden.
class ShownWhileHidden : public Component {
public:
    ShownWhileHidden(Ref<Object> trigger, Ref<Object> mark) : trigger_(std::move(trigger)), mark_(std::move(mark)) {}

    void onLateUpdate() override {
        const Object* trigger = trigger_.get();
        setShown(mark_, trigger && !trigger->shown());
    }

private:
    Ref<Object> trigger_;
    Ref<Object> mark_;
};

/// The round's draw or loss mark, at the rung's left, above the covers.
Ref<Object> resultMark(Object& ladder, ui::Box rung, std::string_view icon, Color color, std::string_view word,
                       Object& rules) {
    Object& trigger = ui::addFrame(ladder, rung, "trigger");
    Object& mark = ui::addFrame(ladder, rung, std::string(word));
    mark.add<ui::Plate>(
        ui::Plate::Settings{.color = color.withAlpha(0.18F), .radius = 14, .border = rim, .borderColor = color});
    Object& badge = art::plate(mark, markBox, color, markSize.y / 2);
    art::image(badge, ui::fill(4), art::icon(icon));
    mark.hide();
    rules.add<ShownWhileHidden>(trigger, mark);
    return trigger;
}

Object& addRung(MenuContext& context, Object& ladder, ui::Box box, int round, GhahremaniInMenu::Settings& view,
                std::vector<LadderOpponents::Rung>& opponents) {
    CompetitionParts& parts = competitionParts(context);
    ItemChange& teams = *parts.teams;
    GhahremaniInMenu& league = *parts.league;
    art::Tile rung = art::tile(ladder, "league.play." + std::to_string(round), box);
    rung.button.then(teams, &ItemChange::Next, NextMatch::winner)
        .then(teams, &ItemChange::AllFriendlyObjectsFalse)
        .then([&teams, round, &store = context.scene.game().store()] {
            teams.Pick(TeamFamily::cpuWinner, leagueOpponent(store.getInt(league_key::team), round));
        })
        .then(league, &GhahremaniInMenu::ContinueClose)
        .then(league, &GhahremaniInMenu::Game, round)
        // The open round is where the keys start, on the page and back from its match.
        .prefer();
    auto& crest = art::image(rung.face, ui::right(8, 0, {crestSide, crestSide}), {});
    constexpr float textRight = crestSide + 16;
    art::label(rung.face, ui::topRight(textRight, 2, {rungSize.x - textRight - 8, 30}), "هفتهٔ " + std::to_string(round),
               art::aligned(art::colored(art::sized(art::style::heading, 20), saffron), Align::right));
    auto& name = art::label(rung.face, ui::topRight(textRight, 32, {rungSize.x - textRight - 8, 34}), "",
                            art::aligned(art::sized(art::style::heading, 22), Align::right));
    opponents.push_back({crest, name});

    Object& standby = ui::addFrame(ladder, box, "standby");
    standby.add<ui::Cover>();
    art::plate(standby, ui::fill(), night.withAlpha(0.55F), 14);
    art::image(standby, ui::topLeft(10, 6, {26, 26}), art::icon("lock"), mist);
    view.standby.push_back(standby);

    Object& finished = ui::addFrame(ladder, box, "finished");
    finished.add<ui::Cover>();
    finished.add<ui::Plate>(ui::Plate::Settings{
        .color = turf.withAlpha(0.18F), .radius = 14, .border = rim, .borderColor = turf.lighter(0.2F)});
    Object& tick = art::plate(finished, markBox, turf, markSize.y / 2);
    art::image(tick, ui::fill(4), art::icon("tick"));
    finished.hide();
    view.finished.push_back(finished);

    Object& rules = *context.parts.rules;
    view.drawn.push_back(resultMark(ladder, box, "friendly", turquoise, "مساوی", rules));
    view.lost.push_back(resultMark(ladder, box, "close", pomegranate, "باخت", rules));
    return rung.button.object();
}

void addLadder(MenuContext& context, Object& room, GhahremaniInMenu::Settings& view) {
    Object& pane = ui::addFrame(room, ui::topLeft(0, 0, ladderPane), "ladder");
    constexpr int ladderRows = (rounds + ladderColumns - 1) / ladderColumns;
    const ui::Grid grid{.columns = ladderColumns, .cell = rungSize, .gap = rungGap};
    const Vec2 content{ladderPane.x, ladderTop + static_cast<float>(ladderRows) * (rungSize.y + rungGap.y)};
    ui::ScrollList& list = art::scrollList(pane, ui::fill(), content);
    Object& ladder = ui::addFrame(list.content(), ui::inset(ladderTop, 16, 0, 8), "rounds");
    std::vector<LadderOpponents::Rung> opponents;
    std::vector<Ref<Object>> rungs;
    for (int round = 1; round <= rounds; ++round) {
        rungs.emplace_back(addRung(context, ladder, grid.at(round - 1), round, view, opponents));
    }
    context.parts.rules->add<LadderOpponents>(std::move(opponents), teamBadges(DomesticClubNames));
    context.parts.rules->add<LadderFollowsSeason>(list, std::move(rungs));

    CompetitionParts& parts = competitionParts(context);
    Object& cuplock =
        lockCover(pane, ui::fill(), "cuplock", fmt::format("باشگاهت را انتخاب کن و فصل را شروع کن.\n{}", titleRule()));
    auto& begin = art::button(cuplock, "league.begin", ui::bottom(0, 24, {264, 80}),
                              {.text = "شروع فصل", .icon = "play", .tone = Tone::main})
                      // A club no longer worn gives way to the one worn, whose tile the ring is on.
                      .then([&teams = *parts.teams, &store = context.scene.game().store()] {
                          if (!mayPlayWith(store, league_key::team)) {
                              teams.Pick(TeamFamily::winner, teamToPlay(store, league_key::team));
                          }
                      })
                      .then(*parts.league, &GhahremaniInMenu::Arrow);
    parts.gates->add(begin, [](const Store& store) { return teamToPlay(store, league_key::team) != 0; });
    view.cuplock = cuplock;
}

void addTeams(MenuContext& context, Object& room, GhahremaniInMenu::Settings& view) {
    CompetitionParts& parts = competitionParts(context);
    Object& pane = ui::addFrame(room, ui::topRight(0, 0, teamPane), "team choice");
    const auto tiles = teamGrid(pane, ui::fill(), "league.team.", DomesticClubNames);
    markChosen(context, tiles, league_key::team, true);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->then(*parts.teams, &ItemChange::Pick, TeamFamily::winner, static_cast<int>(i) + 1);
    }
    // The team plays the season unless the season is begun anew with another, which the button under it does.
    const TeamLock lock = teamLock(pane, ui::fill(), fmt::format("فصل با این تیم در جریان است.\n{}", titleRule()));
    Object& teamlock = lock.cover;
    teamlock.hide();
    view.teamlock = teamlock;
    context.parts.rules->add<LockedHeading>(
        LockedHeading::Settings{.lock = teamlock,
                                .heading = context.pages.listHeadings[static_cast<std::size_t>(TeamListPage::Winner)],
                                .locked = "تیمت در این فصل",
                                .key = league_key::team,
                                .list = &DomesticClubNames,
                                .badge = lock.badge,
                                .name = lock.name});
    // On the lock, so that it never stands over the clubs.
    Object& change = ui::addFrame(teamlock, ui::bottom(0, 24, {264, 80}), "teamchange");
    auto& ask =
        art::button(change, "league.change", ui::fill(), {.text = "تغییر تیم", .icon = "shirt", .tone = Tone::giveUp});
    askFirst(
        context, ask, "تغییر تیم",
        "فصل با همین بلیت از هفتهٔ اول شروع می‌شود و هفته‌هایی که بردی دوباره جایزه نمی‌دهند. برای "
        "باشگاهی دیگر، اول آن را در فروشگاه بپوش. مطمئنی؟")
        .then(*parts.league, &GhahremaniInMenu::ChangeTeam);
    change.hide();
    view.teamchange = change;
}

} // namespace

void addLeaguePage(MenuContext& context) {
    CompetitionParts& parts = competitionParts(context);
    MenuParts& menu = context.parts;
    Object& room = listRoom(context, TeamListPage::Winner);
    GhahremaniInMenu::Settings& view = parts.league->settings();
    addTeams(context, room, view);
    addLadder(context, room, view);

    Object& list = *menu.shop->settings().teamLists[static_cast<std::size_t>(TeamListPage::Winner)].get();
    auto& leave = art::button(list, "league.leave", ui::topLeft(24, 12, {200, 64}),
                              {.text = "ترک لیگ", .icon = "exit", .tone = Tone::giveUp});
    askFirst(context, leave, "ترک لیگ", "فصل و بلیتت از دست می‌رود. مطمئنی؟")
        .then(*parts.league, &GhahremaniInMenu::CupExit)
        .then(*menu.shop, &ShopControlScript::Finish, Ticket::Winner)
        .then(*parts.teams, &ItemChange::False, TeamFamily::winner)
        .then(*parts.league, &GhahremaniInMenu::ContinueClose)
        .then(*parts.league, &GhahremaniInMenu::NoCupExit)
        .then(*menu.shop, &ShopControlScript::Back, TeamListPage::Winner);

    if (ui::Button* buy = context.pages.buyButtons[static_cast<std::size_t>(Ticket::Winner)].get()) {
        buy->then(*parts.league, &GhahremaniInMenu::RestartTeamChange);
    }
}

} // namespace chaman::menu
