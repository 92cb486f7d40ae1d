#include "platform/ui/slider.h"

#include "platform/scene/object.h"

namespace chaman::ui {

Slider::Slider(Settings settings) : settings_(std::move(settings)), value_(clamp01(settings_.value)) {}

void Slider::setValue(float value) {
    const float clamped = clamp01(value);
    if (clamped != value_) {
        value_ = clamped;
        place();
        changed.raise(value_);
    }
}

void Slider::setValueWithoutNotify(float value) {
    value_ = clamp01(value);
    place();
}

void Slider::onCreate() {
    place();
}

void Slider::onPointerDown(const Pointer& pointer) {
    follow(pointer);
}

void Slider::onPointerMove(const Pointer& pointer) {
    follow(pointer);
}

void Slider::follow(const Pointer& pointer) {
    const Rect& frame = pointer.frame;
    if (frame.size.x > 0) {
        setValue((pointer.position.x - frame.topLeft.x) / frame.size.x);
    }
}

void Slider::place() {
    const Vec2 size = sizeOf(object());
    if (Frame* knob = settings_.knob.get()) {
        knob->rect.topLeft.x = value_ * size.x - knob->rect.size.x / 2;
    }
    if (Frame* fill = settings_.fill.get()) {
        fill->rect.size.x = value_ * size.x;
    }
}

} // namespace chaman::ui
