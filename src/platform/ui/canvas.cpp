#include "platform/ui/canvas.h"

#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chaman::ui {

namespace {

/// How far a finger may wander on a button inside a list before the list takes it for a drag.
constexpr float dragThreshold = 12;
/// Units that a list scrolls for each notch of the wheel.
constexpr float wheelNotch = 60;
/// Points tried across a control, in each direction, to find one that nothing covers.
constexpr int probesAcross = 5;
/// How many buttons the focus remembers to come back to: deeper than any nest of pages and panels.
constexpr std::size_t trailLength = 16;
/// How often, in frames, the keys' focus is looked for while no key is pressed.
constexpr long focusCheckFrames = 6;

constexpr Rect wholeScreen{{0, 0}, screenSize};

/// What the keys' focus keeps from one scene to the next, so that coming back from a scene by the keys leaves the
/// focus on the button that went there.
struct KeysAcrossScenes {
    bool inUse = false;
    std::vector<std::string> trail; ///< The names of the buttons pressed, the latest last.
};

/// A button that leaves is no place to come back to.
bool leaves(const Button& button) {
    return button.shortcut() == Key::escape;
}

Control* runningControl(const Object& object) {
    for (const auto& component : object.components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->running()) {
            return control;
        }
    }
    return nullptr;
}

const Placed* placedOf(const Object& object, const std::vector<Placed>& placed) {
    const auto found = std::ranges::find(placed, &object, &Placed::object);
    return found == placed.end() ? nullptr : &*found;
}

/// The lists that the control lies in, the innermost first.
std::vector<ScrollList*> listsAround(const Control& control) {
    std::vector<ScrollList*> lists;
    for (Object* each = control.object().parent(); each; each = each->parent()) {
        if (auto* list = each->find<ScrollList>(); list && list->running()) {
            lists.push_back(list);
        }
    }
    return lists;
}

/// Reading order: rows from the top, and each row from the right.
bool readsBefore(const Placed& a, const Placed& b) {
    constexpr float row = 8;
    const float rowA = std::floor(a.rect.topLeft.y / row);
    const float rowB = std::floor(b.rect.topLeft.y / row);
    return rowA != rowB ? rowA < rowB : a.rect.bottomRight().x > b.rect.bottomRight().x;
}

/// Whether a finger can do something with it: lists only carry what they hold, and covers only swallow.
bool usable(const Control& control) {
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        return button->interactable();
    }
    return dynamic_cast<const ScrollList*>(&control) == nullptr && dynamic_cast<const Cover*>(&control) == nullptr;
}

} // namespace

// The root has no frame, so it is as large as the screen. It takes no component here: the scene is still being made.
Canvas::Canvas(Scene& scene) : scene_(scene), root_(scene.root().addChild("Screen")) {}

Input& Canvas::input() const {
    return scene_.game().input();
}

// Layout.

std::vector<Placed> Canvas::layout() const {
    std::vector<Placed> placed;
    const Placed screen{.rect = wholeScreen, .clip = wholeScreen};
    if (root_.active()) {
        place(root_, screen, wholeScreen, placed);
    }
    return placed;
}

void Canvas::place(Object& object, const Placed& parent, const Rect& clip, std::vector<Placed>& placed) const {
    Placed own = parent;
    own.object = &object;
    own.clip = clip;
    Rect childClip = clip;
    if (const auto* frame = object.find<Frame>()) {
        // Shifted, then scaled about its own centre, in the parent's units.
        const Vec2 centre = frame->rect.centre() + frame->shift;
        own.scale = parent.scale * frame->scale;
        own.rect = {parent.rect.topLeft + parent.scale * centre - own.scale * frame->rect.size / 2.0F,
                    frame->rect.size * own.scale};
        own.opacity = parent.opacity * frame->opacity;
        own.pressable = parent.pressable && frame->pressable;
        if (frame->clips) {
            childClip = clip.intersection(own.rect);
        }
    }
    placed.push_back(own);
    for (const auto& child : object.children()) {
        if (child->active()) {
            place(*child, own, childClip, placed);
        }
    }
}

