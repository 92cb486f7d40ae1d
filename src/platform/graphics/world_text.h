#pragma once

#include "platform/graphics/gl.h"
#include "platform/graphics/view.h"
#include "platform/text/text_layout.h"

#include <memory>
#include <span>
#include <vector>

namespace chaman {

/// Text standing in the world: glyphs from the distance-field atlas on the plane of their object, unlit,
/// blended over what is behind them and hidden by what is in front.
class WorldText {
public:
    struct Item {
        std::shared_ptr<const TextLayout> layout;
        Mat4 place{1};
        Vec2 shift{0}; ///< Of the glyphs, so that they centre on the object.
        Color color = white;
        Color outlineColor = black;
        float outline = 0;
    };

    WorldText();
    /// Far to near, with the atlas `atlasSize` texels large. Returns the draw calls.
    int draw(const View& view, GLuint atlas, Vec2 atlasSize, std::span<const Item> items);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
    };

    gl::Program program_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertices_;
    GLint toClip_, color_, outlineColor_, outlineEdge_, atlas_;
};

} // namespace chaman
