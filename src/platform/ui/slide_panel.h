#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/frame.h"

namespace chaman::ui {

/// Slides its body in while the booleans say "Run" and not "Idle", and out otherwise; a pause does not stop it.
/// It owns the visibility of the body and the shade. From the moment that it is told to close, the body takes no press.
class SlidePanel : public Animator {
public:
    struct Settings {
        Ref<Frame> body;
        Ref<Frame> shade;                  ///< Optional; fades in with the body.
        Vec2 closedShift{0, screenSize.y}; ///< Where the body comes from.
    };

    explicit SlidePanel(Settings settings) : settings_(std::move(settings)) {}

    /// "Idle" false, "Run" true, "Back" false.
    void open();
    /// "Idle" true, "Run" false, "Back" true.
    void close();
    bool isOpen() const { return getBool("Run") && !getBool("Idle"); }

    void onAttach() override;
    void onAnimate() override;

private:
    void place();

    Settings settings_;
    float progress_ = 0;
};

} // namespace chaman::ui
