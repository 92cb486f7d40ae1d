#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace chaman {

/// A node of the scene's tree: a name, a tag, a place and some components.
/// It is active only if it and all its ancestors are shown.
class Object final : public Tracked {
public:
    Object(Scene& scene, Object* parent, std::string name);
    ~Object();

    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    Object& setName(std::string name);
    const std::string& tag() const { return tag_; }
    Object& setTag(std::string_view tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }

    // The tree.

    Object& addChild(std::string name = {}, Vec3 localPosition = Vec3{0});
    Object* parent() const { return parent_; }
    /// Keeps the object's position and rotation in the world.
    void setParent(Object& parent);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// The first object of that name anywhere below this one.
    Object* findDescendant(std::string_view name) const;
    bool isInside(const Object& ancestor) const;
    /// Hides the object now, and destroys it with all below it at the end of the frame.
    void destroy();

    bool shown() const { return shown_; }
    bool active() const { return active_; }
    Object& setShown(bool shown);
    Object& show() { return setShown(true); }
    Object& hide() { return setShown(false); }

    // Components.

    template <class T> T& add() { return attach(std::make_unique<T>()); }
    /// A class with a nested `Settings` takes them in braces: `add<Body>({.mass = 30})`.
    template <class T, class First = typename T::Settings, class... Rest> T& add(First&& first, Rest&&... rest) {
        return attach(std::make_unique<T>(std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* find() const;
    /// Throws MissingReference if there is none.
    template <class T> T& get() const;
    /// On this object or the nearest ancestor.
    template <class T> T* findAbove() const;
    /// On this object or the first descendant, shown or not.
    template <class T> T* findBelow() const;

    // The place, relative to the parent.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return scale_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalRotation(Quat rotation);
    Object& setLocalEuler(Vec3 degrees) { return setLocalRotation(euler(degrees)); }
    Object& setLocalScale(Vec3 scale);

    // The place in the world.

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& lookAt(Vec3 point);
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    const Mat4& matrix() const;
    /// Changes whenever the place in the world has changed since it was last read.
    unsigned placeRevision() const;

    /// Physics draws a body between its last two steps by giving it a world pose that only drawing sees.
    /// Moving the object by hand takes that pose away.
    void setDrawnPose(std::optional<Pose> pose) { drawnPose_ = std::move(pose); }
    Mat4 drawnMatrix() const;
    /// What a camera or a shadow should follow.
    Vec3 drawnPosition() const { return drawnMatrix()[3]; }

private:
    friend class Scene;

    /// Which of the callbacks that the scene makes every frame a class has.
    struct Callbacks {
        bool step;
        bool update;
        bool animate;
        bool lateUpdate;
    };

    template <class T> T& attach(std::unique_ptr<T> component);
    void attach(std::unique_ptr<Component> component, Callbacks callbacks);
    void refreshActive();
    void moved();
    void forgetMatrix();
    std::unique_ptr<Object> detach();

    Scene* scene_;
    Object* parent_;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    Vec3 scale_{1};
    std::optional<Pose> drawnPose_;
    mutable Mat4 matrix_{1};
    mutable unsigned placeRevision_ = 0;
    mutable bool matrixKnown_ = false;
    bool shown_ = true;
    bool active_;
    bool doomed_ = false;
};

/// Makes an object at run time, under `parent`.
using Template = std::function<Object&(Object& parent)>;

template <class T> T& Object::attach(std::unique_ptr<T> component) {
    using Inherited = void (Component::*)();
    T& added = *component;
    attach(std::move(component), {.step = !std::is_same_v<decltype(&T::onStep), Inherited>,
                                  .update = !std::is_same_v<decltype(&T::onUpdate), Inherited>,
                                  .animate = !std::is_same_v<decltype(&T::onAnimate), Inherited>,
                                  .lateUpdate = !std::is_same_v<decltype(&T::onLateUpdate), Inherited>});
    return added;
}

template <class T> T* Object::find() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T& Object::get() const {
    if (T* found = find<T>()) {
        return *found;
    }
    throw MissingReference("\"" + name_ + "\" has no " + typeid(T).name());
}

template <class T> T* Object::findAbove() const {
    T* found = find<T>();
    return found || !parent_ ? found : parent_->findAbove<T>();
}

template <class T> T* Object::findBelow() const {
    T* found = find<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        found = (*child)->findBelow<T>();
    }
    return found;
}

} // namespace chaman
