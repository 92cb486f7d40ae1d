/*
 * Turns the input's pointer list into one touch phase a frame, raising the event for that phase
 * and then the general eventTouch. Two or more pointers suspend single-finger handling. It resumes
 * at the finger that stays, with the old movement dropped. Swipes are judged at release, from the
 * last movement that hold() timed.
 */
#include "penalty/event_touch.h"

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

#include <cmath>

namespace chaman {

EventTouch& EventTouch::share(Game& game) {
    Shared& shared = game.state<Shared>();
    if (!shared._instance) {
        shared._instance = game.scene()->add("EventTouchSingleTon").add<EventTouch>();
    }
    return *shared._instance;
}

void EventTouch::onCreate() {
    // A hub placed in the scene by other means registers here too, so share() finds it and adds no
    // second one.
    game().state<Shared>()._instance = this;
}

void EventTouch::onUpdate() {
    const auto pointers = input().pointers();
    const auto now = static_cast<float>(clock().sinceLoad());
    if (pointers.size() >= 2) {
        // Raised on every frame with two or more pointers down, not just on the first.
        _isMultiTouchBegan = true;
        eventTouchMultiTouchBegan.raise(*this);
        return;
    }
    if (_isMultiTouchBegan) {
        eventTouchMultiTouchEnded.raise(*this);
        _currentPos = pointers.empty() ? _currentPos : Vec3{pointers.front().position, 0};
        _currentTime = now;
        _deltaPos = Vec3{0};
        _deltaTime = 0;
        _phase = Phase::Began;
        _isMoved = false;
        _isMultiTouchBegan = false;
        return;
    }
    if (pointers.empty()) {
        _phase = Phase::Canceled;
    } else {
        const Touch& pointer = pointers.front();
        const Vec3 at{pointer.position, 0};
        switch (pointer.phase) {
        case Touch::Phase::began:
            begin(at, now);
            break;
        case Touch::Phase::ended:
            release(at);
            break;
        default:
            hold(at, now);
            break;
        }
    }
    // Also raised on idle frames, with the phase Canceled. The two-finger branches return before
    // it.
    eventTouch.raise(*this);
}

void EventTouch::begin(Vec3 at, float now) {
    _previousPos = _currentPos = at;
    _currentTime = now;
    _phase = Phase::Began;
    _deltaPos = Vec3{0};
    _deltaTime = 0;
    _isMoved = false;
    eventTouchBegan.raise(*this);
}

void EventTouch::hold(Vec3 at, float now) {
    if (at == _previousPos) {
        _phase = Phase::Stationary;
        eventTouchStationary.raise(*this);
        return;
    }
    // Time runs from the last movement, not the last frame, so 10 pixels after a rest of 0.5 s is
    // 20 pixels a second.
    _deltaTime = now - _currentTime;
    _currentTime = now;
    _deltaPos = at - _currentPos;
    _previousPos = _currentPos;
    _currentPos = at;
    _phase = Phase::Moved;
    _isMoved = true;
    eventTouchMoved.raise(*this);
}

void EventTouch::release(Vec3 at) {
    _phase = Phase::Ended;
    _previousPos = _currentPos;
    _currentPos = at;
    // The lift's own position does not enter the swipe, which uses the delta left by hold().
    checkSwipe();
    if (!_isMoved) {
        eventTap.raise(*this);
    }
    eventTouchEnded.raise(*this);
}

void EventTouch::checkSwipe() {
    if (_deltaTime <= 0) {
        return; // No movement was timed: a tap, or a move within one frame of the touch.
    }
    const float dx = _deltaPos.x;
    const float dy = _deltaPos.y;
    // The larger axis decides and a tie counts as vertical: (3, -8) in 0.1 s is 80 pixels a second
    // downwards, above the threshold of 50, so a swipe down.
    if (std::abs(dx) <= std::abs(dy)) {
        if (std::abs(dy / _deltaTime) > _touchThresHold) {
            (dy > 0 ? eventSwipeUp : eventSwipeDown).raise(*this);
        }
    } else if (std::abs(dx / _deltaTime) >= _touchThresHold) {
        (dx > 0 ? eventSwipeRight : eventSwipeLeft).raise(*this);
    }
}

} // namespace chaman
