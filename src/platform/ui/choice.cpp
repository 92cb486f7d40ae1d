/*
 * Turns a press into an option by its horizontal share of the frame; choose then updates the look
 * before it raises the event.
 */
#include "platform/ui/choice.h"

#include <cmath>

namespace chaman::ui {

Choice::Choice(Settings settings) : settings_(std::move(settings)), chosen_(settings_.chosen) {}

void Choice::choose(int option) {
    if (option < 0 || option >= settings_.options || option == chosen_) {
        return;
    }
    chosen_ = option;
    if (settings_.look) {
        settings_.look(chosen_);
    }
    changed.raise(chosen_);
}

void Choice::onCreate() {
    if (settings_.look) {
        settings_.look(chosen_);
    }
}

void Choice::onPointerDown(const Pointer& pointer) {
    const Rect& frame = pointer.frame;
    if (frame.size.x > 0) {
        const float share = (pointer.position.x - frame.topLeft.x) / frame.size.x;
        // Floor sends a press just left of the frame to -1, which choose refuses; a bare cast
        // would give 0.
        choose(static_cast<int>(std::floor(share * static_cast<float>(settings_.options))));
    }
}

} // namespace chaman::ui
