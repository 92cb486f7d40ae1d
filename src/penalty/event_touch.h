#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace chaman {

/// Turns the first finger or the held mouse into taps, swipes and touch phases, for rules that want gestures
/// rather than raw pointers.
class EventTouch : public Component {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    using EventTouchDelegate = Event<EventTouch&>;

    struct Shared {
        Ref<EventTouch> _instance;
    };
    /// The scene's hub, made on first use on an object of its own.
    static EventTouch& share(Game& game);

    Vec3 _previousPos{0};
    Vec3 _currentPos{0};
    Vec3 _deltaPos{0};
    float _deltaTime = 0;
    float _currentTime = 0;
    Phase _phase = Phase::Canceled;
    bool _isMoved = false;
    bool _isMultiTouchBegan = false;
    float _touchThresHold = 50; ///< Pixels a second: anything slower is no swipe.

    EventTouchDelegate eventTouch, eventSwipeLeft, eventSwipeRight, eventSwipeUp, eventSwipeDown, eventTap,
        eventTouchBegan, eventTouchStationary, eventTouchMoved, eventTouchEnded, eventTouchMultiTouchBegan,
        eventTouchMultiTouchEnded;

    void onCreate() override;
    void onUpdate() override;

private:
    void begin(Vec3 at, float now);
    void hold(Vec3 at, float now);
    void release(Vec3 at);
    void checkSwipe();
};

} // namespace chaman
