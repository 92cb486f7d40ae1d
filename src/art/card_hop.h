#pragma once

#include "platform/animation/animator.h"

namespace chaman::art {

/// Animates a flat figure of cards: while "Jump" is set it hops where it stands, otherwise it stands still.
class CardHop : public Animator {
public:
    void onAnimate() override;

    static constexpr float height = 0.35F;
    static constexpr float hopsPerSecond = 2.2F;

private:
    float time_ = 0;
};

} // namespace chaman::art
