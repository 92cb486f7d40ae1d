#pragma once

#include "platform/animation/easing.h"
#include "platform/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace chaman {

/// A value that runs from one number to another over game seconds, so slow motion stretches it.
struct TweenSettings {
    float from = 0;
    float to = 1;
    float duration = 1;
    float delay = 0; ///< Before the first update.
    Ease ease = Ease::linear;
    std::function<void(float)> onUpdate;
    Action onComplete; ///< After the last update, which gives exactly `to`.
};

/// Lets its owner stop a tween. Empty, or for a tween that has ended, it does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Stops it where it is: no more updates and no completion.
    void kill();
    bool running() const;

private:
    friend class Tweener;
    struct State;
    explicit TweenHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// Runs tweens on its object, in the order they began; they end with it.
class Tweener : public Component {
public:
    TweenHandle start(TweenSettings settings);
    /// The object from where it is now to `to`, in the world.
    TweenHandle move(Object& target, Vec3 to, float duration, Ease ease = Ease::linear, Action onComplete = {});
    TweenHandle scale(Object& target, Vec3 to, float duration, Ease ease = Ease::linear, Action onComplete = {});

    std::size_t count() const { return tweens_.size(); }

    void onUpdate() override;

private:
    std::vector<std::shared_ptr<TweenHandle::State>> tweens_;
};

/// The object's tweener, added if it has none.
Tweener& tweenerOf(Object& object);

} // namespace chaman
