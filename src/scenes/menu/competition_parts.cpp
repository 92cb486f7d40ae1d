// What the competitions' pages share: their rules, team badges and tiles, and the question before giving up.
#include "art/crests.h"
#include "art/flags.h"
#include "kits/team_kits.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"
#include "shared/click.h"
#include "shared/cosmetic_catalogue.h"

#include <algorithm>
#include <fmt/format.h>

namespace chaman::menu {

namespace {

// Answers which team of a stored list may be played, draws teams as badges and tiles, and builds
// the covers and rules that the competition pages lean on. Choices live in the store as positions
// counted from 1, and teamToPlay turns a stored choice into a playable one without writing it
// back. Gates, StoreWatch, ChosenInView and LockedHeading are not told of changes but read the
// store again on their updates. addCompetitionRules has to run before markChosen and the page
// builders, which follow the pointers it fills in.
bool isNationList(const TeamList& list) {
    for (const TeamList* nations :
         {&FriendlyNationNames, &NationsCupNames, &AsianFriendlyNationNames, &AsianCupNationNames}) {
        // Lists are told apart by where their teams are stored, not by their contents, so a copy
        // with storage of its own would not count as a nation list and would get crests instead of
        // flags.
        if (nations->teams.data() == list.teams.data()) {
            return true;
        }
    }
    return false;
}

/// The user's lists that hold club items, and how many of their first teams are such clubs: those lie under the
/// club overlays, and only the worn one may be played with.
struct ClubList {
    std::string_view key;
    int clubs;
};
// A key that is absent here has no club rule, so any team on its list may be played. In the last
// row positions 1 to 4 are clubs, and those from 5 on are free to choose.
constexpr std::array<ClubList, 5> clubLists{{
    {"PlayerFriendlydress", 16},
    {"Winnerdress", 16},
    {"Jamhazfidress", 16},
    {"Afcdress", 16},
    {"PlayerAfcFriendlydress", 4},
}};

const ClubList* clubListOf(std::string_view key) {
    const auto* found = std::ranges::find(clubLists, key, &ClubList::key);
    // The pointer leads into the constant table, so it stays valid; null means that the list has
    // no clubs to restrict.
    return found == clubLists.end() ? nullptr : found;
}

constexpr float tileGap = 8;
constexpr float badgeShare = 0.42F;

/// Keeps the chosen team's tile in view: a team already chosen when its list opens, such as the club worn, is
/// never left below the fold while the page's start button stands ready for it.
class ChosenInView : public Component {
public:
    // The key is kept as a view, so its text must outlive the component. The tiles must come in
    // list order, since the first one stands for position 1.
    ChosenInView(std::vector<Ref<Object>> tiles, std::string_view key) : tiles_(std::move(tiles)), key_(key) {}

    void onUpdate() override {
        const int chosen = store().getInt(key_);
        // Position 3 is tiles_[2]. Zero or a number past the last tile gives no tile, which counts
        // as unseen, so the next valid choice scrolls again.
        const Object* tile = chosen >= 1 && chosen <= static_cast<int>(tiles_.size())
                                 ? tiles_[static_cast<std::size_t>(chosen - 1)].get()
                                 : nullptr;
        const bool seen = tile && tile->active();
        // Scrolls at two moments: when the tile comes into sight, and when the choice moves while
        // the list is open. Revealing on each update would pull the list back whenever the player
        // scrolls away.
        if (seen && (!wasSeen_ || chosen != shown_)) {
            if (ui::ScrollList* list = listAbove(*tile)) {
                list->reveal(*tile);
            }
            shown_ = chosen;
        }
        wasSeen_ = seen;
    }

private:
    // Climbs from the tile's parent to the root and takes the nearest scroll list. A grid that
    // fits its area has none of its own, and null then means that there is nothing to scroll.
    static ui::ScrollList* listAbove(const Object& tile) {
        for (Object* above = tile.parent(); above; above = above->parent()) {
            if (auto* list = above->find<ui::ScrollList>()) {
                return list;
            }
        }
        return nullptr;
    }

