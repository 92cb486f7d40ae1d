/*
 * Swells an object's x and y scale and shrinks it back, over and over. onStart measures both
 * scales, onUpdate starts a pulse when the flag is up, and the pulse raises the flag again at its
 * end, so pulses follow one another without overlapping.
 */
#include "match/heart_beat_animation_effect.h"

#include "platform/scene/clock.h"

namespace chaman {

void HeartBeatAnimationEffect::onStart() {
    animationFlag_ = true;
    startScaleX_ = object().localScale().x;
    startScaleY_ = object().localScale().y;
    endScaleX_ = startScaleX_ * intensity;
    endScaleY_ = startScaleY_ * intensity;
}

void HeartBeatAnimationEffect::onUpdate() {
    if (animationFlag_) {
        animationFlag_ = false;
        run(pulse());
    }
}

void HeartBeatAnimationEffect::scaleTo(float x, float y) {
    object().setLocalScale({x, y, object().localScale().z});
}

Sequence HeartBeatAnimationEffect::pulse() {
    co_await seconds(restBefore);
    // At animSpeed 1 this takes about 1 / 2.5 = 0.4 s; the last pass runs with t above 1.
    for (float t = 0; t <= 1;) {
        t += clock().delta() * growRate * animSpeed;
        scaleTo(smoothStep(startScaleX_, endScaleX_, t), smoothStep(startScaleY_, endScaleY_, t));
        co_await nextFrame();
    }
    if (object().localScale().x >= endScaleX_) {
        for (float t = 0; t <= 1;) {
            t += clock().delta() * shrinkRate * animSpeed;
            scaleTo(smoothStep(endScaleX_, startScaleX_, t), smoothStep(endScaleY_, startScaleY_, t));
            co_await nextFrame();
        }
    }
    if (object().localScale().x > startScaleX_) {
        co_return;
    }
    co_await seconds(restAfter);
    animationFlag_ = true;
}

} // namespace chaman
