#pragma once

// The screen's shaders. A rounded rectangle is drawn from its signed distance, so that its edge and border are
// smooth at any size; a picture is sampled; a glyph is read from a distance field, with an outline below its edge.
namespace chaman::shader {

namespace ui {
inline constexpr float plate = 0;
inline constexpr float picture = 1;
inline constexpr float glyph = 2;
} // namespace ui

inline constexpr const char* uiVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 local;
layout(location = 2) in vec2 halfSize;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 edgeColor;
layout(location = 6) in vec4 shape; // radius, border or outline edge, kind

uniform vec2 picture;

out vec2 fromCentre;
flat out vec2 reach;
out vec2 texturePoint;
out vec4 fill;
flat out vec4 edge;
flat out vec3 form;

void main() {
    fromCentre = local;
    reach = halfSize;
    texturePoint = uv;
    fill = color;
    edge = edgeColor;
    form = shape.xyz;
    // Pixels from the picture's top left, with y down.
    gl_Position = vec4(position.x / picture.x * 2.0 - 1.0, 1.0 - position.y / picture.y * 2.0, 0.0, 1.0);
}
)";

/// One fragment shader for each kind, not one that branches: a software rasteriser runs every branch for every
/// pixel, so the branching one cost each pixel of a plate two texture reads it did not need.
inline constexpr const char* uiPlateFragment = R"(#version 300 es
precision highp float;

in vec2 fromCentre;
flat in vec2 reach;
in vec2 texturePoint;
in vec4 fill;
flat in vec4 edge;
flat in vec3 form;

out vec4 fragment;

void main() {
    float radius = form.x;
    vec2 q = abs(fromCentre) - (reach - radius);
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float inside = clamp(0.5 - distance, 0.0, 1.0);
    float border = form.y > 0.0 ? clamp(distance + form.y + 0.5, 0.0, 1.0) : 0.0;
    fragment = mix(fill, edge, border) * inside;
}
)";

inline constexpr const char* uiPictureFragment = R"(#version 300 es
precision highp float;

uniform sampler2D image;

in vec2 texturePoint;
in vec4 fill;

out vec4 fragment;

void main() {
    fragment = texture(image, texturePoint) * fill;
}
)";

/// Follows glyphFragmentHead.
inline constexpr const char* uiGlyphFragment = R"(
uniform sampler2D image;

in vec2 texturePoint;
in vec4 fill;
flat in vec4 edge;
flat in vec3 form;

out vec4 fragment;

void main() {
    vec2 cover = glyphCover(texture(image, texturePoint).r, form.y);
    fragment = fill * cover.x + edge * cover.y;
}
)";

} // namespace chaman::shader
