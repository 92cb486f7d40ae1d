#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace chaman {

class Scene;

/// The user's kick by the keys, while the ball waits for his swipe: the arrows move an aim about the goal mouth,
/// which a ring in the mouth shows from the first press, as the screen shows left, right, up and down; Space kicks at
/// it. Each turn's aim starts low in the middle.
class KeyShot : public Component {
public:
    /// The aim's reach, inside the posts and under the bar with a ball's width to spare, and its start.
    static constexpr float widest = 2.8F;
    static constexpr float lowest = 0.4F;
    static constexpr float highest = 2.1F;
    static constexpr Vec2 start{0, 0.8F};
    /// A tap moves the aim this far; a key held moves it on at this pace, in metres a second.
    static constexpr float step = 0.35F;
    static constexpr float pace = 2.5F;

    explicit KeyShot(Ref<Object> marker) : marker_(std::move(marker)) {}

    /// The aim in the goal's plane, x to the screen's right.
    Vec2 aim() const { return aim_; }

    void onStart() override;
    void onUpdate() override;

private:
    void moveAim();

    Ref<Object> marker_;
    Vec2 aim_ = start;
    bool aimed_ = false;
};

/// The ring that shows the keys' aim, and the component that moves it.
void addKeyShot(Scene& scene);

} // namespace chaman
