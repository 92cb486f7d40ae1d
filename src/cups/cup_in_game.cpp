/*
 * Turns the end-of-match buttons into writes on the cup's store keys, some with a scene request,
 * and shows the button group of the stage in play. The menu page reads two of those keys back: the
 * stage won from progress and the offer to go on from continuePrompt.
 */
#include "cups/cup_in_game.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"

#include <string>

namespace chaman {

namespace {

// Shares the stage key with stages 1 to 4, so it must stay outside that range.
constexpr int hideAll = 10;
constexpr std::string_view trophyKey = "cupshow";

} // namespace

void CupInGameBase::FinishGame(int stage) {
    if (stage < 1 || stage > cupStages) {
        log().fault("a cup has no stage " + std::to_string(stage));
        return;
    }
    game().requestScene(stage == cupStages ? scene_name::trophy : scene_name::menu);
    // Storing 2 makes the menu page open stage 3; storing 4 makes it hide the whole bracket.
    store().setInt(cup_.progress, stage);
    playClick(game());
}

void CupInGameBase::CupShow() {
    store().setInt(trophyKey, cup_.trophy);
    playClick(game());
}

void CupInGameBase::Continue() {
    game().requestScene(scene_name::menu);
    store().setInt(cup_.continuePrompt, 1);
    playClick(game());
}

void CupInGameBase::BackToMenu() {
    game().requestScene(scene_name::menu);
    store().setInt(cup_.ticket, 2);
    playClick(game());
}

void CupInGameBase::RestartTeamChange() {
    store().setInt(cup_.stage, hideAll);
    playClick(game());
}

void CupInGameBase::Reboot() {
    store().setInt(cup_.ticket, 2);
    store().setInt(cup_.userTeam, noTeam);
    playClick(game());
}

// A stage of 3 shows group 2 alone; a value such as 0 leaves the groups as they are.
void CupInGameBase::refresh() {
    const int stage = store().getInt(cup_.stage);
    if (stage == hideAll) {
        setShown(settings_.finishPanels, false);
    } else if (stage >= 1 && stage <= cupStages) {
        showOnly(settings_.finishPanels, stage - 1);
    }
}

} // namespace chaman
