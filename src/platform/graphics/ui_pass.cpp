/*
 * Collects plates, pictures and glyphs as quads of one vertex format and sends them to GL in the
 * order they were given. Consecutive quads gather in one list until the shader, the texture or the
 * clip changes; then flush draws the list before the new state is stored. A frame starts with
 * begin and needs a last flush after its final quad, since nothing else draws the remainder.
 * Colours are multiplied by their alpha on the way in, to suit the blending that flush sets.
 */
#include "platform/graphics/ui_pass.h"

#include "platform/graphics/glyph_shader.h"
#include "platform/graphics/ui_shader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace chaman {

namespace {

// Opacity scales the alpha first and the colour then follows it: white with alpha 0.5 at opacity
// 0.5 becomes 0.25 in all four channels.
Color premultiplied(Color c, float opacity = 1) {
    const float a = c.a * opacity;
    return {c.r * a, c.g * a, c.b * a, a};
}

} // namespace

UiPass::UiPass() : vertexArray_(gl::makeVertexArray()), vertices_(gl::makeBuffer()), indices_(gl::makeBuffer()) {
    // The order must follow the values in shader::ui, because those values, cast to int, index
    // kinds_.
    const std::array<std::string, 3> fragments{shader::uiPlateFragment, shader::uiPictureFragment,
                                               std::string(shader::glyphFragmentHead) + shader::uiGlyphFragment};
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        Kind& kind = kinds_[k];
        kind.program = gl::makeProgram(shader::uiVertex, fragments[k]);
        kind.pictureUniform = glGetUniformLocation(kind.program.get(), "picture");
        // The plate shader has no image sampler, so its location is -1 and flush skips that
        // uniform.
        kind.imageUniform = glGetUniformLocation(kind.program.get(), "image");
    }
    glBindVertexArray(vertexArray_.get());
    // The attribute calls record the buffer bound at the time in the vertex array. Later uploads
    // refill this same buffer, so the attributes need no second setup.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::floatAttribute(0, 2, stride, offsetof(Vertex, position));
    gl::floatAttribute(1, 2, stride, offsetof(Vertex, local));
    gl::floatAttribute(2, 2, stride, offsetof(Vertex, halfSize));
    gl::floatAttribute(3, 2, stride, offsetof(Vertex, uv));
    gl::floatAttribute(4, 4, stride, offsetof(Vertex, color));
    gl::floatAttribute(5, 4, stride, offsetof(Vertex, edgeColor));
    gl::floatAttribute(6, 4, stride, offsetof(Vertex, shape));
    glBindVertexArray(0);
}

// Quads still waiting from before are dropped, not drawn, and the clip is lifted, so the new
// picture starts unclipped with its count of calls at zero.
void UiPass::begin(Vec2 picture, glm::ivec2 origin) {
    picture_ = picture;
    origin_ = origin;
    pending_.clear();
    texture_ = 0;
    clip_.reset();
    calls_ = 0;
}

void UiPass::clip(const PixelRect& rect) {
    const bool same = clip_ && clip_->topLeft == rect.topLeft && clip_->size == rect.size;
    if (!same) {
        // The waiting quads were given under the old clip, so they must be drawn before it is
        // replaced. An equal rectangle leaves the run unbroken.
        flush();
        clip_ = rect;
    }
}

// Must come before the quad is added: flush reads kind_ and texture_, so the waiting quads have to
// be drawn while those still describe them.
void UiPass::use(int kind, GLuint texture) {
    if (!pending_.empty() && (kind != kind_ || texture != texture_)) {
        flush();
    }
    kind_ = kind;
    texture_ = texture;
}

void UiPass::plate(const PixelRect& rect, const PlateLook& look, float opacity) {
    use(static_cast<int>(shader::ui::plate), 0);
    const Vec2 half = rect.size / 2.0F;
    // A radius beyond half the shorter side is cut down, or the shader's inner box would turn
    // negative. A plate of 100 by 40 with radius 30 gets 20.
    const float radius = std::clamp(look.radius, 0.0F, std::min(half.x, half.y));
    const glm::vec4 shape{radius, look.border, shader::ui::plate, 0};
    const Color top = premultiplied(look.top, opacity);
    const Color bottom = premultiplied(look.bottom, opacity);
    const Color border = premultiplied(look.borderColor, opacity);
    const Vec2 from = rect.topLeft;
    const Vec2 to = rect.topLeft + rect.size;
    // The local coordinates run from -half to half, and the fragment shader measures its distance
    // to the rounded edge from them. Half size, border colour and shape are the same at all four
    // corners because the shader takes them flat; only the fill blends from top to bottom.
    quad({Vertex{from, -half, half, {0, 0}, top, border, shape},
          Vertex{{to.x, from.y}, {half.x, -half.y}, half, {1, 0}, top, border, shape},
          Vertex{to, half, half, {1, 1}, bottom, border, shape},
          Vertex{{from.x, to.y}, {-half.x, half.y}, half, {0, 1}, bottom, border, shape}});
}

