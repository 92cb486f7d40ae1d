#pragma once

#include "platform/ui/button.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"

namespace chaman::art {

/// A switch: a track with a knob that slides to the left when it is on, as it reads from the right.
class Toggle : public Component {
public:
    struct Settings {
        Ref<ui::Frame> knob;
        Ref<ui::Plate> track;
        Ref<Object> tick; ///< Shown on the knob while on.
        Ref<ui::Button> button;
        float travel = 0; ///< How far the knob goes.
    };

    explicit Toggle(Settings settings) : settings_(std::move(settings)) {}

    ui::Button& button() const { return *settings_.button; }
    bool on() const { return on_; }
    /// Slides there; `at once` for how a page first shows it.
    void set(bool on, bool atOnce = false);

    void onUpdate() override;

private:
    void place();

    Settings settings_;
    bool on_ = false;
    float position_ = 0; ///< 0 off, 1 on.
};

} // namespace chaman::art