    std::vector<Ref<Object>> tiles_;
    std::string_view key_;
    int shown_ = 0;
    bool wasSeen_ = false;
};

} // namespace

void Gates::onUpdate() {
    for (const Gate& gate : gates_) {
        // A gate whose button is gone is passed over, and its condition is not run.
        if (ui::Button* button = gate.button.get()) {
            button->setInteractable(gate.condition(store()));
        }
    }
}

void StoreWatch::showWhile(Object& object, std::function<bool(const Store&)> condition) {
    // The watcher outlives this call, so it holds a Ref and its own condition instead of
    // references to the arguments.
    add([shown = Ref<Object>(object), condition = std::move(condition)](const Store& store) {
        setShown(shown, condition(store));
    });
}

void StoreWatch::onUpdate() {
    for (const Watcher& watcher : watchers_) {
        watcher(store());
    }
}

// Tells whether a choice stands at all, not whether it may be played: a club that is no longer
// worn still counts.
bool hasTeam(const Store& store, std::string_view key) {
    return teamOn(key, store.getInt(key)) != nullptr;
}

bool mayPlayWith(const Store& store, std::string_view key, int position) {
    if (!teamOn(key, position)) {
        return false;
    }
    const ClubList* clubs = clubListOf(key);
    // With clubs on 1 to 4 and club 3 worn, 3 passes as the worn one, 5 passes as lying past the
    // clubs, and 2 fails.
    return !clubs || position > clubs->clubs || position == store.getInt(rowOf(Category::team).key);
}

bool mayPlayWith(const Store& store, std::string_view key) {
    return mayPlayWith(store, key, store.getInt(key));
}

int firstPlayable(const Store& store, std::string_view key) {
    const ClubList* clubs = clubListOf(key);
    // The worn club comes first. When it has no place among this list's clubs, the scan below
    // passes over them and stops at the first team after them, such as 5 on a list with 4 clubs.
    if (const int worn = store.getInt(rowOf(Category::team).key);
        clubs && worn <= clubs->clubs && mayPlayWith(store, key, worn)) {
        return worn;
    }
    // The scan ends at the first position without a team, so a list's positions must run from 1
    // without gaps. Zero, which is no position, reports that nothing may be played.
    for (int position = 1; teamOn(key, position); ++position) {
        if (mayPlayWith(store, key, position)) {
            return position;
        }
    }
    return 0;
}

// Keeps the stored choice while it is allowed and otherwise offers a replacement. With club 2
// stored and club 5 worn on a list of 16 clubs the result is 5, while the store still says 2. A
// list with no choice yet gives 0, so no team is put forward before the player has picked one.
int teamToPlay(const Store& store, std::string_view key) {
    if (mayPlayWith(store, key)) {
        return store.getInt(key);
    }
    return hasTeam(store, key) ? firstPlayable(store, key) : 0;
}

Picture teamBadge(const TeamList& list, int position) {
    const Team* team = list.at(position);
    if (!team) {
        return {};
    }
    // A nation without a flag picture falls through to a drawn crest, and a team without a home
    // kit gets lapis and cream.
    if (isNationList(list)) {
        if (Picture flag = art::flagPicture(team->id)) {
            return flag;
        }
    }
    const Kit* kit = homeKitOf(team->id);
    return art::crestPicture(team->id, kit ? kit->shirt : art::palette::lapis, kit ? kit->second : art::palette::cream);
}

Material teamBadgeMaterial(const TeamList& list, int position) {
    return {.texture = teamBadge(list, position)};
}

// Index 0 holds the badge of position 1, so whoever reads the result by a stored position has to
// subtract one.
std::vector<Material> teamBadges(const TeamList& list) {
    std::vector<Material> badges;
    for (int position = 1; position <= list.size(); ++position) {
        badges.push_back(teamBadgeMaterial(list, position));
    }
    return badges;
}

ui::Button& teamTile(Object& parent, std::string name, ui::Box box, const TeamList& list, int position) {
    art::Tile tile = art::tile(parent, std::move(name), box);
    const Team* team = list.at(position);
    art::image(tile.face, {{0.5F, 0}, {0, 2}, {0, 0}, {1, badgeShare}}, teamBadge(list, position));
    // Clear of the tile's rounded edge; a long name takes two lines before it shrinks.
    TextStyle style = art::sized(art::style::body, 20);
    style.wraps = true;
    art::label(tile.face, {{0.5F, 1}, {0, -4}, {-16, -4}, {1, 1 - badgeShare}}, team ? team->label : "", style);
    return tile.button;
}

// With toPlay the ring marks what teamToPlay gives, which may differ from the stored choice;
// without it the ring sits on the stored position. The watchers capture the key as a view, so its
// text must live as long as they do. A second call for the same tiles would add a second set of
// rings.
void markChosen(MenuContext& context, const std::vector<ui::Button*>& tiles, std::string_view key, bool toPlay) {
    StoreWatch& watch = *competitionParts(context).watch;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Object& ring = ui::addFrame(tiles[i]->object(), ui::fill(), "chosen ring");
        // The fill is fully transparent, so the tile shows through and the border alone marks it.
        ring.add<ui::Plate>(ui::Plate::Settings{.color = art::palette::saffron.withAlpha(0),
                                                .radius = 18,
                                                .border = 4,
                                                .borderColor = art::palette::saffron});
        art::image(ring, ui::topLeft(4, 4, {28, 28}), art::icon("tick"), art::palette::saffron);
        const int position = static_cast<int>(i) + 1;
        watch.showWhile(ring, [key, position, toPlay](const Store& store) {
            return (toPlay ? teamToPlay(store, key) : store.getInt(key)) == position;
        });
    }
    std::vector<Ref<Object>> objects;
    objects.reserve(tiles.size());
    for (ui::Button* tile : tiles) {
        objects.emplace_back(tile->object());
    }
    context.parts.rules->add<ChosenInView>(std::move(objects), key);
}

