/*
 * Turns laid-out glyphs into world-space triangles on the CPU, sorts the texts far to near and
 * blends them over the picture. The constructor builds the program and records the vertex layout
 * once; each draw refills the one buffer, then changes only uniforms from call to call. Depth is
 * tested but not written, so whatever should hide a text must be drawn before it.
 */
#include "platform/graphics/world_text.h"

#include "platform/graphics/glyph_shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace chaman {

namespace {

// Positions arrive already in world space, so texts with different places can share a draw call.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 toClip;
out vec2 texturePoint;
void main() {
    texturePoint = uv;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

/// Follows glyphFragmentHead.
constexpr const char* fragmentSource = R"(
uniform sampler2D atlas;
uniform vec4 color;
uniform vec4 outlineColor;
uniform float outlineEdge;
in vec2 texturePoint;
out vec4 fragment;
void main() {
    vec2 cover = glyphCover(texture(atlas, texturePoint).r, outlineEdge);
    vec4 c = color * cover.x + outlineColor * cover.y;
    if (c.a < 0.004) {
        discard;
    }
    fragment = c;
}
)";

// The blend function takes the source colour as it is, so alpha has to be multiplied in
// beforehand: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
Color premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

} // namespace

WorldText::WorldText()
    : program_(gl::makeProgram(vertexSource, std::string(shader::glyphFragmentHead) + fragmentSource)),
      vertexArray_(gl::makeVertexArray()), vertices_(gl::makeBuffer()) {
    const GLuint p = program_.get();
    toClip_ = glGetUniformLocation(p, "toClip");
    color_ = glGetUniformLocation(p, "color");
    outlineColor_ = glGetUniformLocation(p, "outlineColor");
    outlineEdge_ = glGetUniformLocation(p, "outlineEdge");
    atlas_ = glGetUniformLocation(p, "atlas");
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // The vertex array remembers the buffer bound at this moment, so both binds must come first.
    // Locations 0 and 1 match the vertex shader's.
    gl::floatAttribute(0, 3, stride, offsetof(Vertex, position));
    gl::floatAttribute(1, 2, stride, offsetof(Vertex, uv));
    glBindVertexArray(0);
}

int WorldText::draw(const View& view, GLuint atlas, Vec2 atlasSize, std::span<const Item> items) {
    if (items.empty()) {
        return 0;
    }
    const Mat4 toEye = view.toEye();
    std::vector<const Item*> order;
    for (const Item& item : items) {
        // Every item needs a layout, even one without glyphs, as it is dereferenced unchecked.
        if (!item.layout->glyphs.empty()) {
            order.push_back(&item);
        }
    }
    // A text is sorted as a whole by the origin of its place, leaving out `shift`; the larger z is
    // the farther and goes first.
    const auto depth = [&](const Item* item) { return (toEye * item->place[3]).z; };
    std::sort(order.begin(), order.end(), [&](const Item* a, const Item* b) { return depth(a) > depth(b); });

    // All the texts go up in one buffer; each is one call for its own colours.
    std::vector<Vertex> vertices;
    for (const Item* item : order) {
        for (const GlyphQuad& glyph : item->layout->glyphs) {
            const Vec2 from = glyph.topLeft + item->shift;
            const Vec2 to = from + glyph.size;
            // Texels become fractions of the atlas: texel 128 of 512 gives 0.25.
            const Vec2 uvFrom = glyph.atlasTopLeft / atlasSize;
            const Vec2 uvTo = (glyph.atlasTopLeft + glyph.atlasSize) / atlasSize;
            // Units run down the layout; the world's y runs up. Seen from -z, +x is to the right.
            const auto at = [&](float x, float y) { return Vec3{item->place * glm::vec4{x, -y, 0, 1}}; };
            const Vertex corners[4] = {{at(from.x, from.y), uvFrom},
                                       {at(to.x, from.y), {uvTo.x, uvFrom.y}},
                                       {at(to.x, to.y), uvTo},
                                       {at(from.x, to.y), {uvFrom.x, uvTo.y}}};
            // Two triangles that share the diagonal from corner 0 to corner 2. The counts below
            // rely on these six vertices for each glyph.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                vertices.push_back(corners[corner]);
            }
        }
    }
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glUseProgram(program_.get());
    glUniformMatrix4fv(toClip_, 1, GL_FALSE, glm::value_ptr(view.toClip()));
    glUniform1i(atlas_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, overlapping glyph quads blend instead of cutting each other off.
    glDepthMask(GL_FALSE);
    // Text shows from behind too, mirrored.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sameness is judged by the edge that the shader receives, not by the outline's width, since
    // each layout works out its own.
    const auto edgeOf = [](const Item& item) {
        return item.outline > 0 ? item.layout->outlineEdge(item.outline) : 1.0F;
    };
    const auto sameInk = [&](const Item& a, const Item& b) {
        return a.color == b.color && a.outlineColor == b.outlineColor && edgeOf(a) == edgeOf(b);
    };
    int calls = 0;
    GLint first = 0;
    // Neighbours in the order of drawing that share their ink go in one call: a row of shirt numbers costs one.
    for (std::size_t run = 0; run < order.size();) {
        const Item& item = *order[run];
        GLsizei count = 0;
        std::size_t next = run;
        // Only neighbours merge, as reordering would spoil the blending. Red, red and blue texts
        // of 2, 3 and 1 glyphs take two calls, of 30 and 6 vertices; red, blue, red would take
        // three.
        for (; next < order.size() && sameInk(*order[next], item); ++next) {
            count += static_cast<GLsizei>(order[next]->layout->glyphs.size() * 6);
        }
        const Color fill = premultiplied(item.color);
        const Color edge = premultiplied(item.outlineColor);
        glUniform4f(color_, fill.r, fill.g, fill.b, fill.a);
        glUniform4f(outlineColor_, edge.r, edge.g, edge.b, edge.a);
        glUniform1f(outlineEdge_, edgeOf(item));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++calls;
        run = next;
    }
    // A depth mask left off would also keep later clears from touching the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

} // namespace chaman
