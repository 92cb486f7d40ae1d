#pragma once

// The world's shader: flat colour with one soft shade from the sun, a light from all round and a rim of light.
namespace chaman::shader {

/// Attribute locations shared with the code that sets the buffers up.
namespace at {
inline constexpr unsigned position = 0;
inline constexpr unsigned normal = 1;
inline constexpr unsigned uv = 2;
inline constexpr unsigned color = 3;
inline constexpr unsigned tint = 4;
inline constexpr unsigned place = 5; ///< Four columns.
inline constexpr unsigned instanceColor = 9;
inline constexpr unsigned phase = 10;
} // namespace at

inline constexpr const char* worldVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float tint;
layout(location = 5) in mat4 place;
layout(location = 9) in vec4 instanceColor;
layout(location = 10) in float phase;

uniform mat4 parent;
uniform mat4 toClip;
uniform vec3 eye;
uniform vec4 materialColor;
uniform vec4 uvTransform;
uniform vec3 bounce; // height, hops a second, time

out vec3 worldNormal;
out vec3 toEye;
out vec2 texturePoint;
out vec4 shade;

void main() {
    mat4 model = parent * place;
    vec4 world = model * vec4(position, 1.0);
    world.y += bounce.x * abs(sin(3.14159265 * (bounce.z * bounce.y + phase)));
    // The cofactors turn normals right under any scale, at the price of three cross products.
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    worldNormal = cofactors * normal * sign(dot(m[0], cofactors[0]));
    toEye = eye - world.xyz;
    texturePoint = uv * uvTransform.xy + uvTransform.zw;
    vec4 taken = mix(vec4(1.0), materialColor * instanceColor, tint);
    shade = color * taken;
    gl_Position = toClip * world;
}
)";

/// The fragment shader comes in variants, each made by putting `#define TEXTURED` and `#define CUTOUT`, as it needs,
/// after the version line: a software rasteriser runs every branch, and a shader that can discard loses the early
/// depth test for everything that it draws, so what is solid and plain pays for neither.
inline constexpr const char* worldFragmentVersion = "#version 300 es\n";
inline constexpr const char* worldFragmentBody = R"(
precision highp float;

uniform sampler2D picture;
uniform bool lit;
uniform vec3 sunDirection;
uniform vec3 sun;
uniform vec3 ambient;
uniform vec3 rim;

in vec3 worldNormal;
in vec3 toEye;
in vec2 texturePoint;
in vec4 shade;

out vec4 fragment;

void main() {
    // Premultiplied throughout, so that blending and filtering agree.
    vec4 c = vec4(shade.rgb * shade.a, shade.a);
#ifdef TEXTURED
    c *= texture(picture, texturePoint);
#endif
#ifdef CUTOUT
    if (c.a < 0.5) {
        discard;
    }
    c = vec4(c.rgb / c.a, 1.0);
#endif
    if (lit) {
        vec3 n = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
        float facing = smoothstep(-0.15, 0.6, dot(n, -sunDirection));
        float edge = 1.0 - clamp(dot(n, normalize(toEye)), 0.0, 1.0);
        c.rgb = c.rgb * (ambient + sun * facing) + rim * (edge * edge * edge) * c.a;
    }
    fragment = c;
}
)";

} // namespace chaman::shader
