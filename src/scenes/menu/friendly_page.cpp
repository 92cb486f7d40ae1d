// The friendly: the user's team at the right and the opponent at the left, each from any of the four lists.
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"

#include <optional>
#include <string_view>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

// Words alone: four tabs share a side, and an icon would squeeze their text below reading size.
constexpr std::array<art::TabLook, friendlyListCount> listTabs{{
    {"1", "باشگاه‌ها", ""},
    {"2", "آسیا", ""},
    {"3", "ملی", ""},
    {"4", "ملی آسیا", ""},
}};
constexpr int nations = 3;
constexpr std::array<std::string_view, 2> tickKeys{"FriendlyTeamsTickP", "FriendlyTeamsTickC"};
constexpr std::array<std::string_view, 2> sideWords{"user", "cpu"};
constexpr std::array<std::string_view, 2> sideTitles{"تیم تو", "حریف"};
constexpr Vec2 sideSize{568, 472};

TeamFamily familyOf(Side side, int list) {
    const int first = static_cast<int>(side == Side::user ? TeamFamily::playerFriendly : TeamFamily::cpuFriendly);
    return static_cast<TeamFamily>(first + list - 1);
}

/// A side's list tab: the tick, what the match is to read, and a team if the list has none chosen yet.
Action chooseList(ItemChange& teams, Store& store, Side side, int list) {
    return [&teams, &store, side, list] {
        teams.FriendlyTick(side, list);
        if (side == Side::user) {
            teams.Next(static_cast<NextMatch>(static_cast<int>(NextMatch::friendly) + list - 1));
        } else {
            teams.CpuFriendlyList(list);
        }
        const TeamFamily family = familyOf(side, list);
        const std::string_view key = teamFamily(family).key;
        if (side == Side::computer && !hasTeam(store, key)) {
            // The opponent starts on the list's second team, so that the two sides differ.
            teams.Pick(family, 2);
        } else if (side == Side::user && !mayPlayWith(store, key)) {
            // The user starts in the worn club where the list holds it, else on the first team that is free to
            // play with: in the domestic clubs' list, with no club worn, on none.
            if (const int team = firstPlayable(store, key)) {
                teams.Pick(family, team);
            }
        }
    };
}

/// The list last chosen on a side, or the nations.
Action chooseLastLists(ItemChange& teams, Store& store) {
    return [&teams, &store] {
        for (const Side side : {Side::user, Side::computer}) {
            const int last = store.getInt(tickKeys[static_cast<std::size_t>(side)]);
            chooseList(teams, store, side, friendlyList(last) ? last : nations)();
        }
    };
}

/// The tab that stands out is the list whose tick shows, whichever way it was chosen.
class TabFollowsTick : public Component {
public:
    TabFollowsTick(art::TabStrip& strip, Objects ticks) : strip_(strip), ticks_(std::move(ticks)) {}

    void onLateUpdate() override {
        for (std::size_t i = 0; i < ticks_.size(); ++i) {
            const Object* tick = ticks_[i].get();
            if (tick && tick->shown() && strip_.chosen() != static_cast<int>(i)) {
                strip_.choose(static_cast<int>(i));
            }
        }
    }

private:
    art::TabStrip& strip_;
    Objects ticks_;
};

/// The key of the team chosen on the side's ticked list, if a list is ticked.
std::optional<std::string_view> sideTeamKey(const Store& store, Side side) {
    const int list = store.getInt(tickKeys[static_cast<std::size_t>(side)]);
    if (!friendlyList(list)) {
        return std::nullopt;
    }
    return teamFamily(familyOf(side, list)).key;
}

/// The team chosen on the side's ticked list, if any.
const Team* sideTeam(const Store& store, Side side) {
    const std::optional<std::string_view> key = sideTeamKey(store, side);
    return key ? teamOn(*key, store.getInt(*key)) : nullptr;
}

bool sideHasTeam(const Store& store, Side side) {
    const std::optional<std::string_view> key = sideTeamKey(store, side);
    return key && (side == Side::user ? mayPlayWith(store, *key) : hasTeam(store, *key));
}

