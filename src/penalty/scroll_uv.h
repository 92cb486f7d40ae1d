#pragma once

#include "platform/scene/component.h"

namespace chaman {

/// Slides its object's repeating texture at a steady rate, in game time: a moving sky, a flowing banner.
class ScrollUV : public Component {
public:
    float scrollSpeed_X = 0.5F; ///< Texture widths a second.
    float scrollSpeed_Y = 0.5F;

    ScrollUV() = default;
    ScrollUV(float x, float y) : scrollSpeed_X(x), scrollSpeed_Y(y) {}

    void Main() {}
    void onUpdate() override;
};

} // namespace chaman
