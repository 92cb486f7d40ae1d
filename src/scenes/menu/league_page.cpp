// The league: the sixteen clubs to choose from, and the season's thirty rounds as a ladder, each with its opponent.
#include "league/league_keys.h"
#include "league/league_opponents.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

constexpr int rounds = GhahremaniInMenu::rounds;
constexpr Vec2 teamPane{440, 472};
constexpr Vec2 ladderPane{704, 472};
constexpr Vec2 markSize{28, 28};

/// Wears each round's opponent on its rung, for the club that the user has chosen.
class LadderOpponents : public Component {
public:
    LadderOpponents(std::vector<Ref<ui::Image>> rungs, std::vector<Material> crests)
        : rungs_(std::move(rungs)), crests_(std::move(crests)) {}

    void onUpdate() override {
        const int club = store().getInt(league_key::team);
        for (int round = 1; round <= static_cast<int>(rungs_.size()); ++round) {
            const int opponent = leagueOpponent(club, round);
            ui::Image* rung = rungs_[static_cast<std::size_t>(round - 1)].get();
            if (rung && opponent >= 1) {
                rung->setMaterial(crests_[static_cast<std::size_t>(opponent - 1)]);
            }
        }
    }

private:
    std::vector<Ref<ui::Image>> rungs_;
    std::vector<Material> crests_;
};

Object& veil(Object& parent, ui::Box box, std::string name, std::string_view reason) {
    Object& cover = ui::addFrame(parent, box, std::move(name));
    cover.add<ui::Cover>();
    art::lockVeil(cover, reason);
    return cover;
}

/// A corner mark that shows only while the patch over it, in the rung's own colour, is hidden.
Ref<Object> hiddenMark(Object& face, ui::Box box, std::string_view icon, Color color) {
    Object& mark = art::plate(face, box, color, markSize.x / 2);
    art::image(mark, ui::fill(4), art::icon(icon));
    return art::plate(face, box, azure, markSize.x / 2);
}

void addRung(MenuContext& context, Object& ladder, ui::Box box, int round, GhahremaniInMenu::Settings& view,
             std::vector<Ref<ui::Image>>& opponents) {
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
        .then(league, &GhahremaniInMenu::Game, round);
    opponents.emplace_back(art::image(rung.face, ui::right(2, 0, {44, 44}), {}));
    art::label(rung.face, ui::left(2, 0, {44, 40}), std::to_string(round), art::sized(art::style::heading, 24));
    view.drawn.push_back(hiddenMark(rung.face, ui::topLeft(2, 2, markSize), "friendly", turquoise));
    view.lost.push_back(hiddenMark(rung.face, ui::bottomLeft(2, 2, markSize), "close", pomegranate));

    Object& standby = ui::addFrame(ladder, box, "standby");
    standby.add<ui::Cover>();
    art::plate(standby, ui::fill(), night.withAlpha(0.7F), 14);
    art::image(standby, ui::centre(0, 0, {32, 32}), art::icon("lock"), mist);
    view.standby.push_back(standby);

    Object& finished = ui::addFrame(ladder, box, "finished");
    finished.add<ui::Cover>();
    art::plate(finished, ui::fill(), turf.withAlpha(0.75F), 14);
    art::image(finished, ui::centre(0, 0, {40, 40}), art::icon("tick"));
    finished.hide();
    view.finished.push_back(finished);
}

void addLadder(MenuContext& context, Object& room, GhahremaniInMenu::Settings& view) {
    Object& ladder = ui::addFrame(room, ui::topLeft(0, 0, ladderPane), "ladder");
    const ui::Grid grid{.columns = 6, .cell = {110, 86}, .gap = {8, 10}};
    std::vector<Ref<ui::Image>> opponents;
    for (int round = 1; round <= rounds; ++round) {
        addRung(context, ladder, grid.at(round - 1), round, view, opponents);
    }
    context.parts.rules->add<LadderOpponents>(std::move(opponents), teamBadges(DomesticClubNames));

    CompetitionParts& parts = competitionParts(context);
    Object& cuplock = veil(ladder, ui::fill(), "cuplock", "باشگاهت را انتخاب کن و فصل را شروع کن.");
    auto& begin = art::button(cuplock, "league.begin", ui::bottom(0, 24, {264, 80}),
                              {.text = "شروع فصل", .icon = "play", .tone = Tone::main})
                      .then(*parts.league, &GhahremaniInMenu::Arrow);
    parts.gates->add(begin, [](const Store& store) { return hasTeam(store, league_key::team); });
    view.cuplock = cuplock;
}

void addTeams(MenuContext& context, Object& room, GhahremaniInMenu::Settings& view) {
    CompetitionParts& parts = competitionParts(context);
    Object& pane = ui::addFrame(room, ui::topRight(0, 0, teamPane), "team choice");
    const auto tiles = teamGrid(pane, ui::fill(), "league.team.", DomesticClubNames);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->then(*parts.teams, &ItemChange::Pick, TeamFamily::winner, static_cast<int>(i) + 1);
    }
    Object& teamlock = veil(pane, ui::fill(), "teamlock", "فصل در جریان است.");
    teamlock.hide();
    view.teamlock = teamlock;
    Object& change = ui::addFrame(pane, ui::bottom(0, 24, {264, 80}), "teamchange");
    auto& ask =
        art::button(change, "league.change", ui::fill(), {.text = "تغییر تیم", .icon = "shirt", .tone = Tone::giveUp});
    askFirst(context, ask, "تغییر تیم",
             "فصل از نو شروع می‌شود و بلیت می‌ماند. مطمئنی؟")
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
