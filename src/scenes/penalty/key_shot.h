#pragma once

#include "platform/scene/component.h"

namespace chaman {

/// The user's kick by the keys, while the ball waits for his swipe: Space shoots at the goal, with Left or Right held
/// at that corner as the screen shows it, and with Up held higher.
class KeyShot : public Component {
public:
    void onUpdate() override;
};

} // namespace chaman
