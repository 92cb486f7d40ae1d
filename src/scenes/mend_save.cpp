#include "scenes/mend_save.h"

#include "economy/level_progress.h"
#include "league/statistics_table.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/ui/input_field.h"
#include "shared/counters.h"
#include "shared/item_cards.h"
#include "shared/keys.h"

#include <utility>

namespace chaman {

namespace {

struct SaveMended {
    bool done = false;
};

constexpr std::string_view levelPointsKey = "LevupAmount";
constexpr std::string_view levelUpdatesKey = "LevupUpdateAmount";
/// 1 once the name prompt has been answered.
constexpr std::string_view namePromptClosedKey = "CreateClose";
/// A point comes with a won match and the menu offers the level-up at ten, so a real save never holds many more.
constexpr int mostLevelPoints = 10 * LevUpControlScript::pointsPerLevel;
/// A match lasts minutes: no one plays ten million of them, nor scores or collects that many of anything.
constexpr int mostOfACount = 10'000'000;

/// A count outside what play can gather, or text where a number belongs, starts from none.
void mend(Store& store, std::string_view key, int most) {
    if (!store.has(key)) {
        return;
    }
    // Text reads as the fallback, which no count can be.
    if (const int count = store.getInt(key, -1); count < 0 || count > most) {
        store.setInt(key, 0);
    }
}

/// A name is kept as the name field would have taken it when typed: so many letters at most, and no control
/// characters or bytes that are not text. A name with no letter left asks for the name again.
void mendName(Store& store) {
    if (store.getInt(namePromptClosedKey) != 1 || !store.has(key::playerName)) {
        return;
    }
    ui::InputField typed({});
    typed.setText(store.getString(key::playerName));
    if (typed.text().find_first_not_of(' ') == std::string::npos) {
        store.setString(key::playerName, "");
        store.setInt(namePromptClosedKey, 0);
    } else if (store.getString(key::playerName) != typed.text()) {
        store.setString(key::playerName, typed.text());
    }
}

/// Whether this run saves nothing beside a save that it could not use but shows a player's progress, read from it
/// or from its backup: then it is no first run, and hands out no welcome gift and asks no name that it could not
/// keep. With nothing read at all, the run is a first run held in memory, so that there is something to play.
bool besideAnUnusableSave(const Store& store) {
    if (!store.has(key::playerName) && !store.has(namePromptClosedKey) && !store.has(key::coins)) {
        return false;
    }
    switch (store.trouble()) {
    case Store::Trouble::inUse:
    case Store::Trouble::unreadable:
    case Store::Trouble::shownFromBackup:
    case Store::Trouble::newerVersion:
        return true;
    default:
        return false;
    }
}

} // namespace

void mendSave(Game& game) {
    if (std::exchange(game.state<SaveMended>().done, true)) {
        return;
    }
    Store& store = game.store();
    mendName(store);
    if (besideAnUnusableSave(store)) {
        store.setInt(key::onceReward, 1);
        store.setInt(namePromptClosedKey, 1);
    }
    for (const std::string_view wallet : {key::coins, key::gems, key::tokens}) {
        mend(store, wallet, mostInAWallet);
    }
    mend(store, levelPointsKey, mostLevelPoints);
    mend(store, levelUpdatesKey, mostOfACount);
    for (const ItemCard& card : itemCards()) {
        mend(store, card.counterKey, mostOfACount);
    }
    for (int contest = 0; contest < contestCount; ++contest) {
        for (const std::string_view key : statisticsOf(static_cast<Contest>(contest)).keys) {
            if (!key.empty()) {
                mend(store, key, mostOfACount);
            }
        }
    }
}

} // namespace chaman
