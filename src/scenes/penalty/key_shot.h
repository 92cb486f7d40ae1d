#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace chaman {

class Object;

/// The user's kick by the keys, while the ball waits for his swipe: Space shoots at the goal, with Left or Right held
/// at that corner as the screen shows it, and with Up held higher. While an arrow is held a ring on the goal shows
/// where Space will send the ball.
class KeyShot : public Component {
public:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Object> marker_;
};

} // namespace chaman
