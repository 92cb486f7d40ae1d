/*
 * Draws the league's ladder from store keys and writes them when its buttons are pressed. Game
 * stores the round and asks for the match; the results come back as the progress key, the latest
 * win, draw and loss, and the season string. On refresh the lock key sets the locks first, then
 * progress lays out covers and marks, and the results are drawn over them, so that order matters.
 * Progress and lock share one range: 1 to 30 is a round, 31 to 34 a state of the page.
 */
#include "league/league_in_menu.h"

#include "league/league_keys.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"

#include <algorithm>
#include <string>

namespace chaman {

using namespace league_key;

namespace {

/// Shows the objects from `first` to `last`, counting from 0, and hides them all if `shown` is false.
void setRange(const Objects& objects, int first, int last, bool shown) {
    // Stops at the end of the list, so a short or empty one is fine. When first is beyond last
    // nothing happens, as for the covers after round 30 when 29 are played.
    for (int i = first; i <= last && i < static_cast<int>(objects.size()); ++i) {
        setShown(objects[static_cast<std::size_t>(i)], shown);
    }
}

const Ref<Object>& element(const Objects& objects, int index) {
    static const Ref<Object> none;
    return index >= 0 && index < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(index)] : none;
}

} // namespace

// Both keys take the same state; otherwise the locks and the ladder would describe different
// moments.
void GhahremaniInMenu::writeState(int state) {
    store().setInt(progress, state);
    store().setInt(lock, state);
}

void GhahremaniInMenu::Arrow() {
    writeState(seasonStarted);
    for (const std::string_view key : {latestWin, latestDraw, latestLoss}) {
        store().setInt(key, 0);
    }
    // Emptied here and filled with dashes when the first result is recorded.
    store().setString(results, "");
    playClick(game());
}

void GhahremaniInMenu::Game(int round) {
    if (round < 1 || round > rounds) {
        log().fault("the league has no round " + std::to_string(round));
        return;
    }
    game().requestScene(scene_name::competitionMatch);
    // The parameter hides the key of the same name, hence the qualifier. Progress is left alone:
    // starting a round does not finish it.
    store().setInt(league_key::round, round);
    store().setInt(lock, round);
    playClick(game());
}

void GhahremaniInMenu::ChangeTeam() {
    writeState(teamChanging);
    playClick(game());
}

void GhahremaniInMenu::CupExitPanel() {
    setShown(settings_.exitPanel, true);
    playClick(game());
}

void GhahremaniInMenu::NoCupExit() {
    setShown(settings_.exitPanel, false);
    playClick(game());
}

void GhahremaniInMenu::CupExit() {
    writeState(left);
    playClick(game());
}

void GhahremaniInMenu::RestartTeamChange() {
    writeState(restarted);
    playClick(game());
}

void GhahremaniInMenu::ExitCupAnimRun() {
    openPanel(settings_.exitSlide);
    playClick(game());
}

void GhahremaniInMenu::ExitCupAnimBack() {
    closePanel(settings_.exitSlide);
    playClick(game());
}

void GhahremaniInMenu::ContinueClose() {
    store().setInt(continuePrompt, 2);
    playClick(game());
}

// Without a value for teamchange, that button stays as it is.
void GhahremaniInMenu::showLocks(bool seasonRuns, std::optional<bool> teamchange) {
    setShown(settings_.teamlock, seasonRuns);
    setShown(settings_.cuplock, !seasonRuns);
    if (teamchange) {
        setShown(settings_.teamchange, *teamchange);
    }
}

