#pragma once

#include "platform/scene/object.h"

namespace chaman {

/// Makes its object beat like a heart, a pulse about every 1.2 s, to draw the eye to it.
class HeartBeatAnimationEffect : public Component {
public:
    float intensity = 1.2F; ///< End scale over start scale.
    float animSpeed = 1;

    void onStart() override;
    void onUpdate() override;

    static constexpr float restBefore = 0.3F;
    static constexpr float restAfter = 0.01F;
    static constexpr float growRate = 2.5F;
    static constexpr float shrinkRate = 2;

private:
    Sequence pulse();
    void scaleTo(float x, float y);

    bool animationFlag_ = false;
    float startScaleX_ = 1;
    float startScaleY_ = 1;
    float endScaleX_ = 1;
    float endScaleY_ = 1;
};

} // namespace chaman
