#pragma once

#include "platform/scene/component.h"

#include <optional>

namespace chaman {

/// The user's keeper steps the way the arrow points on the screen, whichever view the camera gives: by the two
/// buttons, with a finger or the mouse, and by the arrow keys. The keys answer only while the buttons show.
class KeeperSteps : public Component {
public:
    struct Settings {
        Ref<Object> leftButton, rightButton;
        Ref<Object> menu; ///< Where the keys move the focus while it shows.
    };

    explicit KeeperSteps(Settings settings) : s(std::move(settings)) {}

    /// One step's worth of "move" towards the screen's left (-1) or right (+1); the keeper keeps stepping while a
    /// finger stays down.
    void step(int screenSide);
    /// A press of an arrow: he steps that way for a short while at least, however short the press.
    void tap(int screenSide);
    /// He stops stepping, if he stands and the user keeps.
    void stand();

    void setMenu(Object& menu) { s.menu = menu; }

    void onUpdate() override;

private:
    /// The user's keeper steps at a pace of his own; the computer's at the rules' pace.
    void pace();

    Settings s;
    std::optional<float> ruleSpeed_;
    int heldSide_ = 0;
    int tapSide_ = 0;
    double tapUntil_ = 0;
};

} // namespace chaman
