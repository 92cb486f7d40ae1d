#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

#include <cstdint>
#include <functional>

namespace chaman {

class Audio;
class Clock;
class Collider;
class Game;
class Input;
class Log;
class Object;
class Random;
class Scene;
class Store;
struct Contact;

using Action = std::function<void()>;

/// One piece of an object's behaviour or look. Override the callbacks that you need, and keep them public:
/// the scene sees which ones a class has and calls only those, in the order in which the components were added.
/// A constructor cannot use object() or the services yet.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// At once, inside Object::add. For the platform's components; the game's own use onCreate.
    virtual void onAttach() {}
    /// Once, when the whole scene exists and the object is active for the first time.
    virtual void onCreate() {}
    /// Once, after every onCreate that was due.
    virtual void onStart() {}
    /// Before each physics step.
    virtual void onStep() {}
    virtual void onUpdate() {}
    /// After all updates and sequences: root moves, poses, inverse kinematics.
    virtual void onAnimate() {}
    virtual void onLateUpdate() {}
    /// At once whenever running() changes.
    virtual void onRunningChanged() {}
    /// Before a created component is destroyed. Everything that is destroyed with it still exists.
    virtual void onDestroy() {}
    /// The window lost (true) or regained (false) the player's attention.
    virtual void onApplicationPause(bool /*paused*/) {}

    virtual void onContact(const Contact& /*contact*/) {}
    virtual void onContactStay(const Contact& /*contact*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool running() const { return running_; }

    /// Runs the sequence at once up to its first wait. It stands still while the object is inactive.
    void run(Sequence sequence);
    /// Calls `action` after so many game seconds.
    void after(float delay, Action action);
    /// Ends this component's sequences and delayed calls, even from inside one of them.
    void stopSequences();

    Scene& scene() const;
    Game& game() const;
    Store& store() const;
    Clock& clock() const;
    Random& random() const;
    Input& input() const;
    Audio& audio() const;
    Log& log() const;

private:
    friend class Object;
    friend class Scene;

    void refreshRunning();

    Object* object_ = nullptr;
    std::uint64_t order_ = 0; ///< When it was added: the scene calls components in this order.
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
};

} // namespace chaman
