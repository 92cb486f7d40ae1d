#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace chaman {

/// Plays a sheet of pictures once on its object's texture, cell by cell from the top left along each row, then
/// removes the object. It runs on game time, so slow motion slows it.
class AnimatedAtlas : public Component {
public:
    int tileX = 1;
    int tileY = 1;
    float framesPerSecond = 16;

    int index = 0;
    Vec2 size{1};
    int uIndex = 0;
    int vIndex = 0;
    /// The cell's offset with texture rows counted from the bottom, as sheets are usually described.
    Vec2 offset{0};
    float startTime = 0;

    /// A sheet of no cells is refused.
    AnimatedAtlas(int columns, int rows, float perSecond = 16);

    void onCreate() override;
    void onUpdate() override;
};

} // namespace chaman
