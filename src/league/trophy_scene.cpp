/*
 * Shows the cup whose number is in the store, and on the way out asks for the menu and stores the
 * number that hides them all.
 */
#include "league/trophy_scene.h"

#include "league/trophies.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/scene_names.h"

namespace chaman {

void CupShow::CupShowRestart() {
    game().requestScene(scene_name::menu);
    store().setInt(trophy_key::shown, trophy::none);
    playClick(game());
}

void CupShow::refresh() {
    const int value = store().getInt(trophy_key::shown);
    if (value >= 1 && value <= trophies) {
        // Stored numbers start at 1 and positions at 0: 3 shows entry 2.
        showOnly(settings_.trophies, value - 1);
    } else if (value == trophy::none) {
        setShown(settings_.trophies, false);
    }
}

} // namespace chaman
