#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"
#include "platform/ui/frame.h"

namespace chaman::ui {

/// A value from 0 to 1 that a finger drags along a track. The knob and the filled part are frames of the caller's
/// look, inside the slider's frame; the slider moves and sizes them.
class Slider : public Control {
public:
    struct Settings {
        Ref<Frame> fill; ///< Stretched from the low end to the knob.
        Ref<Frame> knob;
        float value = 0;
    };

    explicit Slider(Settings settings);

    float value() const { return value_; }
    /// Tells the listeners if the value changes.
    void setValue(float value);
    /// For a rule that shows a value chosen elsewhere.
    void setValueWithoutNotify(float value);

    /// Raised with the new value whenever a finger or setValue changes it.
    Event<float> changed;

    void onCreate() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerMove(const Pointer& pointer) override;

private:
    void follow(const Pointer& pointer);
    void place();

    Settings settings_;
    float value_ = 0;
};

} // namespace chaman::ui
