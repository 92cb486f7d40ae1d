#include "scenes/mend_save.h"

#include "economy/level_progress.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/keys.h"

#include <utility>

namespace chaman {

namespace {

struct SaveMended {
    bool done = false;
};

constexpr std::string_view levelPointsKey = "LevupAmount";
/// A point comes with a won match and the menu offers the level-up at ten, so a real save never holds many more.
constexpr int mostLevelPoints = 10 * LevUpControlScript::pointsPerLevel;

} // namespace

void mendSave(Game& game) {
    if (std::exchange(game.state<SaveMended>().done, true)) {
        return;
    }
    Store& store = game.store();
    for (const std::string_view wallet : {key::coins, key::gems, key::tokens}) {
        if (store.getInt(wallet) < 0) {
            store.setInt(wallet, 0);
        }
    }
    if (const int points = store.getInt(levelPointsKey); points < 0 || points > mostLevelPoints) {
        store.setInt(levelPointsKey, 0);
    }
}

} // namespace chaman
