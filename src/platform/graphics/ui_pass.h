#pragma once

#include "platform/color.h"
#include "platform/graphics/gl.h"
#include "platform/math.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <vector>

namespace chaman {

/// A rectangle in pixels from the picture's top left, with y down.
struct PixelRect {
    Vec2 topLeft{0};
    Vec2 size{0};
};

/// Gathers the screen's quads and draws runs of them that share a kind, a texture and a clip in one call each.
class UiPass {
public:
    struct PlateLook {
        Color top = white;
        Color bottom = white;
        float radius = 0;
        float border = 0;
        Color borderColor = white;
    };
    struct Corners {
        Vec2 topLeft, topRight, bottomRight, bottomLeft;
    };

    UiPass();

    /// Into the viewport, which is `picture` pixels with its bottom left at `origin` in the framebuffer.
    void begin(Vec2 picture, glm::ivec2 origin);
    /// Only what lies inside shows, until the next clip.
    void clip(const PixelRect& rect);
    void plate(const PixelRect& rect, const PlateLook& look, float opacity);
    /// Corners in pixels and the matching texture coordinates.
    void picture(GLuint texture, const Corners& at, const Corners& uv, Color tint);
    /// One glyph of a distance-field atlas; `outlineEdge` is the field's value where the outline ends.
    void glyph(GLuint atlas, const PixelRect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, Color outlineColor,
               float outlineEdge);
    /// Draws what has been gathered; returns the draw calls.
    int flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 local;
        Vec2 halfSize;
        Vec2 uv;
        Color color;
        Color edgeColor;
        glm::vec4 shape;
    };

    /// The shader of each kind: plate, picture and glyph.
    struct Kind {
        gl::Program program;
        GLint pictureUniform = -1;
        GLint imageUniform = -1;
    };

    void use(int kind, GLuint texture);
    void quad(const std::array<Vertex, 4>& corners);

    std::array<Kind, 3> kinds_;
    int kind_ = 0;
    gl::VertexArray vertexArray_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::size_t indexedQuads_ = 0;
    Vec2 picture_{1};
    glm::ivec2 origin_{0};
    std::vector<Vertex> pending_;
    GLuint texture_ = 0;
    std::optional<PixelRect> clip_;
    int calls_ = 0;
};

} // namespace chaman