// The four corners are free, so the quad may be turned or skewed. Local position and half size
// stay zero because the picture's fragment shader does not read them.
void UiPass::picture(GLuint texture, const Corners& at, const Corners& uv, Color tint) {
    use(static_cast<int>(shader::ui::picture), texture);
    const Color c = premultiplied(tint);
    const glm::vec4 shape{0, 0, shader::ui::picture, 0};
    quad({Vertex{at.topLeft, {}, {}, uv.topLeft, c, c, shape}, Vertex{at.topRight, {}, {}, uv.topRight, c, c, shape},
          Vertex{at.bottomRight, {}, {}, uv.bottomRight, c, c, shape},
          Vertex{at.bottomLeft, {}, {}, uv.bottomLeft, c, c, shape}});
}

void UiPass::glyph(GLuint atlas, const PixelRect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color,
                   Color outlineColor, float outlineEdge) {
    use(static_cast<int>(shader::ui::glyph), atlas);
    const Color fill = premultiplied(color);
    const Color outline = premultiplied(outlineColor);
    // The second place of shape holds the outline's edge here, where a plate keeps its border
    // width.
    const glm::vec4 shape{0, outlineEdge, shader::ui::glyph, 0};
    const Vec2 from = rect.topLeft;
    const Vec2 to = rect.topLeft + rect.size;
    quad({Vertex{from, {}, {}, uvTopLeft, fill, outline, shape},
          Vertex{{to.x, from.y}, {}, {}, {uvBottomRight.x, uvTopLeft.y}, fill, outline, shape},
          Vertex{to, {}, {}, uvBottomRight, fill, outline, shape},
          Vertex{{from.x, to.y}, {}, {}, {uvTopLeft.x, uvBottomRight.y}, fill, outline, shape}});
}

void UiPass::quad(const std::array<Vertex, 4>& corners) {
    pending_.insert(pending_.end(), corners.begin(), corners.end());
}

// The number returned is the running total since begin, not the calls of this flush alone; with
// nothing waiting it is unchanged.
int UiPass::flush() {
    if (pending_.empty()) {
        return calls_;
    }
    const std::size_t quads = pending_.size() / 4;
    glBindVertexArray(vertexArray_.get());
    // The index pattern depends only on the number of quads, so it is uploaded again only when a
    // run outgrows it. At least doubling keeps that rare: from 100 quads, a run of 101 makes room
    // for 200.
    if (quads > indexedQuads_) {
        indexedQuads_ = std::max(quads, indexedQuads_ * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedQuads_ * 6);
        for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
            const std::uint32_t first = q * 4;
            // Quad 1 starts at vertex 4 and gives the triangles 4, 5, 6 and 4, 6, 7.
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // The vertex array bound above remembers this element buffer, so later flushes find it
        // without binding it again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                 GL_STREAM_DRAW);

    const Kind& kind = kinds_[static_cast<std::size_t>(kind_)];
    glUseProgram(kind.program.get());
    glUniform2f(kind.pictureUniform, picture_.x, picture_.y);
    if (kind.imageUniform >= 0) {
        glUniform1i(kind.imageUniform, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Without a depth test, later quads cover earlier ones, so the order of the calls decides what
    // lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        // Scissor rectangles count from the bottom and take whole pixels, so y is turned over and
        // the edges are rounded outwards. In a picture 600 high, a clip from 10.5 down with height
        // 100 spans 489.5 to 589.5 from below and becomes 489 to 590.
        const Vec2 low{std::floor(clip_->topLeft.x), std::floor(picture_.y - clip_->topLeft.y - clip_->size.y)};
        const Vec2 high{std::ceil(clip_->topLeft.x + clip_->size.x), std::ceil(picture_.y - clip_->topLeft.y)};
        glScissor(origin_.x + static_cast<GLint>(low.x), origin_.y + static_cast<GLint>(low.y),
                  static_cast<GLsizei>(std::max(high.x - low.x, 0.0F)),
                  static_cast<GLsizei>(std::max(high.y - low.y, 0.0F)));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    // The scissor would also cut later clears and draws outside this pass.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    pending_.clear();
    return ++calls_;
}

} // namespace chaman
