/*
 * Runs delayed tasks through a per-game table that lists waiting runners by owner. runAfter enters
 * a new runner there and starts its timer; when that fires, runNow calls the task, strikes the
 * runner off and destroys its object. removeTasks empties an owner's list and destroys the runners
 * without calling their tasks.
 */
#include "penalty/run_after.h"

#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace chaman {

RunAfter::Shared& RunAfter::shared(Game& game) {
    return game.state<Shared>();
}

// The pointer leads into the shared table, so use it before the next call here or the next new
// entry, either of which may move the entries. Null means no entry; an empty list can remain once
// tasks have run.
std::vector<Ref<RunAfter>>* RunAfter::tasksOf(Object& owner) {
    auto& hash = shared(owner.scene().game()).Hash;
    std::erase_if(hash, [](const Shared::Entry& entry) { return !entry.owner; });
    const auto found =
        std::ranges::find_if(hash, [&owner](const Shared::Entry& entry) { return entry.owner == &owner; });
    return found == hash.end() ? nullptr : &found->tasks;
}

void RunAfter::runAfter(Object& owner, Action task, float time) {
    Object& holder = owner.scene().add("RunAfter");
    auto& runner = holder.add<RunAfter>();
    auto* tasks = tasksOf(owner);
    if (!tasks) {
        auto& hash = shared(owner.scene().game()).Hash;
        hash.push_back({owner, {}});
        tasks = &hash.back().tasks;
    }
    tasks->push_back(runner);
    runner.runTask(owner, std::move(task), time);
}

void RunAfter::runTask(Object& owner, Action task, float time) {
    _owner = owner;
    _task = std::move(task);
    after(time, [this] { runNow(); });
}

void RunAfter::runNow() {
    // Keep the task while it runs: it may cancel this very runner.
    const Action task = _task;
    // A task belongs to its owner's rules: once the owner has gone there is nobody left to run it for.
    if (task && _owner) {
        task();
    }
    // Asked again, since the task may have destroyed its owner; the next tasksOf call then drops
    // the whole entry.
    if (_owner) {
        removeTask(*_owner, *this);
    }
    cleanUp();
}

void RunAfter::cleanUp() {
    stopSequences();
    object().destroy();
}

void RunAfter::removeTasks(Object& owner) {
    auto* tasks = tasksOf(owner);
    if (!tasks) {
        return;
    }
    // Taken out of the table first, so the loop does not depend on the table while runners are
    // destroyed.
    const std::vector<Ref<RunAfter>> cancelled = std::move(*tasks);
    tasks->clear();
    for (const Ref<RunAfter>& task : cancelled) {
        if (RunAfter* runner = task.get()) {
            runner->cleanUp();
        }
    }
}

void RunAfter::removeTask(Object& owner, const RunAfter& task) {
    if (auto* tasks = tasksOf(owner)) {
        std::erase_if(*tasks, [&task](const Ref<RunAfter>& each) { return each.get() == &task; });
    }
}

std::size_t RunAfter::pending(Object& owner) {
    const auto* tasks = tasksOf(owner);
    return tasks ? static_cast<std::size_t>(std::ranges::count_if(*tasks, [](const auto& task) { return bool(task); }))
                 : 0;
}

} // namespace chaman