void addSide(MenuContext& context, Object& room, Side side) {
    ItemChange::Settings& view = competitionParts(context).teams->settings();
    const auto at = static_cast<std::size_t>(side);
    const std::string word(sideWords[at]);
    Object& pane = art::well(room, side == Side::user ? ui::topRight(0, 0, sideSize) : ui::topLeft(0, 0, sideSize));
    art::label(pane, ui::topRight(16, 8, {200, 48}), sideTitles[at], art::aligned(art::style::heading, Align::right));

    auto& strip = art::tabStrip(pane, ui::topStrip(64, 64, 12), "friendly." + word + ".list.", listTabs);
    for (int list = 1; list <= friendlyListCount; ++list) {
        const auto index = static_cast<std::size_t>(list - 1);
        strip.tabs()[index]->then(
            chooseList(*competitionParts(context).teams, context.scene.game().store(), side, list));
        view.friendlyTicks[at].push_back(
            art::image(strip.tabs()[index]->object(), ui::topLeft(-8, -8, {28, 28}), art::icon("tick"), saffron)
                .object());

        const TeamFamily family = familyOf(side, list);
        const TeamList& teams = *teamFamily(family).list;
        Object& panel = ui::addFrame(pane, ui::inset(140, 12, 12, 12), "list");
        const auto tiles = teamGrid(panel, ui::fill(), "friendly." + word + ".team.", teams, 4);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const int team = static_cast<int>(i) + 1;
            tiles[i]->then(*competitionParts(context).teams, &ItemChange::Pick, family, team);
            if (side == Side::computer) {
                // No match against itself: the user's team is not an opponent.
                competitionParts(context).gates->add(*tiles[i], [&teams, team](const Store& store) {
                    const Team* user = sideTeam(store, Side::user);
                    return user == nullptr || teams.at(team) == nullptr || teams.at(team)->id != user->id;
                });
            }
        }
        markChosen(context, tiles, teamFamily(family).key);
        panel.setShown(list == nations);
        view.friendlyTeams[at].push_back(panel);

        // The team chosen on this list, beside the side's title.
        Object& chosen = ui::addFrame(pane, ui::topLeft(16, 8, {320, 48}), "chosen");
        auto& badge = art::image(chosen, ui::left(0, 0, {44, 44}), {});
        auto& name = art::label(chosen, ui::left(52, 0, {268, 44}), "",
                                art::aligned(art::colored(art::style::heading, saffron), Align::left));
        chosen.setShown(list == nations);
        view.friendlyChangeText[at].push_back(chosen);
        view.friendlyKits[static_cast<std::size_t>(family)] = {.kit = badge, .kits = teamBadges(teams), .name = name};
    }
    strip.object().add<TabFollowsTick>(strip, view.friendlyTicks[at]);
}

} // namespace

void addFriendlyPage(MenuContext& context) {
    CompetitionParts& parts = competitionParts(context);
    MenuParts& menu = context.parts;
    Object& room = listRoom(context, TeamListPage::Friendly);
    addSide(context, room, Side::user);
    addSide(context, room, Side::computer);

    Object& list = *menu.shop->settings().teamLists[static_cast<std::size_t>(TeamListPage::Friendly)].get();
    auto& play = art::button(list, "friendly.play", ui::topLeft(24, 12, {240, 64}),
                             {.text = "شروع بازی", .icon = "play", .tone = Tone::main})
                     .then(*parts.friendly, &ReghabatiInMenu::ContinueClose)
                     .then(*parts.friendly, &ReghabatiInMenu::ReghabatiStartGame);
    parts.gates->add(play, [](const Store& store) {
        // A side with a team has one on its ticked list; the two must differ.
        return sideHasTeam(store, Side::user) && sideHasTeam(store, Side::computer) &&
               sideTeam(store, Side::user)->id != sideTeam(store, Side::computer)->id;
    });

    for (auto* buttons : {&context.pages.buyButtons, &context.pages.enterButtons}) {
        if (ui::Button* button = (*buttons)[static_cast<std::size_t>(Ticket::Friendly)].get()) {
            button->then(chooseLastLists(*parts.teams, context.scene.game().store()));
        }
    }
}

} // namespace chaman::menu
