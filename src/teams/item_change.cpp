/*
 * Turns the presses on the team-choice screens into stored keys and draws the screens from those
 * keys. Most handlers write a key and click; refresh later reads the keys and picks the ticks,
 * lists, kits, names and menu objects to show. A team press does more: it also signals the side's
 * panel, hides its menu object and sets a flag that makes the next update refresh. Team families
 * come from a shared table, whose order the friendly and cup settings arrays depend on.
 */
#include "teams/item_change.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"

#include <string>

namespace chaman {

namespace {

constexpr std::array<std::string_view, 2> tickKeys{"FriendlyTeamsTickP", "FriendlyTeamsTickC"};
constexpr std::array<std::string_view, 2> selectKeys{"Select1", "Select2"};
constexpr std::string_view objectsKey = "Objects";
constexpr std::string_view trainingListKey = "CpuTraningObjects";
constexpr int computerHasNoList = 5;
constexpr int trainingLists = 4;
constexpr int bigClubs = 4;

/// The cups' user families, in the order of the settings' cup arrays.
constexpr std::array cupFamilies{TeamFamily::jamhazfi, TeamFamily::afc, TeamFamily::national, TeamFamily::asiaNational};

/// For each cup, the marker pair that shows its second object when the user's team is at a position; 0 for none.
/// A pair shows its first object otherwise.
constexpr std::array<std::array<int, 17>, 4> secondMarkers{{
    //  -  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
    {0, 0, 4, 0, 3, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0},
    {},
    {0, 0, 4, 0, 3, 0, 0, 1, 0, 2, 1, 0, 0, 3, 2, 0, 0},
    {0, 0, 0, 2, 3, 3, 0, 1, 0, 2, 0, 0, 0, 1, 0, 4, 0},
}};
// In the order of cupFamilies. The false entry matches the empty row of secondMarkers, and
// showCups tests it before it touches a cup's markers.
constexpr std::array<bool, 4> cupHasMarkers{true, false, true, true};
/// Only the world nations cup shows its menu object on an empty slot.
constexpr std::array<bool, 4> menuShownWhenEmpty{false, false, true, false};

// The position counts from 1 and only its upper end is checked here, so callers first make sure
// that the list has a team there. With fewer kits than teams the picture stays as it was, but the
// name still changes.
void dress(const KitPreview& preview, const Team& team, int position) {
    if (ui::Image* kit = preview.kit.get(); kit && position <= static_cast<int>(preview.kits.size())) {
        kit->setMaterial(preview.kits[static_cast<std::size_t>(position - 1)]);
    }
    if (Text* name = preview.name.get()) {
        name->setText(team.label);
    }
}

// Pair 3 is elements 4 and 5: with secondOfPair 3, element 4 hides and element 5 shows, while the
// other pairs show their first element. With 0 all pairs show their first. A pair that the list
// doesn't hold in full is skipped.
void showMarkers(const Objects& markers, int secondOfPair) {
    for (int pair = 1; pair <= ItemChange::markerPairs; ++pair) {
        const bool second = pair == secondOfPair;
        const auto first = static_cast<std::size_t>(2 * pair - 2);
        if (first + 1 < markers.size()) {
            setShown(markers[first], !second);
            setShown(markers[first + 1], second);
        }
    }
}

} // namespace

void ItemChange::onUpdate() {
    // A team button hides its side's menu object, which the screen shows again while the side has a team.
    if (handled_) {
        // Cleared before the refresh, so several presses between two updates share one forced
        // refresh.
        handled_ = false;
        refresh();
    }
    StoreDisplay::onUpdate();
}

void ItemChange::writeAndClick(std::string_view key, int value) {
    store().setInt(key, value);
    playClick(game());
}

void ItemChange::ClosePanel() {
    setShown(settings_.shopItem, false);
    playClick(game());
}

void ItemChange::AllItemsPanel() {
    setShown(settings_.shopItem, true);
    playClick(game());
}

void ItemChange::ShowCaseNext() {
    setShown(settings_.showCaseContent[0], false);
    setShown(settings_.showCaseContent[1], true);
    playClick(game());
}

void ItemChange::ShowCasePervius() {
    setShown(settings_.showCaseContent[0], true);
    setShown(settings_.showCaseContent[1], false);
    playClick(game());
}

void ItemChange::FriendlyTick(Side side, int list) {
    if (list < 1 || list > friendlyLists) {
        log().fault("there is no friendly list " + std::to_string(list));
        return;
    }
    writeAndClick(tickKeys[static_cast<std::size_t>(side)], list);
}

void ItemChange::Next(NextMatch match) {
    writeAndClick(objectsKey, static_cast<int>(match));
}

bool ItemChange::isTrainingList(int list) {
    if (list < 1 || list > trainingLists) {
        log().fault("there is no training list " + std::to_string(list));
        return false;
    }
    return true;
}

void ItemChange::CpuTraning(int list) {
    if (isTrainingList(list)) {
        writeAndClick(trainingListKey, list);
    }
}

// The list is checked before either key is written, so a bad number leaves the old pair of keys
// whole.
void ItemChange::showTrainingList(NextMatch match, int list) {
    if (isTrainingList(list)) {
        store().setInt(objectsKey, static_cast<int>(match));
        store().setInt(trainingListKey, list);
    }
}

void ItemChange::CpuFriendlyList(int list) {
    if (list < 1 || list > friendlyLists) {
        log().fault("there is no friendly list " + std::to_string(list));
        return;
    }
    writeAndClick("CpuFriendlyObjects", list);
}

void ItemChange::AllFriendlyObjectsFalse() {
    // Written straight to the key, past the range check of CpuFriendlyList, because 5 marks the
    // lack of a list and names none.
    writeAndClick("CpuFriendlyObjects", computerHasNoList);
}

// The position is checked against the family's list first, so a bad one changes neither the store
// nor the screen. The panel is signalled at once, and handled_ leaves the redrawing of the side to
// the next update.
void ItemChange::Pick(TeamFamily family, int position) {
    const TeamFamilyRow& row = teamFamily(family);
    if (!row.list->at(position)) {
        log().fault(std::string{row.prefix} + " has no team " + std::to_string(position));
        return;
    }
    store().setInt(row.key, position);
    if (row.side == Side::user) {
        // The cheer follows the user's team only; a pick for the computer leaves "Tashvigh" alone.
        store().setInt("Tashvigh", cheerFor(*row.list, position));
    }
    signalPanel(row.panel);
    handled_ = true;
    playClick(game());
}

// Only families marked clearable accept this. It writes the key and clicks, but signals no panel
// and leaves handled_ unset; showCups acts on the emptied slot of a cup.
void ItemChange::False(TeamFamily family) {
    const TeamFamilyRow& row = teamFamily(family);
    if (!row.clearable) {
        log().fault(std::string{row.prefix} + " has no empty slot");
        return;
    }
    writeAndClick(row.key, noTeam);
}

void ItemChange::signalPanel(TeamPanel panel) {
    Ref<Animator> animator;
    Ref<Object> menu;
    switch (panel) {
    case TeamPanel::none:
        return;
    case TeamPanel::friendlyUser:
    case TeamPanel::friendlyComputer: {
        const auto side = static_cast<std::size_t>(panel == TeamPanel::friendlyComputer);
        animator = settings_.friendlyPanels[side];
        menu = settings_.friendlyMenus[side];
        break;
    }
    default: {
        // The cup panels must stand together in TeamPanel, jamhazfi first and in the order of the
        // cup arrays: afc has to come out as 1 to reach the Asian club cup's entries. A new panel
        // that is not a cup needs a case of its own, or it lands here with a wrong index.
        const auto cup = static_cast<std::size_t>(static_cast<int>(panel) - static_cast<int>(TeamPanel::jamhazfi));
        animator = settings_.cupPanels[cup];
        menu = settings_.cupMenus[cup];
    }
    }
    if (Animator* target = animator.get()) {
        target->setBool("Idle", true);
    }
    setShown(menu, false);
}

// Each part acts only on a value in its range. Any other value leaves the objects as they were, so
// an unset key keeps what the scene shows.
void ItemChange::refresh() {
    for (std::size_t i = 0; i < selectKeys.size(); ++i) {
        const int value = store().getInt(selectKeys[i]);
        if (value == 1 || value == 2) {
            showOnly(settings_.selectItems[i], value - 1);
        }
    }
    for (std::size_t side = 0; side < tickKeys.size(); ++side) {
        const int list = store().getInt(tickKeys[side]);
        // Lists count from 1 and elements from 0: list 2 shows element 1 in all four groups, which
        // must therefore share one order.
        if (list >= 1 && list <= friendlyLists) {
            showOnly(settings_.friendlyTicks[side], list - 1);
            showOnly(settings_.friendlyTeams[side], list - 1);
            showOnly(settings_.friendlyChangeText[side], list - 1);
            showOnly(settings_.friendlyChangeDress[side], list - 1);
        }
    }
    showFriendlies();
    showTeam(settings_.winner, "Winnerdress", DomesticClubNames);
    if (const int club = store().getInt("Winnerdress"); DomesticClubNames.at(club)) {
        showOnly(settings_.teams, club - 1);
    }
    showCups();
}

void ItemChange::showTeam(const KitPreview& preview, std::string_view key, const TeamList& list) {
    const int position = store().getInt(key);
    if (const Team* team = list.at(position)) {
        dress(preview, *team, position);
    }
}

void ItemChange::showFriendlies() {
    // Takes the first eight rows of the family table, one for each friendly kit. Those rows must
    // stay the friendly families, in the order of friendlyKits, or a kit would follow another
    // family's key.
    const std::span<const TeamFamilyRow> friendlies = teamFamilies().first(settings_.friendlyKits.size());
    for (std::size_t i = 0; i < friendlies.size(); ++i) {
        const TeamFamilyRow& row = friendlies[i];
        const int position = store().getInt(row.key);
        const Team* team = row.list->at(position);
        if (!team) {
            continue;
        }
        dress(settings_.friendlyKits[i], *team, position);
        // The four families of a side share one menu object, so a team in any of them is enough to
        // show it.
        setShown(settings_.friendlyMenus[static_cast<std::size_t>(row.side)], true);
        if (row.family == TeamFamily::playerFriendly) {
            showOnly(settings_.friendlyItem, position - 1);
            // Club 4 changes both pictures; club 5 changes friendlyItem alone and leaves
            // friendlyItem2 on its last picture.
            if (position <= bigClubs) {
                showOnly(settings_.friendlyItem2, position - 1);
            }
        }
    }
}

// A slot has three cases: a team dresses the preview and shows the menu object, noTeam hides the
// markers, and any other value changes nothing. Emptying a slot does not reset the preview's kit
// or name.
void ItemChange::showCups() {
    for (std::size_t cup = 0; cup < cupFamilies.size(); ++cup) {
        const TeamFamilyRow& row = teamFamily(cupFamilies[cup]);
        const int position = store().getInt(row.key);
        if (const Team* team = row.list->at(position)) {
            dress(settings_.cups[cup], *team, position);
            if (cupHasMarkers[cup]) {
                // The marker table has columns for positions 0 to 16, so a longer list for a cup
                // with markers needs wider rows. Position 4 in the nations cup gives 3, the second
                // object of pair 3.
                showMarkers(settings_.cupMarkers[cup], secondMarkers[cup][static_cast<std::size_t>(position)]);
            }
            setShown(settings_.cupMenus[cup], true);
        } else if (position == noTeam) {
            if (cupHasMarkers[cup]) {
                setShown(settings_.cupMarkers[cup], false);
            }
            if (menuShownWhenEmpty[cup]) {
                setShown(settings_.cupMenus[cup], true);
            }
        }
    }
}

} // namespace chaman
