#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/type_map.h"

#include <list>

namespace chaman {

class Physics;
namespace ui {
class Canvas;
}

/// One screen of the game: a tree of objects with its own time, physics and user interface.
class Scene {
public:
    Scene(Game& game, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Game& game() const { return game_; }
    Clock& clock() { return clock_; }
    Physics& physics() { return *physics_; }
    ui::Canvas& canvas() { return *canvas_; }

    Object& root() { return *root_; }
    Object& add(std::string name = {}, Vec3 position = Vec3{0}) { return root_->addChild(std::move(name), position); }
    /// The whole screen: the parent of every widget.
    Object& screen();

    /// The first active object with that tag.
    Object* findByTag(std::string_view tag) const;
    std::vector<Object*> findAllByTag(std::string_view tag) const;

    /// The scene's one value of type T, made when first asked for. It outlives all the scene's objects.
    template <class T> T& state() { return state_.get<T>(); }

    /// Runs the callbacks of creation and start that are due.
    void wake();
    /// One frame, as ARCHITECTURE's frame order has it. `draw` runs after the late updates and before
    /// the end-of-frame waits.
    void runFrame(const std::function<void()>& draw = {});
    void notifyApplicationPause(bool paused);

    /// Calls each running component of the object, as the scene does: what one throws is logged and the rest go on.
    void notify(Object& object, const std::function<void(Component&)>& callback);
    /// Runs the action, and logs what it throws as a fault of `culprit`.
    void guard(const Component& culprit, const Action& action);

private:
    friend class Component;
    friend class Object;

    struct Pending {
        Component* component;
        Object::Callbacks callbacks;
    };

    struct Task {
        Component* owner;
        Sequence sequence;
        double due = 0;
        long frame = 0; ///< In which it last ran.
        bool stopped = false;
    };

    void enrol(Component& component, Object::Callbacks callbacks);
    void begin(const Pending& pending);
    /// Keeps the per-frame lists in the order in which the components were added.
    static void insertInOrder(std::vector<Component*>& list, Component* component);
    void forget(const Component& component);
    void sweepTasks();
    void call(Component& component, void (Component::*callback)());
    void callAll(const std::vector<Component*>& components, void (Component::*callback)());
    void start(Component& owner, Sequence sequence);
    void resume(Task& task);
    void resumeAll(Wait::Until until);
    void steps();
    void announceDestruction(Object& object);
    void destroyDoomed();

    Game& game_;
    std::string name_;
    Clock clock_;
    TypeMap state_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Object> root_;
    std::unique_ptr<ui::Canvas> canvas_;

    std::vector<Pending> unstarted_;
    std::uint64_t added_ = 0;
    bool wakeDue_ = false; ///< Something may have become ready to be created or started.
    std::vector<Component*> stepping_;
    std::vector<Component*> updating_;
    std::vector<Component*> animating_;
    std::vector<Component*> lateUpdating_;
    std::list<Task> tasks_;
    std::vector<Ref<Object>> doomed_;
};

} // namespace chaman
