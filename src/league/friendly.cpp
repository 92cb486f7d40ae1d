/*
 * Plays a single friendly through two store keys: the menu's start button sets the playing key and
 * asks for the match, whose finish panel follows that key. FinishGame closes the friendly, while
 * Continue goes back to the menu and raises a prompt there. Each refresh applies the keys to the
 * objects.
 */
#include "league/friendly.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"
#include "shared/teams.h"

namespace chaman {

namespace {

// 1 while the friendly is on, 2 once it has ended.
constexpr std::string_view playing = "reghabatiingame";
constexpr std::string_view continuePrompt = "reghabaticontinue";
/// Written when a friendly ends, and read by nothing.
constexpr std::string_view finishedMarker = "reghabati";
constexpr int finishedMark = 4;

// 1 shows the object and 2 hides it; with another value it stays as the scene has it.
void showByKey(const Store& store, std::string_view key, const Ref<Object>& object) {
    if (const int value = store.getInt(key); value == 1 || value == 2) {
        setShown(object, value == 1);
    }
}

} // namespace

void ReghabatiInMenu::ReghabatiStartGame() {
    game().requestScene(scene_name::competitionMatch);
    store().setInt(playing, 1);
    playClick(game());
}

void ReghabatiInMenu::ContinueClose() {
    store().setInt(continuePrompt, 2);
    playClick(game());
}

void ReghabatiInMenu::refresh() {
    showByKey(store(), continuePrompt, settings_.continuePrompt);
}

void ReghabatiInGame::FinishGame() {
    game().requestScene(scene_name::menu);
    store().setInt(playing, 2);
    store().setInt(finishedMarker, finishedMark);
    playClick(game());
}

// Leaves the playing key alone, so a friendly at 1 does not count as ended.
void ReghabatiInGame::Continue() {
    game().requestScene(scene_name::menu);
    store().setInt(continuePrompt, 1);
    playClick(game());
}

void ReghabatiInGame::FriendlyReboot() {
    store().setInt("friendly", 2);
    store().setInt("PlayerFriendlydress", noTeam);
    playClick(game());
}

void ReghabatiInGame::refresh() {
    showByKey(store(), playing, settings_.finishPanel);
}

} // namespace chaman
