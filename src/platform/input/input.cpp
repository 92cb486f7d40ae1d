/*
 * Turns what is reported about keys, mouse, fingers and text into a state that holds still for one
 * frame. The report functions only queue; beginFrame() works the queues off into what the queries
 * read, and puts back reports that must wait a frame. Between beginStep() and endSteps(),
 * pressed() answers from a set of its own, which outlives frames that have no physics step.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace chaman {

namespace {

constexpr std::size_t index(Key key) {
    return static_cast<std::size_t>(key);
}

struct KeyName {
    std::string_view name;
    Key key;
};

constexpr std::array namedKeys{
    KeyName{"Left", Key::left},   KeyName{"Right", Key::right},   KeyName{"Up", Key::up},
    KeyName{"Down", Key::down},   KeyName{"Space", Key::space},   KeyName{"Return", Key::enter},
    KeyName{"Enter", Key::enter}, KeyName{"Escape", Key::escape}, KeyName{"Backspace", Key::backspace},
    KeyName{"Tab", Key::tab},
};

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Two taps make a double tap if they land this close, in pixels and in frames.
constexpr float tapDistance = 40;
constexpr long tapFrames = 18;

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    // Key starts with the letters in order, so the distance from 'a' is the key: "P" gives 15,
    // which is Key::p. Reordering the enum would break this.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
        return static_cast<Key>(std::tolower(static_cast<unsigned char>(name[0])) - 'a');
    }
    for (const KeyName& each : namedKeys) {
        if (sameLetters(each.name, name)) {
            return each.key;
        }
    }
    return std::nullopt;
}

bool Input::held(Key key) const {
    return held_[index(key)];
}

bool Input::pressed(Key key) const {
    return stepping_ ? unseenByStep_[index(key)] : pressed_[index(key)];
}

bool Input::released(Key key) const {
    return released_[index(key)];
}

bool Input::anyKey() const {
    return held_.any() || mouseHeld();
}

float Input::axis(std::string_view name) const {
    const auto towards = [this](Key negative, Key positive) {
        // Opposite keys held together cancel out to 0.
        return static_cast<float>(held(positive)) - static_cast<float>(held(negative));
    };
    if (name == "Horizontal") {
        return towards(Key::left, Key::right);
    }
    if (name == "Vertical") {
        return towards(Key::down, Key::up);
    }
    return 0;
}

bool Input::mouseHeld() const {
    // Still true in the frame in which the button goes up, because mouse_ stays until the next
    // beginFrame(). For a key, held() is already false in that frame.
    return mouse_.has_value();
}

bool Input::mousePressed() const {
    return mouse_ && mouse_->phase == Touch::Phase::began;
}

bool Input::mouseReleased() const {
    return mouse_ && mouse_->phase == Touch::Phase::ended;
}

std::span<const Touch> Input::touches() const {
    // pointers_ begins with a copy of fingers_, so cutting it to their number leaves out the
    // mouse.
    return {pointers_.data(), fingers_.size()};
}

void Input::reportKey(Key key, bool down) {
    queuedKeys_.push_back({key, down});
}

void Input::reportMouseMove(Vec2 position) {
    queuedPointers_.push_back({.id = mouseId, .phase = Touch::Phase::moved, .position = position});
}

void Input::reportMouseButton(bool down) {
    queuedPointers_.push_back({.id = mouseId, .phase = down ? Touch::Phase::began : Touch::Phase::ended});
}

void Input::reportTouch(int id, Touch::Phase phase, Vec2 position) {
    queuedPointers_.push_back({.id = id, .phase = phase, .position = position});
}

// Queues the releases instead of clearing the state, so that the game still gets a frame with
// released() and ended phases. A pointer that has already ended is gone when its second end is
// read, and that report is dropped.
void Input::reportAllReleased() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i]) {
            queuedKeys_.push_back({static_cast<Key>(i), false});
        }
    }
    for (const Touch& finger : fingers_) {
        queuedPointers_.push_back({.id = finger.id, .phase = Touch::Phase::ended, .position = finger.position});
    }
    if (mouse_) {
        reportMouseButton(false);
    }
}

void Input::beginFrame() {
    ++frame_;
    pressed_.reset();
    released_.reset();
    // The sets must be cleared before this, as takeKeyReports() reads pressed_ to tell which keys
    // went down in this very frame.
    takeKeyReports();
    takePointerReports();
    wheel_ = std::exchange(queuedWheel_, 0.0F);
    typed_ = std::exchange(queuedText_, {});
}

void Input::endSteps() {
    stepping_ = false;
    if (std::exchange(stepped_, false)) {
        // Without a step the presses stay, so one made in frame 1 is still seen if the first step
        // comes in frame 2. All steps of one frame see the same presses.
        unseenByStep_.reset();
    }
}

void Input::takeKeyReports() {
    std::vector<KeyReport> later;
    Keys deferred;
    for (const KeyReport& report : std::exchange(queuedKeys_, {})) {
        const std::size_t i = index(report.key);
        // A key that went down in this frame stays down for the whole of it.
        if (deferred[i] || (!report.down && pressed_[i])) {
            // Once one report of a key waits, its later ones wait too, which keeps their order.
            // Down, up, down in one frame gives a press now; the next frame takes the up and the
            // second down, and shows both a release and a press.
            deferred.set(i);
            later.push_back(report);
        } else if (report.down && !held_[i]) {
            held_.set(i);
            pressed_.set(i);
            unseenByStep_.set(i);
        } else if (!report.down && held_[i]) {
            held_.reset(i);
            released_.set(i);
        }
    }
    queuedKeys_ = std::move(later);
}

void Input::takePointerReports() {
    std::erase_if(fingers_, [](const Touch& each) { return each.phase == Touch::Phase::ended; });
    if (mouse_ && mouse_->phase == Touch::Phase::ended) {
        mouse_.reset();
    }
    for (Touch& finger : fingers_) {
        // Each pointer counts as still until a report of this frame says otherwise. This also ends
        // the began phase, so that a lift held back from the last frame is now accepted.
        finger.phase = Touch::Phase::stationary;
    }
    if (mouse_) {
        mouse_->phase = Touch::Phase::stationary;
    }
    std::vector<Touch> later;
    for (const Touch& report : std::exchange(queuedPointers_, {})) {
        const bool waiting =
            std::any_of(later.begin(), later.end(), [&](const Touch& each) { return each.id == report.id; });
        // A pointer with a report already waiting must not have a later one overtake it.
        if (waiting || !takePointerReport(report)) {
            later.push_back(report);
        }
    }
    queuedPointers_ = std::move(later);
    pointers_ = fingers_;
    if (mouse_) {
        pointers_.push_back(*mouse_);
    }
}

bool Input::takePointerReport(const Touch& report) {
    Touch* pointer = nullptr;
    if (report.id == mouseId) {
        if (report.phase == Touch::Phase::moved) {
            mousePosition_ = report.position;
        }
        pointer = mouse_ ? &*mouse_ : nullptr;
    } else {
        const auto found =
            std::find_if(fingers_.begin(), fingers_.end(), [&](const Touch& each) { return each.id == report.id; });
        pointer = found == fingers_.end() ? nullptr : &*found;
    }
    // Button reports carry no position, so the mouse uses the last one it moved to.
    const Vec2 position = report.id == mouseId ? mousePosition_ : report.position;
    switch (report.phase) {
    case Touch::Phase::began:
        if (pointer == nullptr) {
            const Touch landed{
                .id = report.id, .phase = Touch::Phase::began, .position = position, .tapCount = countTap(position)};
            if (report.id == mouseId) {
                mouse_ = landed;
            } else {
                fingers_.push_back(landed);
            }
        }
        return true;
    case Touch::Phase::moved:
    case Touch::Phase::stationary:
        if (pointer != nullptr) {
            pointer->position = position;
            // A pointer that lands and moves in one frame stays began, or mousePressed() would
            // miss the click.
            if (pointer->phase != Touch::Phase::began) {
                pointer->phase = Touch::Phase::moved;
            }
        }
        return true;
    case Touch::Phase::ended:
        if (pointer == nullptr) {
            return true;
        }
        if (pointer->phase == Touch::Phase::began) {
            // The landing has to show for a frame first; false sends the lift back to the queue.
            return false;
        }
        pointer->position = position;
        pointer->phase = Touch::Phase::ended;
        return true;
    }
    return true;
}

int Input::countTap(Vec2 position) {
    // Measured from the tap before, not from the first of the row, and shared by mouse and
    // fingers. Taps on one spot at frames 100, 118 and 137 count 1, 2 and 1, as the last gap is
    // 19.
    const bool again = lastTap_.count > 0 && frame_ - lastTap_.frame <= tapFrames &&
                       glm::distance(position, lastTap_.position) <= tapDistance;
    lastTap_ = {position, frame_, again ? lastTap_.count + 1 : 1};
    return lastTap_.count;
}

} // namespace chaman
