#pragma once

#include "cups/cup_in_menu.h"
#include "league/big_prize.h"
#include "league/friendly.h"
#include "league/league_in_menu.h"
#include "scenes/menu/menu_context.h"
#include "teams/item_change.h"

#include <functional>

// The competitions' own pages: the team lists behind the tickets, the league's ladder, the cups' brackets, the
// friendly's two sides and the big prize. Their rules stand on the menu's rules object.
namespace chaman::menu {

struct CompetitionParts {
    ItemChange* teams = nullptr;
    GhahremaniInMenu* league = nullptr;
    std::array<CupInMenuBase*, cupCount> cups{};
    ReghabatiInMenu* friendly = nullptr;
    JayzeBozorgInMenu* bigPrize = nullptr;
    class Gates* gates = nullptr;
    class StoreWatch* watch = nullptr;
};

/// Each frame, lets a button be pressed only while its condition holds.
class Gates : public Component {
public:
    using Condition = std::function<bool(const Store&)>;

    void add(ui::Button& button, Condition condition) { gates_.push_back({button, std::move(condition)}); }
    void onUpdate() override;

private:
    struct Gate {
        Ref<ui::Button> button;
        Condition condition;
    };
    std::vector<Gate> gates_;
};

/// Each frame, hands the store to its watchers, which show or word a part of a page by what it holds.
class StoreWatch : public Component {
public:
    using Watcher = std::function<void(const Store&)>;

    void add(Watcher watcher) { watchers_.push_back(std::move(watcher)); }
    /// Shows the object exactly while the condition holds.
    void showWhile(Object& object, std::function<bool(const Store&)> condition);
    void onUpdate() override;

private:
    std::vector<Watcher> watchers_;
};

/// The names beside the crests of each cup's first row, for the user's team.
class BracketNames : public Component {
public:
    void add(Cup cup, int entry, ui::Label& label);
    void onUpdate() override;

private:
    struct Name {
        Cup cup;
        int entry; ///< 0 for the user's.
        Ref<ui::Label> label;
    };
    std::vector<Name> names_;
};

/// Whether the key names a team of its list.
bool hasTeam(const Store& store, std::string_view key);

/// Whether the user may begin with the team at `position` of the key's list, or with the one that the key holds: a
/// team of the list and, where the list holds club items, the club that the user wears. A key left from an earlier
/// run may name a club that is no longer worn.
bool mayPlayWith(const Store& store, std::string_view key, int position);
bool mayPlayWith(const Store& store, std::string_view key);

/// The team that a list gives the user when none may be played with: the worn club where the list holds it, else
/// its first team that may be; 0 if there is none.
int firstPlayable(const Store& store, std::string_view key);

/// A team's crest, or its flag for a nation.
Picture teamBadge(const TeamList& list, int position);
Material teamBadgeMaterial(const TeamList& list, int position);
std::vector<Material> teamBadges(const TeamList& list);

/// A tile with the team's badge and name.
ui::Button& teamTile(Object& parent, std::string name, ui::Box box, const TeamList& list, int position);

/// The team that the user's side of a competition begins with: the one that the key holds, or, where that is a
/// club no longer worn, the club worn; 0 while none is chosen that may be played with.
int teamToPlay(const Store& store, std::string_view key);

/// Rings the tile of the team that the key holds, or on the user's side of a competition the tile of the team that
/// it begins with (`teamToPlay`), so that the ring never stands on a club that is only owned.
void markChosen(MenuContext& context, const std::vector<ui::Button*>& tiles, std::string_view key, bool toPlay = false);

/// The tiles of a whole list, four to a row unless told otherwise; a long list scrolls.
std::vector<ui::Button*> teamGrid(Object& parent, ui::Box box, std::string_view prefix, const TeamList& list,
                                  int columns = 3);

/// While a run locks the team, the list's heading names the team that it holds instead of asking for one.
class LockedHeading : public Component {
public:
    struct Settings {
        Ref<Object> lock;
        Ref<ui::Label> heading;
        std::string_view locked; ///< "تیمت در این فصل", before the team's name.
        std::string_view key;    ///< The user's team-choice key.
        const TeamList* list = nullptr;
        /// On the lock: the badge and the name of the team that plays.
        Ref<ui::Image> badge;
        Ref<ui::Label> name;
    };

    explicit LockedHeading(Settings settings)
        : settings_(std::move(settings)),
          badges_(settings_.list ? teamBadges(*settings_.list) : std::vector<Material>{}) {}

    void onUpdate() override;

private:
    void showTeam(const Team* team, int position);

    Settings settings_;
    std::vector<Material> badges_;
    std::string open_;
};

/// Asks first, then runs `yes`'s calls.
ui::Button& askFirst(MenuContext& context, ui::Button& button, std::string_view title, std::string_view question);

/// A pane's lock while a competition has not begun or is under way: solid, so that no name beneath runs into its
/// reason, and swallowing every press on what it covers.
Object& lockCover(Object& parent, ui::Box box, std::string name, std::string_view reason);

/// The team choice's lock while a run holds the team: the team's badge and name over the reason, which its
/// LockedHeading fills.
struct TeamLock {
    Object& cover;
    Ref<ui::Image> badge;
    Ref<ui::Label> name;
};
TeamLock teamLock(Object& parent, ui::Box box, std::string_view reason);

CompetitionParts& addCompetitionRules(MenuContext& context);
CompetitionParts& competitionParts(MenuContext& context);

/// The room below a team list's heading.
Object& listRoom(MenuContext& context, TeamListPage page);

void addTrainingList(MenuContext& context);
void addLeaguePage(MenuContext& context);
void addCupPages(MenuContext& context);
void addFriendlyPage(MenuContext& context);
void addBigPrizePage(MenuContext& context);
void addContinuePrompts(MenuContext& context);
/// The computer's club, its player and its page, under `room`. The clubs' pages lie in `pages`, a frame over the
/// same place drawn above the page's back button, so that Escape goes back from a club's page to the gallery first.
void addClubGallery(MenuContext& context, Object& room, Object& pages);

} // namespace chaman::menu
