/*
 * Runs a cup's menu page as a small state machine kept in the store. The buttons mostly write
 * keys, and refresh reads them back and repaints locks, bracket and start buttons, so the page can
 * be rebuilt from the store alone. Two keys describe the state: progress holds the stage won or a
 * page state, lock the stage started or a page state. The exit panel and its slide are moved
 * directly and are not stored.
 */
#include "cups/cup_in_menu.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"

#include <string>

namespace chaman {

namespace {

// The page's states, beside the stages 1 to 4.
constexpr int started = 10;
constexpr int teamChanging = 11;
constexpr int left = 12;
constexpr int restarted = 20;
// The same four states as the lock key holds them. They start at 5 because 1 to 4 there mean a
// stage that was started.
constexpr int lockStarted = 5;
constexpr int lockTeamChanging = 6;
constexpr int lockLeft = 7;
constexpr int lockRestarted = 8;

// Teams count from 1, so team 3 wears crests[2]. A missing picture or a team without a crest
// leaves the picture as it was.
void wear(const Ref<ui::Image>& picture, const std::vector<Material>& crests, int team) {
    ui::Image* target = picture.get();
    if (target && team >= 1 && team <= static_cast<int>(crests.size())) {
        target->setMaterial(crests[static_cast<std::size_t>(team - 1)]);
    }
}

} // namespace

// Moves the page to a new state. Both keys must change together, since refresh reads the two
// separately; the stage number that either held before is overwritten.
void CupInMenuBase::writeState(int progress, int lock) {
    store().setInt(cup_.progress, progress);
    store().setInt(cup_.lock, lock);
    playClick(game());
}

// Stores the choice for the bracket alone; the team-choice key userTeam is not written here. The
// crests change when refresh next reads bracketTeam.
void CupInMenuBase::Team(int team) {
    if (!cup_.userList->at(team)) {
        log().fault("the cup has no team " + std::to_string(team));
        return;
    }
    store().setInt(cup_.bracketTeam, team);
    playClick(game());
}

void CupInMenuBase::Arrow() {
    writeState(started, lockStarted);
}

// Records that a stage begins, not that it is won: stage tells the match which buttons to show,
// lock tells this page. Progress stays as it was, so after Game(3) it still reads 2 until the
// match reports the win.
void CupInMenuBase::Game(int stage) {
    if (stage < 1 || stage > cupStages) {
        log().fault("a cup has no stage " + std::to_string(stage));
        return;
    }
    game().requestScene(scene_name::competitionMatch);
    store().setInt(cup_.stage, stage);
    store().setInt(cup_.lock, stage);
    playClick(game());
}

void CupInMenuBase::ChangeTeam() {
    writeState(teamChanging, lockTeamChanging);
}

void CupInMenuBase::CupExit() {
    writeState(left, lockLeft);
}

void CupInMenuBase::RestartTeamChange() {
    writeState(restarted, lockRestarted);
}

void CupInMenuBase::CupExitPanel() {
    setShown(settings_.exitPanel, true);
    playClick(game());
}

void CupInMenuBase::NoCupExit() {
    setShown(settings_.exitPanel, false);
    playClick(game());
}

void CupInMenuBase::ExitCupAnimRun() {
    openPanel(settings_.exitSlide);
    playClick(game());
}

void CupInMenuBase::ExitCupAnimBack() {
    closePanel(settings_.exitSlide);
    playClick(game());
}

// 2 marks the offer as answered, and refresh then hides it. The match writes 1 to bring it back.
void CupInMenuBase::ContinueClose() {
    store().setInt(cup_.continuePrompt, 2);
    playClick(game());
}

// The order matters because the steps set the same objects and the last one wins. With the final
// started but not won, lock is 4 and progress 3: showLocks closes the bracket, then showProgress
// opens it again. Likewise row 1 is shown for the stored team first, so that showProgress can hide
// it while the team is being changed.
void CupInMenuBase::refresh() {
    if (const int prompt = store().getInt(cup_.continuePrompt); prompt == 1 || prompt == 2) {
        setShown(settings_.continuePrompt, prompt == 1);
    }
    showLocks(store().getInt(cup_.lock));
    if (const int team = store().getInt(cup_.bracketTeam); cup_.userList->at(team)) {
        dressBracket(team);
        setShown(settings_.rows[0], true);
    }
    showProgress(store().getInt(cup_.progress));
}

// Values 1 to 3 and 5 count as a running cup, 4 and 6 to 8 as a stopped one; others, such as 0,
// change nothing.
void CupInMenuBase::showLocks(int lock) {
    const bool runs = (lock >= 1 && lock <= 3) || lock == lockStarted;
    const bool stops = lock == 4 || lock == lockTeamChanging || lock == lockLeft || lock == lockRestarted;
    if (!runs && !stops) {
        return;
    }
    setShown(settings_.teamlock, runs);
    setShown(settings_.cuplock, !runs);
    // In these two states the change-team button keeps whatever visibility it had.
    if (lock != lockStarted && lock != lockTeamChanging) {
        setShown(settings_.teamchange, runs);
    }
}

void CupInMenuBase::dressBracket(int team) {
    for (const Ref<ui::Image>& picture : settings_.user) {
        wear(picture, settings_.userCrests, team);
    }
    for (int row = 1; row <= cupStages; ++row) {
        const CupInMenuBase::Pictures& pictures = settings_.computer[static_cast<std::size_t>(row - 1)];
        // Stops at the row's number of entries even if more pictures are given, and skips entries
        // that have no picture, so a partly filled page still works.
        for (int slot = 0; slot < computerSlots[static_cast<std::size_t>(row - 1)]; ++slot) {
            if (slot < static_cast<int>(pictures.size())) {
                wear(pictures[static_cast<std::size_t>(slot)], settings_.computerCrests,
                     bracketTeam(cup_.cup, row, slot, team));
            }
        }
    }
}

void CupInMenuBase::showProgress(int progress) {
    if (progress == started) {
        setShown(settings_.start[0], true);
    } else if (progress == teamChanging) {
        setShown(settings_.start[0], false);
        setShown(settings_.rows[0], false);
    } else if (progress == left || progress == restarted || progress == cupStages) {
        // For left, the locks stay as showLocks set them. A won final writes progress alone, so
        // its locks have to be set here.
        if (progress != left) {
            setShown(settings_.teamchange, false);
            setShown(settings_.teamlock, false);
            setShown(settings_.cuplock, true);
        }
        setShown(settings_.start, false);
        for (const Objects& row : settings_.rows) {
            setShown(row, false);
        }
    } else if (progress >= 1 && progress < cupStages) {
        // Stages 1 to k are won: rows 2 to k + 1 are reached and stage k + 1 is open.
        setShown(settings_.teamlock, true);
        setShown(settings_.cuplock, false);
        setShown(settings_.teamchange, true);
        for (int stage = 1; stage <= progress; ++stage) {
            setShown(settings_.start[static_cast<std::size_t>(stage - 1)], false);
        }
        // Progress is at most 3 here, so the index stays inside the array. With progress 2,
        // start[0] and start[1] are hidden, start[2] is shown, and so are rows[1] and rows[2].
        setShown(settings_.start[static_cast<std::size_t>(progress)], true);
        for (int row = 2; row <= progress + 1; ++row) {
            setShown(settings_.rows[static_cast<std::size_t>(row - 1)], true);
        }
    }
}

} // namespace chaman
