/*
 * Takes a scene's components from enrolment through creation, start and the frame's callbacks to
 * destruction. A component waits in unstarted_ until wake() finds it due; begin() then enters it
 * in a list for each per-frame callback it has, and runFrame() walks those lists in a fixed order.
 * Sequences run beside them as tasks, resumed after the updates or at the end of the frame.
 * Callbacks go through guard(), so one that throws does not stop the rest. The lists hold bare
 * pointers, so forget() must run before a component is gone.
 */
#include "platform/scene/scene.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/game.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <typeinfo>

namespace chaman {

namespace {

void eraseFrom(std::vector<Component*>& list, const Component* component) {
    std::erase(list, component);
}

/// Every component of the object and all below it, children after their parent.
void gather(Object& object, std::vector<Component*>& found) {
    for (const auto& component : object.components()) {
        found.push_back(component.get());
    }
    for (const auto& child : object.children()) {
        gather(*child, found);
    }
}

} // namespace

Scene::Scene(Game& game, std::string name)
    : game_(game), name_(std::move(name)), physics_(std::make_unique<Physics>(*this)),
      root_(std::make_unique<Object>(*this, nullptr, "")), canvas_(std::make_unique<ui::Canvas>(*this)) {}

Scene::~Scene() {
    // Suspended sequences go first, while their owners still exist. The canvas and the tree are
    // then reset by hand, because the component lists, declared after them, would otherwise be
    // destroyed before them.
    tasks_.clear();
    announceDestruction(*root_);
    canvas_.reset();
    root_.reset();
}

Object& Scene::screen() {
    return canvas_->root();
}

Object* Scene::findByTag(std::string_view tag) const {
    std::vector<Object*> stack{root_.get()};
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (object->active() && object->hasTag(tag)) {
            return object;
        }
        // Pushed in reverse, so the first child is popped first: children A, B are pushed as B, A,
        // and all of A's subtree is searched before B. Children of an inactive object are visited
        // too.
        for (auto child = object->children().rbegin(); child != object->children().rend(); ++child) {
            stack.push_back(child->get());
        }
    }
    return nullptr;
}

std::vector<Object*> Scene::findAllByTag(std::string_view tag) const {
    std::vector<Object*> found;
    std::vector<Object*> stack{root_.get()};
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (object->active() && object->hasTag(tag)) {
            found.push_back(object);
        }
        for (auto child = object->children().rbegin(); child != object->children().rend(); ++child) {
            stack.push_back(child->get());
        }
    }
    return found;
}

// Creation and start.

void Scene::insertInOrder(std::vector<Component*>& list, Component* component) {
    // A component that starts late still gets its place by order_: number 2 entering a list of 1
    // and 3 goes between them.
    const auto addedEarlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    list.insert(std::upper_bound(list.begin(), list.end(), component, addedEarlier), component);
}

void Scene::enrol(Component& component, Object::Callbacks callbacks) {
    component.order_ = ++added_;
    unstarted_.push_back({&component, callbacks});
    wakeDue_ = true;
}

void Scene::wake() {
    if (!wakeDue_) {
        return;
    }
    // Cleared before the callbacks run, so a component enrolled by one of them sets it again for
    // the next call.
    wakeDue_ = false;
    // Creation callbacks may make more objects; all that are due are created before any of them starts.
    for (bool more = true; more;) {
        bool created = false;
        // By index, with the size read anew each time, since onCreate may enrol more components
        // and make unstarted_ reallocate.
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Component& component = *unstarted_[i].component;
            if (!component.created_ && component.object().active()) {
                component.created_ = true;
                call(component, &Component::onCreate);
                created = true;
            }
        }
        // Moved out before any of them starts, as onStart may add to unstarted_. Those not yet
        // created or not running stay behind.
        std::vector<Pending> ready;
        std::erase_if(unstarted_, [&ready](const Pending& each) {
            const bool due = each.component->created_ && each.component->running();
            if (due) {
                ready.push_back(each);
            }
            return due;
        });
        for (const Pending& pending : ready) {
            begin(pending);
        }
        // Ends only after a pass that neither created nor started anything.
        more = created || !ready.empty();
    }
}

void Scene::begin(const Pending& pending) {
    Component* component = pending.component;
    // Set, and the lists joined, before onStart, so a component whose onStart throws still gets
    // its per-frame callbacks.
    component->started_ = true;
    if (pending.callbacks.step) {
        insertInOrder(stepping_, component);
    }
    if (pending.callbacks.update) {
        insertInOrder(updating_, component);
    }
    if (pending.callbacks.animate) {
        insertInOrder(animating_, component);
    }
    if (pending.callbacks.lateUpdate) {
        insertInOrder(lateUpdating_, component);
    }
    call(*component, &Component::onStart);
}

// The frame.

void Scene::runFrame(const std::function<void()>& draw) {
    clock_.beginFrame();
    wake();
    canvas_->handleInput();
    steps();
    // What input and the steps have added is started here, in time for this frame's updates.
    wake();
    callAll(updating_, &Component::onUpdate);
    resumeAll(Wait::Until::timePassed);
    callAll(animating_, &Component::onAnimate);
    callAll(lateUpdating_, &Component::onLateUpdate);
    if (draw) {
        draw();
    }
    resumeAll(Wait::Until::endOfFrame);
    // Last, when no pass is walking the lists that forget() erases from.
    destroyDoomed();
}

