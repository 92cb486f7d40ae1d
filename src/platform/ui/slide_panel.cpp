#include "platform/ui/slide_panel.h"

#include "platform/scene/clock.h"

#include <algorithm>

namespace chaman::ui {

namespace {
constexpr float slideSeconds = 0.3F;

/// Quick at first and gentle at the end; closing runs it backwards, so the body leaves gathering speed.
float easeOut(float t) {
    const float rest = 1 - t;
    return 1 - rest * rest * rest;
}
} // namespace

void SlidePanel::open() {
    setBool("Idle", false);
    setBool("Run", true);
    setBool("Back", false);
    place();
}

void SlidePanel::close() {
    setBool("Idle", true);
    setBool("Run", false);
    setBool("Back", true);
    place();
}

void SlidePanel::onAttach() {
    place();
}

void SlidePanel::onAnimate() {
    // A frame of real time, so that a paused game can still open its pause panel.
    const float step = Clock::frameLength / slideSeconds;
    progress_ = isOpen() ? std::min(progress_ + step, 1.0F) : std::max(progress_ - step, 0.0F);
    place();
}

void SlidePanel::place() {
    const bool open = isOpen();
    const bool shown = open || progress_ > 0;
    const float eased = easeOut(progress_);
    if (Frame* body = settings_.body.get()) {
        body->shift = settings_.closedShift * (1 - eased);
        body->pressable = open;
        body->object().setShown(shown);
    }
    if (Frame* shade = settings_.shade.get()) {
        shade->opacity = eased;
        shade->object().setShown(shown);
    }
}

} // namespace chaman::ui
