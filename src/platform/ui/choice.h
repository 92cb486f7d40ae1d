#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

#include <functional>

namespace chaman::ui {

/// One of a few options side by side, such as left, both and right. A press on a part chooses it.
/// The parts run left to right in the order of the options: a choice of sides has a real left and right.
class Choice : public Control {
public:
    struct Settings {
        int options = 3;
        int chosen = 0;
        std::function<void(int)> look; ///< Shows which one is chosen; called now and at each change.
    };

    explicit Choice(Settings settings);

    int chosen() const { return chosen_; }
    int options() const { return settings_.options; }
    /// Tells the listeners if the choice changes. Out of range it changes nothing.
    void choose(int option);

    Event<int> changed;

    void onCreate() override;
    void onPointerDown(const Pointer& pointer) override;

private:
    Settings settings_;
    int chosen_;
};

} // namespace chaman::ui
