/*
 * Ends a league round from the match: the pressed button's handler asks for the next scene and
 * writes the round under the key for its outcome. Win, draw and loss handlers also put a letter
 * into the season's string, from which the menu marks the ladder. FinishGame alone writes
 * progress, which opens the next round there.
 */
#include "league/league_in_game.h"

#include "league/league_keys.h"
#include "league/trophies.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"
#include "shared/teams.h"

#include <string>

namespace chaman {

using namespace league_key;

namespace {

constexpr int rounds = 30;

/// Writes the round's result into the season's record, which a new season begins empty.
void record(Store& store, int round, char result) {
    // The string is empty at the start of a season, so resize fills it to thirty dashes; a win in
    // round 3 then gives "--w" and 27 dashes.
    std::string season = store.getString(results);
    season.resize(rounds, unplayed);
    season[static_cast<std::size_t>(round - 1)] = result;
    store.setString(results, season);
}

} // namespace

// False means that the round was refused and nothing was written. The callers must heed it,
// because record() indexes with round - 1 and would leave the string at round 0.
bool GhahremaniInGame::finishes(int round, std::string_view key, bool toTrophy) {
    if (round < 1 || round > rounds) {
        log().fault("the league has no round " + std::to_string(round));
        return false;
    }
    game().requestScene(toTrophy && round == rounds ? scene_name::trophy : scene_name::menu);
    store().setInt(key, round);
    playClick(game());
    return true;
}

void GhahremaniInGame::FinishGame(int round) {
    finishes(round, progress, true);
}

void GhahremaniInGame::WinFinishGame(int round) {
    if (finishes(round, latestWin, true)) {
        record(store(), round, won);
    }
}

// Passes false for the trophy, as a loss does: a thirtieth round drawn or lost asks for the menu.
void GhahremaniInGame::DrawFinishGame(int round) {
    if (finishes(round, latestDraw, false)) {
        record(store(), round, drawn);
    }
}

void GhahremaniInGame::LoseFinishGame(int round) {
    if (finishes(round, latestLoss, false)) {
        record(store(), round, lost);
    }
}

void GhahremaniInGame::CupShow() {
    store().setInt(trophy_key::shown, trophy::league);
    playClick(game());
}

void GhahremaniInGame::Continue() {
    game().requestScene(scene_name::menu);
    store().setInt(continuePrompt, 1);
    playClick(game());
}

void GhahremaniInGame::BackToMenu() {
    game().requestScene(scene_name::menu);
    store().setInt(ticket, 2);
    playClick(game());
}

void GhahremaniInGame::RestartTeamChange() {
    // Here round is the store key from league_key; in the handlers that take a round, the
    // parameter hides that name.
    store().setInt(round, hideAll);
    playClick(game());
}

void GhahremaniInGame::GhahremaniReboot() {
    store().setInt(ticket, 2);
    store().setInt(team, noTeam);
    playClick(game());
}

void GhahremaniInGame::refresh() {
    const int value = store().getInt(round);
    if (value == hideAll) {
        setShown(settings_.finishPanels, false);
    } else if (value >= 1 && value <= rounds) {
        showOnly(settings_.finishPanels, value - 1);
    }
}

} // namespace chaman
