#pragma once

// The start of every fragment shader that draws text: the screen's and the world's.
namespace chaman::shader {

/// A glyph is read from a distance field whose edge is at 0.5. `glyphCover` gives how much of the pixel its body
/// covers and how much more its outline adds; an outline edge of 0.5 or more draws no outline.
inline constexpr const char* glyphFragmentHead = R"(#version 300 es
precision highp float;

vec2 glyphCover(float field, float outlineEdge) {
    float soft = max(fwidth(field), 1e-3);
    float body = smoothstep(0.5 - soft, 0.5 + soft, field);
    float outline = outlineEdge < 0.5 ? smoothstep(outlineEdge - soft, outlineEdge + soft, field) : body;
    return vec2(body, outline - body);
}
)";

} // namespace chaman::shader
