#pragma once

#include "platform/ui/button.h"
#include "platform/ui/frame.h"
#include "platform/ui/scroll_list.h"

#include <map>

namespace chaman::ui {

class InputField;

/// An active frame as it lies on the screen, with all that its ancestors do to it.
struct Placed {
    Object* object = nullptr;
    Rect rect;
    Rect clip;
    float scale = 1;
    float opacity = 1;
    bool pressable = true;

    /// What its clip leaves of it.
    Rect visible() const { return rect.intersection(clip); }
};

/// A scene's user interface: it lays the frames out, and hands pointers and keys to the controls.
class Canvas {
public:
    explicit Canvas(Scene& scene);

    Object& root() const { return root_; }

    /// Back to front. Frames that are scrolled out of sight are listed too.
    std::vector<Placed> layout() const;

    Vec2 toUnits(Vec2 pixel) const;
    Vec2 toPixels(Vec2 point) const;

    /// Whether a control or a cover lies at that pixel, so that a press there is not for the world behind.
    bool blocks(Vec2 pixel) const;
    /// Whether a control took this pointer when it came down.
    bool holds(int pointerId) const { return grips_.contains(pointerId); }

    /// The interactable buttons that a finger could press now, if need be after scrolling.
    std::vector<Button*> reachableButtons() const;
    /// All that a finger could use now, if need be after scrolling: buttons, sliders, choices and input fields, in
    /// the order of drawing. Lists and covers are not among them.
    std::vector<Control*> reachableControls() const;
    /// Scrolls the control into view and gives a point at which it would take a press.
    std::optional<Vec2> bringWithinReach(Control& control);
    /// Where the control shows now, clipped by what holds it; empty if it is not laid out.
    Rect visibleRect(const Control& control) const;
    InputField* fieldWithKeyboard() const;

    /// The arrow keys move a focus between the buttons and Enter presses it.
    /// A scene that plays with those keys turns this off until one of its panels is up.
    void setKeysNavigate(bool navigate) { keysNavigate_ = navigate; }
    /// Space presses as Enter does, unless the scene jumps with it: there a jump at the wrong moment would press
    /// whatever a panel shows.
    void setSpacePresses(bool presses) { spacePresses_ = presses; }
    /// Null until a key has asked for one, and again once the mouse or a finger is used. While the keys are in
    /// use it stays on a button that can be pressed: when a page or panel closes over it or away from it, it goes
    /// back to the button that led there, or else to where the screen's focus starts, so that Enter presses what
    /// the ring shows.
    Button* focus() const { return focus_.get(); }
    /// The scene's own controls were worked by the keys, as a match's pause is: the next page or panel opens with
    /// its focus shown, as if the keys had been used on this canvas.
    void useKeys();

    void handleInput();
    /// Takes the frame's one press; false if it is gone.
    bool claimPress();

private:
    struct Grip {
        Ref<Control> control; ///< Empty once the press has been called off.
        Vec2 start{0};
        Ref<ScrollList> list; ///< That takes the pointer over if it is dragged.
    };

    Input& input() const;
    void place(Object& object, const Placed& parent, const Rect& clip, std::vector<Placed>& placed) const;
    Control* controlAt(const std::vector<Placed>& placed, Vec2 point) const;
    std::optional<Vec2> pointOn(const Control& control, const std::vector<Placed>& placed) const;
    /// A point at which a finger could press the control after its lists have scrolled to it; they scroll back
    /// unless `stay`.
    std::optional<Vec2> reach(Control& control, bool stay) const;
    Control::Pointer pointerFor(const Control& control, Vec2 point) const;

    void handlePointer(const Touch& touch);
    void handleLostPointers();
    void handleMouse();
    void handleWheel();
    void handleKeys();
    void handleTyping();
    void moveFocus(Vec2 direction);
    /// Where the keyboard's focus starts among the buttons that can be reached.
    Button* startingFocus(const std::vector<Button*>& buttons, const std::vector<Placed>& placed) const;
    /// Tab: the next button in reading order, round to the first.
    void focusNextInReadingOrder();
    /// Enter's press: the focused button, or else what the screen offers first.
    void pressChosen(const std::vector<Button*>& buttons);
    void setFocus(Button* button);
    /// While the keys are in use, puts the focus back on a button that can be pressed if it has lost its own.
    void keepFocusInReach();
    /// Remembers a button that was pressed, the latest last, to come back to.
    void remember(Button* button);
    /// Where the keys come back to after a page, panel or scene has gone: the latest button pressed that can be
    /// pressed again, or that has a stand-in that can.
    Button* wayBack(const std::vector<Button*>& buttons) const;
    /// The keys stop navigating for the mouse or a finger.
    void leaveKeys();
    /// Hands whether the keys are in use, and the trail's names, on to the next scene's canvas.
    void carry();

    Scene& scene_;
    Object& root_;
    std::map<int, Grip> grips_;
    Ref<Button> hovered_;
    Ref<Button> focus_;
    /// A button pressed. One pressed in an earlier scene has only its name.
    struct Trace {
        Ref<Button> button;
        std::string name;
    };
    /// The buttons pressed that led here, the latest last.
    std::vector<Trace> trail_;
    bool keysInUse_ = false;
    bool focusSeated_ = false; ///< Whether the focus was put where it is for the player, not moved there by him.
    bool carriedRead_ = false;
    std::optional<Vec2> lastMouse_;
    bool mouseMoved_ = false;
    bool keysNavigate_ = true;
    bool spacePresses_ = true;
    std::optional<long> pressFrame_;
};

} // namespace chaman::ui
