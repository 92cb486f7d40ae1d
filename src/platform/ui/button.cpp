/*
 * Turns pointer events into presses and keeps the button's look in step with its state. Pointer
 * handlers, hovering and interactability set their flags through change(), which calls the look
 * only when the resulting state differs. A press that gets past the interactable check and the
 * canvas's claim runs the stored calls in order.
 */
#include "platform/ui/button.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman::ui {

Button& Button::then(Action call) {
    calls_.push_back(std::move(call));
    return *this;
}

Button& Button::setShortcut(Key key) {
    shortcut_ = key;
    return *this;
}

Button& Button::alsoOnKey(Key key) {
    secondKey_ = key;
    return *this;
}

Button& Button::actOnPressDown() {
    actsOnPressDown_ = true;
    return *this;
}

Button& Button::standIn(Button& other) {
    standsInFor_ = &other;
    return *this;
}

Button& Button::prefer() {
    preferred_ = true;
    return *this;
}

void Button::setInteractable(bool interactable) {
    change(interactable_, interactable);
}

Button::State Button::state() const {
    // Disabled outranks the other flags, which are still kept, so enabling the button again can
    // show it hovered at once.
    if (!interactable_) {
        return State::disabled;
    }
    if (down_) {
        return State::down;
    }
    return hovered_ ? State::hovered : State::normal;
}

void Button::setLook(std::function<void(State)> look) {
    look_ = std::move(look);
    if (look_) {
        look_(state());
    }
}

void Button::setHovered(bool hovered) {
    change(hovered_, hovered);
}

void Button::press() {
    // Checked in this order, a disabled button returns before it can use up the frame's one press.
    if (!interactable_ || !scene().canvas().claimPress()) {
        return;
    }
    // A copy: a call may add to the list, and every call runs even if an earlier one hides or destroys the button.
    const std::vector<Action> calls = calls_;
    Scene& owner = scene();
    for (const Action& call : calls) {
        owner.guard(*this, call);
    }
}

void Button::onPointerDown(const Pointer& /*pointer*/) {
    change(down_, true);
    if (actsOnPressDown_) {
        press();
    }
}

// Sliding off ends the press for good: coming back does not set the flag again, so lifting there
// does nothing.
void Button::onPointerMove(const Pointer& pointer) {
    if (!pointer.frame.contains(pointer.position)) {
        change(down_, false);
    }
}

void Button::onPointerUp(const Pointer& pointer) {
    const bool wasDown = down_;
    change(down_, false);
    if (wasDown && !actsOnPressDown_ && pointer.frame.contains(pointer.position)) {
        press();
    }
}

void Button::onPointerCancel() {
    change(down_, false);
}

void Button::change(bool& flag, bool value) {
    const State before = state();
    flag = value;
    // Hovering a button that is held down alters a flag but not the state, so the look is not
    // called.
    if (look_ && state() != before) {
        look_(state());
    }
}

} // namespace chaman::ui