Vec2 Canvas::toUnits(Vec2 pixel) const {
    const Vec2 window = input().screenSize();
    const float perUnit = std::min(window.x / screenSize.x, window.y / screenSize.y);
    const Vec2 bars = (window - screenSize * perUnit) / 2.0F;
    // Pixels count up from the bottom, units down from the top.
    return Vec2{pixel.x - bars.x, window.y - pixel.y - bars.y} / perUnit;
}

Vec2 Canvas::toPixels(Vec2 point) const {
    const Vec2 window = input().screenSize();
    const float perUnit = std::min(window.x / screenSize.x, window.y / screenSize.y);
    const Vec2 bars = (window - screenSize * perUnit) / 2.0F;
    const Vec2 fromTop = bars + point * perUnit;
    return {fromTop.x, window.y - fromTop.y};
}

// Hit testing.

Control* Canvas::controlAt(const std::vector<Placed>& placed, Vec2 point) const {
    for (auto each = placed.rbegin(); each != placed.rend(); ++each) {
        if (each->pressable && each->visible().contains(point)) {
            if (Control* control = runningControl(*each->object)) {
                return control;
            }
        }
    }
    return nullptr;
}

bool Canvas::blocks(Vec2 pixel) const {
    return controlAt(layout(), toUnits(pixel)) != nullptr;
}

