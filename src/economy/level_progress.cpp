/*
 * Moves level counters between memory, the store and the screen. The two counter() overrides hand
 * CounterKeeper the shared counter it works on; the display classes read the stored keys, so
 * points earned in memory count here once they are saved.
 */
#include "economy/level_progress.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/show.h"

namespace chaman {

namespace {
constexpr std::string_view levelPointsKey = "LevupAmount";
constexpr std::string_view levelUpdatesKey = "LevupUpdateAmount";
constexpr std::string_view barKey = "LevBar";

void show(const Ref<Text>& label, int number) {
    if (Text* text = label.get()) {
        text->setNumber(number);
    }
}
} // namespace

StoredCounter& GameLevUpControlScript::counter() {
    return game().state<LevelCounters>().points;
}

StoredCounter& GameLevUpUpdateControlScript::counter() {
    return game().state<LevelCounters>().updates;
}

// Takes the ten from the store and leaves the counter in memory alone: 13 stored points become 3,
// and the next refresh hides the panel.
void LevUpControlScript::LevUpButten() {
    store().setInt(levelPointsKey, store().getInt(levelPointsKey) - pointsPerLevel);
    playClick(game());
}

void LevUpControlScript::refresh() {
    const int points = store().getInt(levelPointsKey);
    show(settings_.label, points);
    setShown(settings_.panel, points >= pointsPerLevel);
}

void LevUpUpdateControlScript::refresh() {
    const int updates = store().getInt(levelUpdatesKey);
    show(settings_.label, updates);
    setShown(settings_.lockPanel, updates < updatesToOpen);
}

void LevUpBar::LevUpBars(int value) {
    store().setInt(barKey, value);
}

void LevUpBar::CloseButtonPanel() {
    setShown(settings_.buttonPanel, false);
}

void LevUpBar::refresh() {
    const int value = store().getInt(barKey);
    // Any other value, such as 0, leaves the bar and its buttons as they stand.
    if (value < 1 || value > freshBar) {
        return;
    }
    // 11 counts as none used: an empty bar and all ten buttons. 3 fills 0.3 of the bar, hides the
    // first three buttons and shows the other seven.
    const int used = value == freshBar ? 0 : value;
    if (ui::Image* bar = settings_.bar.get()) {
        bar->fillAmount = static_cast<float>(used) / milestones;
    }
    for (int i = 0; i < milestones; ++i) {
        setShown(settings_.buttons[static_cast<std::size_t>(i)], i >= used);
    }
}

} // namespace chaman
