#pragma once

#include "platform/input/input.h"
#include "platform/scene/ref.h"
#include "platform/ui/control.h"

#include <vector>

namespace chaman::ui {

/// An ordered list of calls behind a name, which is its object's. All of them run, even if one hides the button.
class Button : public Control {
public:
    enum class State { normal, hovered, down, disabled };

    Button& then(Action call);
    /// `then(cup, &AfcInGame::FinishGame, stage)`
    template <class Target, class Handler, class... Args> Button& then(Target& target, Handler handler, Args... args) {
        return then([&target, handler, args...] { std::invoke(handler, target, args...); });
    }

    /// The key presses the button whenever a finger could.
    Button& setShortcut(Key key);
    std::optional<Key> shortcut() const { return shortcut_; }
    /// A second key that presses it, as Escape does the way back to the menu that Enter also takes. The button does
    /// not count as one that leaves for it: the keys' focus may still start there. It acts only while the keys walk
    /// the buttons, so that a key that a scene plays with, such as the match's pause, is not taken for it.
    Button& alsoOnKey(Key key);
    std::optional<Key> secondKey() const { return secondKey_; }
    /// Acts when the finger lands instead of when it lifts.
    Button& actOnPressDown();
    /// Makes it the button that the keyboard's focus starts on.
    Button& prefer();
    bool preferred() const { return preferred_; }
    /// Takes the other's place when that one is gone, as a card's enter button does its buy button once the
    /// ticket is bought, so that the keys come back to it as they would have to the other.
    Button& standIn(Button& other);
    bool standsInFor(const Button& other) const { return standsInFor_.get() == &other; }

    bool interactable() const { return interactable_; }
    /// A button that is not interactable still swallows presses.
    void setInteractable(bool interactable);

    State state() const;
    /// Called now and at each change of state.
    void setLook(std::function<void(State)> look);
    void setHovered(bool hovered);

    /// Runs the calls, unless the frame has had its press or a scene change is requested.
    void press();

    void onPointerDown(const Pointer& pointer) override;
    void onPointerMove(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerCancel() override;

private:
    void change(bool& flag, bool value);

    std::vector<Action> calls_;
    std::function<void(State)> look_;
    std::optional<Key> shortcut_;
    std::optional<Key> secondKey_;
    Ref<Button> standsInFor_;
    bool actsOnPressDown_ = false;
    bool preferred_ = false;
    bool interactable_ = true;
    bool hovered_ = false;
    bool down_ = false;
};

} // namespace chaman::ui