std::vector<ui::Button*> teamGrid(Object& parent, ui::Box box, std::string_view prefix, const TeamList& list,
                                  int columns) {
    Object& area = ui::addFrame(parent, box, "teams");
    const Vec2 size = ui::sizeOf(area);
    // Fits square cells to the width: 400 with 3 columns leaves 400 - 2 * 8 = 384, so each side is
    // 128. There must be at least one column.
    const float side = (size.x - tileGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const ui::Grid grid{.columns = columns, .cell = {side, side}, .gap = {tileGap, tileGap}};
    const int teams = list.size();
    Object* holder = &area;
    // A scroll list is built just for a grid taller than the area; its content gets the grid's
    // full height, and the tiles go in there instead.
    if (grid.height(teams) > size.y) {
        holder = &art::scrollList(area, ui::fill(), {size.x, grid.height(teams)}).content();
    }
    std::vector<ui::Button*> tiles;
    for (int position = 1; position <= teams; ++position) {
        // Names count from 1 like positions while cells count from 0: the prefix "afc.team." and
        // position 3 give "afc.team.3" in cell 2.
        tiles.push_back(
            &teamTile(*holder, std::string(prefix) + std::to_string(position), grid.at(position - 1), list, position));
    }
    return tiles;
}

ui::Button& askFirst(MenuContext& context, ui::Button& button, std::string_view title, std::string_view question) {
    // Costly actions belong on the returned button; chained to the one passed in, they would run
    // with the press that asks.
    return art::askFirst(context.dialogLayer, button, title, question);
}

Object& lockCover(Object& parent, ui::Box box, std::string name, std::string_view reason) {
    Object& cover = ui::addFrame(parent, box, std::move(name));
    cover.add<ui::Cover>();
    art::plate(cover, ui::fill(), art::palette::night, 16);
    art::lockVeil(cover, reason);
    return cover;
}

TeamLock teamLock(Object& parent, ui::Box box, std::string_view reason) {
    Object& cover = ui::addFrame(parent, box, "teamlock");
    cover.add<ui::Cover>();
    art::plate(cover, ui::fill(), art::palette::night, 16);
    constexpr float badgeSide = 120;
    constexpr float badgeTop = 28;
    // Starts without a picture, as the name below starts without text. Both go back to the caller,
    // who gives them to a LockedHeading to fill from the store.
    auto& badge = art::image(cover, ui::top(0, badgeTop, {badgeSide, badgeSide}), {});
    // Sits at the badge's lower corner: its top is 28 + 120 - 36 = 112 and its foot 152, which
    // stays above the name at 156.
    art::image(cover, ui::top(badgeSide / 2 + 8, badgeTop + badgeSide - 36, {40, 40}), art::icon("lock"),
               art::palette::saffron);
    constexpr float nameTop = badgeTop + badgeSide + 8;
    auto& name = art::label(cover, ui::topStrip(nameTop, 40, 16), "",
                            art::aligned(art::sized(art::style::heading, 28), Align::centre));
    // Above the change-team button that the lock may hold at its foot.
    art::label(cover, ui::inset(nameTop + 48, 16, 112, 16), reason,
               art::aligned(art::sized(art::style::caption, 20), Align::centre))
        .style.color = art::palette::cream;
    return {cover, badge, name};
}

// The components live on the rules object while the scene's state keeps plain pointers to them, so
// they must stay there as long as the pages use them.
CompetitionParts& addCompetitionRules(MenuContext& context) {
    Object& rules = *context.parts.rules;
    CompetitionParts& parts = context.scene.state<CompetitionParts>();
    parts.teams = &rules.add<ItemChange>();
    parts.league = &rules.add<GhahremaniInMenu>();
    // The order has to be that of Cup's numbers: the cup pages pick their rule by that number, and
    // the continue prompts pair the same index with a name and a list page.
    parts.cups = {&rules.add<JamHazfiInMenu>(), &rules.add<AfcInMenu>(), &rules.add<NationalInMenu>(),
                  &rules.add<AsiaNationalInMenu>()};
    parts.friendly = &rules.add<ReghabatiInMenu>();
    parts.bigPrize = &rules.add<JayzeBozorgInMenu>();
    parts.gates = &rules.add<Gates>();
    parts.watch = &rules.add<StoreWatch>();
    return parts;
}

CompetitionParts& competitionParts(MenuContext& context) {
    return context.scene.state<CompetitionParts>();
}

void LockedHeading::onUpdate() {
    ui::Label* heading = settings_.heading.get();
    const Object* lock = settings_.lock.get();
    if (!heading || !lock) {
        return;
    }
    // The label's own text is saved before it is first replaced, so that it can be put back when
    // the lock goes.
    if (open_.empty()) {
        open_ = heading->text();
    }
    if (!lock->shown()) {
        heading->setText(open_);
        return;
    }
    const int position = store().getInt(settings_.key);
    // Without a list, or without a team at the stored position, the heading shows the locked text
    // alone, with no colon after it.
    const Team* team = settings_.list ? settings_.list->at(position) : nullptr;
    heading->setText(team ? fmt::format("{}: {}", settings_.locked, team->label) : std::string(settings_.locked));
    showTeam(team, position);
}

void LockedHeading::showTeam(const Team* team, int position) {
    if (ui::Image* badge = settings_.badge.get()) {
        badge->object().setShown(team != nullptr);
        // Positions count from 1, hence the minus one below. With too few badges the picture is
        // left as it was.
        if (team && position <= static_cast<int>(badges_.size())) {
            badge->setMaterial(badges_[static_cast<std::size_t>(position - 1)]);
        }
    }
    if (ui::Label* name = settings_.name.get()) {
        name->setText(team ? std::string(team->label) : std::string());
    }
}

Object& listRoom(MenuContext& context, TeamListPage page) {
    // The competitions page must have been built before, since it registers the list frame that is
    // followed here.
    Object* list = context.parts.shop->settings().teamLists[static_cast<std::size_t>(page)].get();
    // The list's heading ends at 24 + 48 = 72, so a room that starts at 80 stays clear of it.
    return ui::addFrame(*list, ui::inset(80, 24, 24, 24), "room");
}

} // namespace chaman::menu