void GhahremaniInMenu::refresh() {
    if (const int prompt = store().getInt(continuePrompt); prompt == 1 || prompt == 2) {
        setShown(settings_.continuePrompt, prompt == 1);
    }
    const int state = store().getInt(lock);
    if (state >= 1 && state <= rounds) {
        showLocks(true, true);
    } else if (state == seasonStarted || state == teamChanging) {
        showLocks(state == seasonStarted, std::nullopt);
    } else if (state == left || state == restarted) {
        showLocks(false, false);
    }
    const int value = store().getInt(progress);
    showProgress(value);
    // States 32 to 34 skip the results, because the latest-result keys may still hold the last
    // season's rounds. State 31 may go through, since Arrow has set those keys to 0.
    if (value < teamChanging || value > restarted) {
        showResults();
    }
    // Round 30 is left out: the season is over and showProgress has already cleared the ladder.
    if (value >= 1 && value < rounds) {
        showSeason(value);
    }
}

void GhahremaniInMenu::showProgress(int value) {
    const int last = rounds - 1;
    if (value == seasonStarted) {
        // A new season opens clean, even in the visit that ended the last: a finished mark left on round 1
        // would cover its button.
        setShown(element(settings_.standby, 0), false);
        setRange(settings_.standby, 1, last, true);
        setRange(settings_.finished, 0, last, false);
        setRange(settings_.drawn, 0, last, true);
        setRange(settings_.lost, 0, last, true);
    } else if (value >= teamChanging && value <= restarted) {
        // No season runs: the last one's marks would stand on the fixtures of the next team.
        setRange(settings_.standby, 0, last, true);
        setRange(settings_.finished, 0, last, false);
        setRange(settings_.drawn, 0, last, true);
        setRange(settings_.lost, 0, last, true);
    } else if (value >= 1 && value < rounds) {
        // Rounds 1 to k are finished and round k + 1 is open.
        showLocks(true, true);
        // With value 4, covers 0 to 4 go, which opens round 5, and 5 to 29 stay; finished marks
        // show at 0 to 3 and are hidden from 4 on.
        setRange(settings_.standby, 0, value, false);
        setRange(settings_.standby, value + 1, last, true);
        setRange(settings_.finished, 0, value - 1, true);
        setRange(settings_.finished, value, last, false);
    } else if (value == rounds) {
        // The lock key may still hold 30 from starting the last round, for which refresh has just
        // shown a running season; this later call reverses it.
        showLocks(false, false);
        setRange(settings_.standby, 0, last, true);
        setRange(settings_.finished, 0, last, false);
    }
}

// The drawn and lost marks work the other way round from the finished ones: hiding the object is
// what marks the round.
void GhahremaniInMenu::showResults() {
    const int last = rounds - 1;
    if (const int won = store().getInt(latestWin); won >= 1 && won < rounds) {
        setShown(element(settings_.finished, won - 1), true);
    } else if (won == rounds) {
        // A win in round 30 ends the season, so the finished marks are cleared instead of one
        // being added.
        setRange(settings_.finished, 0, last, false);
    }
    for (const auto& [key, marks] : {std::pair{latestDraw, &settings_.drawn}, std::pair{latestLoss, &settings_.lost}}) {
        if (const int round = store().getInt(key); round >= 1 && round < rounds) {
            setShown(element(*marks, round - 1), false);
        } else if (round == rounds) {
            setRange(*marks, 0, last, false);
        }
    }
}

void GhahremaniInMenu::showSeason(int played) {
    // Every round played keeps its own result, not only the latest of each: a round lost early is still lost.
    const std::string season = store().getString(results);
    // The string can be shorter than the rounds played, even empty, and must not be read past its
    // end.
    const int recorded = std::min(played, static_cast<int>(season.size()));
    for (int round = 1; round <= recorded; ++round) {
        const char result = season[static_cast<std::size_t>(round - 1)];
        // Wins and dashes need nothing here, since showProgress has set the finished marks. Marks
        // hidden here come back when progress reaches a state from 31 to 34.
        if (result == drawn) {
            setShown(element(settings_.drawn, round - 1), false);
        } else if (result == lost) {
            setShown(element(settings_.lost, round - 1), false);
        }
    }
}

} // namespace chaman
