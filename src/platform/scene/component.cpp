/*
 * Works out when a component runs and hands its sequences to the scene. The services are reached
 * through the object and its scene, so they cannot be used before the component is attached.
 */
#include "platform/scene/component.h"

#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace chaman {

namespace {
// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Sequence delayed(float delay, Action action) {
    co_await seconds(delay);
    action();
}
} // namespace

void Component::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        refreshRunning();
    }
}

void Component::refreshRunning() {
    const bool running = enabled_ && object_ != nullptr && object_->active();
    if (running != running_) {
        // Stored before the callback, so a setEnabled made inside it compares against the new
        // state.
        running_ = running;
        if (running && !started_) {
            scene().wakeDue_ = true;
        }
        scene().call(*this, &Component::onRunningChanged);
    }
}

void Component::run(Sequence sequence) {
    scene().start(*this, std::move(sequence));
}

void Component::after(float delay, Action action) {
    run(delayed(delay, std::move(action)));
}

void Component::stopSequences() {
    for (Scene::Task& task : scene().tasks_) {
        if (task.owner == this) {
            // Only marked, not erased, because the caller may be one of these very sequences.
            task.stopped = true;
        }
    }
}

Scene& Component::scene() const {
    return object().scene();
}
Game& Component::game() const {
    return scene().game();
}
Store& Component::store() const {
    return game().store();
}
Clock& Component::clock() const {
    return scene().clock();
}
Random& Component::random() const {
    return game().random();
}
Input& Component::input() const {
    return game().input();
}
Audio& Component::audio() const {
    return game().audio();
}
Log& Component::log() const {
    return game().log();
}

} // namespace chaman