std::optional<Vec2> Canvas::pointOn(const Control& control, const std::vector<Placed>& placed) const {
    const Placed* own = placedOf(control.object(), placed);
    if (!own || !own->pressable) {
        return std::nullopt;
    }
    const Rect visible = own->visible();
    if (visible.empty()) {
        return std::nullopt;
    }
    if (controlAt(placed, visible.centre()) == &control) {
        return visible.centre();
    }
    for (int row = 0; row < probesAcross; ++row) {
        for (int column = 0; column < probesAcross; ++column) {
            const Vec2 share = (Vec2{column, row} + 0.5F) / static_cast<float>(probesAcross);
            const Vec2 point = visible.topLeft + share * visible.size;
            if (controlAt(placed, point) == &control) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Canvas::reach(Control& control, bool stay) const {
    if (!control.running()) {
        return std::nullopt;
    }
    const std::vector<ScrollList*> lists = listsAround(control);
    struct Saved {
        float offset;
        float speed;
    };
    std::vector<Saved> saved;
    for (ScrollList* list : lists) {
        saved.push_back({list->offset_, list->speed_});
        list->speed_ = 0;
        list->reveal(control.object());
    }
    std::optional<Vec2> point = pointOn(control, layout());
    if (!stay) {
        for (std::size_t i = lists.size(); i-- > 0;) {
            lists[i]->scrollTo(saved[i].offset);
            lists[i]->speed_ = saved[i].speed;
        }
    }
    return point;
}

std::vector<Button*> Canvas::reachableButtons() const {
    std::vector<Button*> found;
    for (const Placed& each : layout()) {
        auto* button = each.object->find<Button>();
        if (button && button->interactable() && reach(*button, false)) {
            found.push_back(button);
        }
    }
    return found;
}

std::vector<Control*> Canvas::reachableControls() const {
    std::vector<Control*> found;
    for (const Placed& each : layout()) {
        Control* control = runningControl(*each.object);
        if (control && usable(*control) && reach(*control, false)) {
            found.push_back(control);
        }
    }
    return found;
}

std::optional<Vec2> Canvas::bringWithinReach(Control& control) {
    if (!usable(control)) {
        return std::nullopt;
    }
    return reach(control, true);
}

Rect Canvas::visibleRect(const Control& control) const {
    const std::vector<Placed> placed = layout();
    const Placed* own = placedOf(control.object(), placed);
    return own ? own->visible() : Rect{};
}

InputField* Canvas::fieldWithKeyboard() const {
    const std::vector<Placed> placed = layout();
    for (auto each = placed.rbegin(); each != placed.rend(); ++each) {
        auto* field = each->object->find<InputField>();
        if (field && reach(*field, false)) {
            return field;
        }
    }
    return nullptr;
}

// Presses.

bool Canvas::claimPress() {
    const long frame = scene_.clock().frames();
    if (pressFrame_ == frame || scene_.game().sceneRequested()) {
        return false;
    }
    pressFrame_ = frame;
    return true;
}

Control::Pointer Canvas::pointerFor(const Control& control, Vec2 point) const {
    const std::vector<Placed> placed = layout();
    const Placed* own = placedOf(control.object(), placed);
    return {point, own ? own->visible() : Rect{}};
}

void Canvas::handleInput() {
    if (!carriedRead_) {
        const auto& carried = scene_.game().state<KeysAcrossScenes>();
        keysInUse_ = carried.inUse;
        for (const std::string& name : carried.trail) {
            trail_.push_back({.name = name});
        }
        carriedRead_ = true;
    }
    // The letters first, so that a press in the same frame, Enter say, finds the whole of what was typed.
    handleTyping();
    handleMouse();
    for (const Touch& pointer : input().pointers()) {
        handlePointer(pointer);
    }
    handleLostPointers();
    handleWheel();
    handleKeys();
}

void Canvas::handlePointer(const Touch& touch) {
    const Vec2 point = toUnits(touch.position);
    if (touch.phase == Touch::Phase::began) {
        leaveKeys();
        if (const auto old = grips_.find(touch.id); old != grips_.end()) {
            if (Control* control = old->second.control.get()) {
                control->onPointerCancel();
            }
            grips_.erase(old);
        }
        if (Control* control = controlAt(layout(), point)) {
            const std::vector<ScrollList*> lists = listsAround(*control);
            grips_[touch.id] = {control, point, lists.empty() ? nullptr : lists.front()};
            control->onPointerDown(pointerFor(*control, point));
        }
        return;
    }
    const auto found = grips_.find(touch.id);
    if (found == grips_.end()) {
        return;
    }
    Grip& grip = found->second;
    Control* control = grip.control.get();
    if (control && !control->running()) {
        control->onPointerCancel();
        grip.control = control = nullptr;
    }
    if (touch.phase == Touch::Phase::ended) {
        if (control) {
            remember(dynamic_cast<Button*>(control));
            control->onPointerUp(pointerFor(*control, point));
        }
        grips_.erase(found);
        return;
    }
    ScrollList* list = grip.list.get();
    if (control && list && control != list && list->running() && glm::distance(point, grip.start) > dragThreshold) {
        // The finger is scrolling the list, not pressing what it began on.
        control->onPointerCancel();
        grip.control = control = list;
        list->onPointerDown(pointerFor(*list, grip.start));
    }
    if (control) {
        control->onPointerMove(pointerFor(*control, point));
    }
}

void Canvas::handleLostPointers() {
    const auto pointers = input().pointers();
    for (auto entry = grips_.begin(); entry != grips_.end();) {
        const int id = entry->first;
        Grip& grip = entry->second;
        Control* control = grip.control.get();
        const bool listed = std::ranges::any_of(pointers, [id](const Touch& each) { return each.id == id; });
        if (control && (!listed || !control->running())) {
            control->onPointerCancel();
            grip.control = nullptr;
        }
        entry = listed ? std::next(entry) : grips_.erase(entry);
    }
}

void Canvas::handleMouse() {
    const Vec2 mouse = input().mousePosition();
    if (lastMouse_ != mouse) {
        // The first position is only where the mouse starts, or where a screen without one says it is.
        mouseMoved_ = lastMouse_.has_value();
        if (mouseMoved_) {
            leaveKeys();
        }
        lastMouse_ = mouse;
    }
    auto* under = mouseMoved_ ? dynamic_cast<Button*>(controlAt(layout(), toUnits(mouse))) : nullptr;
    if (hovered_ != under) {
        if (Button* old = hovered_.get(); old && old != focus_.get()) {
            old->setHovered(false);
        }
        hovered_ = under;
        if (under) {
            under->setHovered(true);
        }
    }
}

void Canvas::handleWheel() {
    const float notches = input().wheel();
    if (notches == 0) {
        return;
    }
    if (Control* control = controlAt(layout(), toUnits(input().mousePosition()))) {
        auto* list = dynamic_cast<ScrollList*>(control);
        if (!list) {
            const std::vector<ScrollList*> lists = listsAround(*control);
            list = lists.empty() ? nullptr : lists.front();
        }
        if (list) {
            // Turning away from the player goes back towards the start.
            list->speed_ = 0;
            list->scrollTo(list->offset() - notches * wheelNotch);
        }
    }
}

void Canvas::handleKeys() {
    constexpr int keyCount = static_cast<int>(Key::other);
    std::optional<Key> pressedKey;
    for (int each = 0; each < keyCount && !pressedKey; ++each) {
        if (input().pressed(static_cast<Key>(each))) {
            pressedKey = static_cast<Key>(each);
        }
    }
    // Ten times a second is soon enough for the ring to show where it has gone, and a key always finds it there.
    if (keysInUse_ && keysNavigate_ && (pressedKey || scene_.clock().frames() % focusCheckFrames == 0)) {
        keepFocusInReach();
    }
    if (!pressedKey) {
        return;
    }
    // A space typed into a field is a letter of it, not a press.
    const bool spacePresses = spacePresses_ && input().pressed(Key::space) && fieldWithKeyboard() == nullptr;

    const std::vector<Button*> buttons = reachableButtons();
    // The topmost first, so that a panel's back button wins over the page's beneath it.
    for (auto each = buttons.rbegin(); each != buttons.rend(); ++each) {
        const auto key = (*each)->shortcut();
        const auto second = (*each)->secondKey();
        // The second key waits, as the walk does, while a scene plays with the keys.
        if ((key && input().pressed(*key)) || (second && keysNavigate_ && input().pressed(*second))) {
            keysInUse_ = true;
            carry();
            remember(*each);
            (*each)->press();
            return;
        }
    }
    if (!keysNavigate_) {
        return;
    }
    static constexpr std::array<std::pair<Key, Vec2>, 4> arrows{{
        {Key::left, {-1, 0}},
        {Key::right, {1, 0}},
        {Key::up, {0, -1}},
        {Key::down, {0, 1}},
    }};
    if (input().pressed(Key::tab)) {
        keysInUse_ = true;
        carry();
        focusNextInReadingOrder();
        return;
    }
    // Along a line the arrows belong to the field being typed into; they leave it only up or down.
    const bool typing = fieldWithKeyboard() != nullptr;
    for (const auto& [key, direction] : arrows) {
        if (input().pressed(key) && !(typing && direction.y == 0)) {
            keysInUse_ = true;
            carry();
            moveFocus(direction);
            return;
        }
    }
    // Space, when no button takes it, presses as Enter does.
    if (input().pressed(Key::enter) || spacePresses) {
        keysInUse_ = true;
        carry();
        pressChosen(buttons);
    }
}

void Canvas::pressChosen(const std::vector<Button*>& buttons) {
    Button* focused = focus_.get();
    if (focused && std::ranges::find(buttons, focused) != buttons.end()) {
        remember(focused);
        focused->press();
        return;
    }
    // With nothing chosen yet, Enter does what the screen offers first: its preferred button, topmost first,
    // or the only button that can be reached, unless that one leaves (Escape is the key for leaving).
    for (auto each = buttons.rbegin(); each != buttons.rend(); ++each) {
        if ((*each)->preferred()) {
            (*each)->press();
            return;
        }
    }
    if (buttons.size() == 1 && buttons.front()->shortcut() != Key::escape) {
        buttons.front()->press();
        return;
    }
    moveFocus(Vec2{0});
}

void Canvas::moveFocus(Vec2 direction) {
    const std::vector<Button*> buttons = reachableButtons();
    const std::vector<Placed> placed = layout();
    const auto placedOfButton = [&](const Button* button) { return placedOf(button->object(), placed); };
    Button* current = focus_.get();
    if (!current || std::ranges::find(buttons, current) == buttons.end() || direction == Vec2{0}) {
        setFocus(startingFocus(buttons, placed));
        return;
    }
    const Vec2 from = placedOfButton(current)->rect.centre();
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* each : buttons) {
        const Vec2 towards = placedOfButton(each)->rect.centre() - from;
        const float along = glm::dot(towards, direction);
        if (each == current || along <= 0) {
            continue;
        }
        // Straight ahead is nearer than the same distance off to one side.
        const float across = std::abs(glm::dot(towards, Vec2{direction.y, -direction.x}));
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = each;
            bestScore = score;
        }
    }
    if (best) {
        setFocus(best);
        reach(*best, true);
    }
}

Button* Canvas::startingFocus(const std::vector<Button*>& buttons, const std::vector<Placed>& placed) const {
    // A question of two answers side by side, neither preferred, starts on the one that backs out, so that a stray
    // Enter never quits or spends. A page's one button beside its back button is no question.
    if (buttons.size() == 2 && !buttons.front()->preferred() && !buttons.back()->preferred() &&
        buttons.front()->object().parent() == buttons.back()->object().parent()) {
        for (Button* each : buttons) {
            if (each->shortcut() == Key::escape) {
                return each;
            }
        }
    }
    // Otherwise the preferred button, or else the first in reading order that does not leave: the back button
    // stands first at the top right, and a page would be left by the first Enter.
    const auto rank = [](const Button* button) { return std::pair{button->preferred(), !leaves(*button)}; };
    Button* start = nullptr;
    for (Button* each : buttons) {
        if (!start || rank(each) > rank(start) ||
            (rank(each) == rank(start) &&
             readsBefore(*placedOf(each->object(), placed), *placedOf(start->object(), placed)))) {
            start = each;
        }
    }
    return start;
}

void Canvas::focusNextInReadingOrder() {
    std::vector<Button*> buttons = reachableButtons();
    if (buttons.empty()) {
        return;
    }
    const std::vector<Placed> placed = layout();
    std::ranges::stable_sort(buttons, [&](const Button* a, const Button* b) {
        return readsBefore(*placedOf(a->object(), placed), *placedOf(b->object(), placed));
    });
    const auto current = std::ranges::find(buttons, focus_.get());
    Button* next = current == buttons.end()              ? startingFocus(buttons, placed)
                   : std::next(current) == buttons.end() ? buttons.front()
                                                         : *std::next(current);
    setFocus(next);
    reach(*next, true);
}

void Canvas::setFocus(Button* button) {
    Button* old = focus_.get();
    if (old == button) {
        return;
    }
    if (old && old != hovered_.get()) {
        old->setHovered(false);
    }
    focus_ = button;
    focusSeated_ = false;
    if (button) {
        button->setHovered(true);
    }
}

void Canvas::keepFocusInReach() {
    Button* current = focus_.get();
    const bool kept = current && current->interactable() && reach(*current, false);
    // A page that slides in may offer only its back button at first: the focus put there moves on to the page's
    // own buttons once they can be pressed, so that the next Enter does not leave the page just opened.
    if (kept && !(focusSeated_ && leaves(*current))) {
        return;
    }
    const std::vector<Button*> buttons = reachableButtons();
    if (buttons.empty()) {
        return;
    }
    Button* back = wayBack(buttons);
    Button* next = back ? back : startingFocus(buttons, layout());
    if (kept && (next == current || leaves(*next))) {
        return;
    }
    setFocus(next);
    focusSeated_ = true;
}

Button* Canvas::wayBack(const std::vector<Button*>& buttons) const {
    // The one that opened the page or panel just closed, or what stands in its place now, or the one that led to
    // the scene just left.
    for (auto each = trail_.rbegin(); each != trail_.rend(); ++each) {
        const Button* pressed = each->button.get();
        const auto found = std::ranges::find_if(buttons, [&](const Button* button) {
            return pressed ? button == pressed || button->standsInFor(*pressed)
                           : !each->button && button->object().name() == each->name;
        });
        if (found != buttons.end()) {
            return *found;
        }
    }
    return nullptr;
}

void Canvas::remember(Button* button) {
    if (!button || leaves(*button)) {
        return;
    }
    std::erase_if(trail_, [button](const Trace& each) { return each.button.get() == button; });
    trail_.push_back({.button = button, .name = button->object().name()});
    if (trail_.size() > trailLength) {
        trail_.erase(trail_.begin());
    }
    carry();
}

void Canvas::useKeys() {
    keysInUse_ = true;
    carry();
}

void Canvas::leaveKeys() {
    keysInUse_ = false;
    setFocus(nullptr);
    carry();
}

void Canvas::carry() {
    auto& carried = scene_.game().state<KeysAcrossScenes>();
    carried.inUse = keysInUse_;
    carried.trail.clear();
    for (const Trace& each : trail_) {
        carried.trail.push_back(each.name);
    }
}

void Canvas::handleTyping() {
    const std::string& typed = input().typed();
    const bool erasing = input().pressed(Key::backspace);
    if (typed.empty() && !erasing) {
        return;
    }
    if (InputField* field = fieldWithKeyboard()) {
        if (erasing) {
            field->eraseLast();
        }
        field->type(typed);
    }
}

} // namespace chaman::ui
