/*
 * Counts goals in GoalCounters, one number per contest and side, shared by adders and recorders. A
 * recorder loads the number from the store when created, a GoalAdder raises it when a goal's
 * marker enters, and the recorder then writes the total back.
 */
#include "league/goal_counters.h"

#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"

#include <limits>

namespace chaman {

namespace {

constexpr std::string_view goalMarker = "Goalll";

bool isGoal(const Collider& other) {
    return other.object().hasTag(goalMarker);
}

} // namespace

std::string_view GoalRecorder::key() const {
    // Empty when the contest counts no goals; Reload and the trigger test for that before they
    // touch the store.
    return goalKey(settings_.count.contest, settings_.count.scored).value_or(std::string_view{});
}

void GoalRecorder::onCreate() {
    if (key().empty()) {
        log().fault("that competition counts no goals");
    }
    Reload();
}

void GoalRecorder::Reload() {
    if (!key().empty()) {
        // Replaces the shared count, so goals added but not yet stored are dropped.
        game().state<GoalCounters>().of(settings_.count.contest, settings_.count.scored) = store().getInt(key());
    }
}

void GoalRecorder::onUpdate() {
    if (Text* label = settings_.label.get()) {
        label->setNumber(game().state<GoalCounters>().of(settings_.count.contest, settings_.count.scored));
    }
}

void GoalRecorder::onTriggerEnter(Collider& other) {
    if (isGoal(other) && !key().empty()) {
        store().setInt(key(), game().state<GoalCounters>().of(settings_.count.contest, settings_.count.scored));
    }
}

void GoalAdder::onTriggerEnter(Collider& other) {
    if (isGoal(other)) {
        int& count = game().state<GoalCounters>().of(settings_.count.contest, settings_.count.scored);
        // Stops at the largest int, because signed overflow is undefined.
        count = count == std::numeric_limits<int>::max() ? count : count + 1;
    }
}

} // namespace chaman
