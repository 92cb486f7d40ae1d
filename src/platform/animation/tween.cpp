/*
 * Runs timed changes by calling each tween's update function once a frame until its duration is
 * over. The Tweener owns the shared states, while a handle holds only a weak pointer, so an old
 * handle finds nothing once the tween is erased. Killing just sets a flag, which onUpdate()
 * honours and clears away at its end.
 */
#include "platform/animation/tween.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace chaman {

struct TweenHandle::State {
    TweenSettings settings;
    float elapsed = 0;
    bool killed = false;
    bool done = false;
};

void TweenHandle::kill() {
    if (auto state = state_.lock()) {
        state->killed = true;
    }
}

bool TweenHandle::running() const {
    const auto state = state_.lock();
    return state && !state->killed && !state->done;
}

TweenHandle Tweener::start(TweenSettings settings) {
    auto state = std::make_shared<TweenHandle::State>();
    state->settings = std::move(settings);
    tweens_.push_back(state);
    return TweenHandle{state};
}

TweenHandle Tweener::move(Object& target, Vec3 to, float duration, Ease ease, Action onComplete) {
    // Read once, at the call, so each update places the target on the same line whatever else has
    // moved it since.
    const Vec3 from = target.position();
    return start({.duration = duration,
                  .ease = ease,
                  .onUpdate =
                      [place = Ref<Object>(target), from, to](float t) {
                          if (place) {
                              place->setPosition(from + (to - from) * t);
                          }
                      },
                  .onComplete = std::move(onComplete)});
}

TweenHandle Tweener::scale(Object& target, Vec3 to, float duration, Ease ease, Action onComplete) {
    const Vec3 from = target.localScale();
    return start({.duration = duration,
                  .ease = ease,
                  .onUpdate =
                      [place = Ref<Object>(target), from, to](float t) {
                          if (place) {
                              place->setLocalScale(from + (to - from) * t);
                          }
                      },
                  .onComplete = std::move(onComplete)});
}

void Tweener::onUpdate() {
    const float delta = clock().delta();
    // A callback may start another tween, so walk a copy.
    for (const auto& tween : std::vector(tweens_)) {
        // Checked at each tween's turn, since a callback earlier in this walk may have killed it.
        // The copy shares the states, so the flag shows here; tweens started during the walk get
        // their first update in the next one.
        if (tween->killed || tween->done) {
            continue;
        }
        TweenSettings& settings = tween->settings;
        tween->elapsed += delta;
        const float into = tween->elapsed - settings.delay;
        if (into < 0) {
            continue;
        }
        // With a delay of 0.5 and a duration of 2, an elapsed time of 1 gives 0.5 / 2 = 0.25.
        // Without a duration the tween finishes on its first update after the delay.
        const float share = settings.duration > 0 ? into / settings.duration : 1;
        const bool finished = share >= 1;
        if (settings.onUpdate) {
            settings.onUpdate(finished ? settings.to : eased(settings.ease, settings.from, settings.to, share));
        }
        if (finished) {
            // Set before onComplete, so running() is already false inside it. The second look at
            // killed covers an onUpdate that has just stopped its own tween.
            tween->done = true;
            if (settings.onComplete && !tween->killed) {
                settings.onComplete();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed || tween->done; });
}

Tweener& tweenerOf(Object& object) {
    if (auto* tweener = object.find<Tweener>()) {
        return *tweener;
    }
    return object.add<Tweener>();
}

} // namespace chaman