void Scene::steps() {
    Input& input = game_.input();
    // Runs as many times as the clock has steps due, perhaps none. onStep comes before the physics
    // step, so that step sees what the components did.
    while (clock_.nextStep()) {
        input.beginStep();
        callAll(stepping_, &Component::onStep);
        physics_->step(clock_.step());
    }
    input.endSteps();
    physics_->interpolate(clock_.stepProgress());
}

void Scene::call(Component& component, void (Component::*callback)()) {
    guard(component, [&component, callback] { (component.*callback)(); });
}

void Scene::callAll(const std::vector<Component*>& components, void (Component::*callback)()) {
    // The list changes only between passes, but a callback may stop a later component from running.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component->running()) {
            call(*component, callback);
        }
    }
}

void Scene::notify(Object& object, const std::function<void(Component&)>& callback) {
    const auto& components = object.components();
    // Components added by a callback are not called; the second bound covers a list that has
    // shrunk.
    for (std::size_t i = 0, count = components.size(); i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.running()) {
            guard(component, [&] { callback(component); });
        }
    }
}

void Scene::notifyApplicationPause(bool paused) {
    std::vector<Component*> all;
    gather(*root_, all);
    for (Component* component : all) {
        if (component->running()) {
            guard(*component, [component, paused] { component->onApplicationPause(paused); });
        }
    }
}

// The culprit is read after the action has thrown, so it must still exist then.
void Scene::guard(const Component& culprit, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        game_.log().fault(std::string(typeid(culprit).name()) + " on \"" + culprit.object().name() +
                          "\": " + error.what());
    } catch (...) {
        game_.log().fault(std::string(typeid(culprit).name()) + " on \"" + culprit.object().name() +
                          "\": an unknown error");
    }
}

// Sequences.

void Scene::start(Component& owner, Sequence sequence) {
    Task& task = tasks_.emplace_back(Task{&owner, std::move(sequence)});
    // The sequence runs to its first wait at once, inside the caller's call.
    resume(task);
}

void Scene::resume(Task& task) {
    task.frame = clock_.frames();
    guard(*task.owner, [&task] { task.sequence.resume(); });
    // A sequence that threw also counts as done, so it is dropped and never resumed again.
    if (task.sequence.done()) {
        task.stopped = true;
    } else {
        task.due = clock_.sinceLoad() + task.sequence.wait().seconds;
    }
}

void Scene::resumeAll(Wait::Until until) {
    // Those that begin or wait again in this pass are left for the next one.
    std::vector<Task*> due;
    // Pointers to tasks stay valid while start() appends, because tasks_ is a list; stopped tasks
    // are removed only after the pass.
    for (Task& task : tasks_) {
        if (task.stopped || task.sequence.wait().until != until || !task.owner->running()) {
            continue;
        }
        // The frame check keeps a wait of 0 seconds from ending at once. A wait of 0.5 begun at
        // 2.0 is due at 2.5, and the small margin absorbs rounding in the sums.
        const bool timeUp =
            until == Wait::Until::endOfFrame || (task.frame < clock_.frames() && task.due <= clock_.sinceLoad() + 1e-9);
        if (timeUp) {
            due.push_back(&task);
        }
    }
    for (Task* task : due) {
        if (!task->stopped) {
            resume(*task);
        }
    }
    sweepTasks();
}

void Scene::sweepTasks() {
    tasks_.remove_if([](const Task& task) { return task.stopped; });
}

// Destruction.

void Scene::announceDestruction(Object& object) {
    std::vector<Component*> doomed;
    gather(object, doomed);
    for (Component* component : doomed) {
        // Only a component that had its onCreate gets an onDestroy.
        if (component->created_) {
            call(*component, &Component::onDestroy);
        }
    }
}

void Scene::forget(const Component& component) {
    eraseFrom(stepping_, &component);
    eraseFrom(updating_, &component);
    eraseFrom(animating_, &component);
    eraseFrom(lateUpdating_, &component);
    std::erase_if(unstarted_, [&component](const Pending& each) { return each.component == &component; });
    std::erase_if(tasks_, [&component](const Task& task) { return task.owner == &component; });
}

void Scene::destroyDoomed() {
    // Destroying one object may doom others, from an onDestroy.
    while (!doomed_.empty()) {
        // Swapped out, so that an onDestroy can add to doomed_ without disturbing this loop.
        std::vector<Ref<Object>> doomed = std::exchange(doomed_, {});
        for (const Ref<Object>& each : doomed) {
            Object* object = each.get();
            // Already gone, for example listed twice or destroyed along with its parent.
            if (object == nullptr) {
                continue;
            }
            announceDestruction(*object);
            std::vector<Component*> components;
            // Gathered again, as an onDestroy may have added components below the object; these
            // must be forgotten too.
            gather(*object, components);
            for (const Component* component : components) {
                forget(*component);
            }
            object->detach();
        }
    }
}

} // namespace chaman
