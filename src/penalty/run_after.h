#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace chaman {

/// Runs a callback after a delay in game time, so slow motion stretches it. Every pending task belongs to an owner
/// object, and all of one owner's tasks are cancelled at once. Each task waits on an object of its own, named
/// "RunAfter", which goes when the task has run or been cancelled; a task may cancel its owner's tasks, itself
/// among them, while it runs.
class RunAfter : public Component {
public:
    struct Shared {
        struct Entry {
            Ref<Object> owner;
            std::vector<Ref<RunAfter>> tasks;
        };
        /// The table of pending tasks by owner. An owner whose scene has gone reads as absent.
        std::vector<Entry> Hash;
    };
    static Shared& shared(Game& game);

    static void runAfter(Object& owner, Action task, float time);
    static void removeTasks(Object& owner);
    static void removeTask(Object& owner, const RunAfter& task);
    /// How many tasks of the owner are waiting.
    static std::size_t pending(Object& owner);

    void runTask(Object& owner, Action task, float time);

private:
    static std::vector<Ref<RunAfter>>* tasksOf(Object& owner);
    void runNow();
    void cleanUp();

    Ref<Object> _owner;
    Action _task;
};

} // namespace chaman
