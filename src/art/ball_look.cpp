/*
 * Builds each ball look as SVG text on a 512 by 256 sheet and pairs it with a plain sphere. The
 * material is given the drawing function itself and a name of its own for each look, not finished
 * text. Mesh and material are made apart, so one sphere can wear any look.
 */
#include "art/ball_look.h"

#include "art/palette.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman::art {

namespace {

constexpr float radius = 0.5F;

/// A pentagon of patches over the sphere's wrapped texture: 512 across, 256 down.
std::string patch(float cx, float cy, float r, const std::string& colour) {
    std::string points;
    for (int i = 0; i < 5; ++i) {
        // Starts a quarter turn back, so the first corner is straight above the centre, at (cx, cy
        // - r), and the rest follow 72 degrees apart.
        const float angle = -pi / 2 + static_cast<float>(i) * 2 * pi / 5;
        points += fmt::format("{:.1f},{:.1f} ", cx + std::cos(angle) * r, cy + std::sin(angle) * r);
    }
    return fmt::format(R"(<polygon points="{}" fill="{}"/>)", points, colour);
}

std::string classic() {
    std::string out = paint::open(512, 256) + R"(<rect width="512" height="256" fill="#FAFAFA"/>)";
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i) * 102.4F;
        out += patch(x + 51, 128, 30, "#1C1C24");
        out += patch(x, 52, 26, "#1C1C24");
        out += patch(x, 204, 26, "#1C1C24");
    }
    // A whole edge row of the sheet shrinks to a point at its pole, so these full-width bars
    // become round caps.
    out += R"(<rect width="512" height="18" fill="#1C1C24"/><rect y="238" width="512" height="18" fill="#1C1C24"/>)";
    return out + paint::close;
}

std::string striped() {
    return paint::open(512, 256) + R"(<rect width="512" height="256" fill="#FFF7E6"/>)" +
           fmt::format(R"(<rect y="96" width="512" height="64" fill="{}"/>)", paint::hex(palette::pomegranate)) +
           fmt::format(
               R"(<rect y="40" width="512" height="20" fill="{0}"/><rect y="196" width="512" height="20" fill="{0}"/>)",
               paint::hex(palette::lapis)) +
           paint::close;
}

std::string starred() {
    std::string out = paint::open(512, 256) +
                      fmt::format(R"(<rect width="512" height="256" fill="{}"/>)", paint::hex(palette::saffron));
    for (int i = 0; i < 4; ++i) {
        out += patch(static_cast<float>(i) * 128 + 64, 128, 40, paint::hex(palette::night));
    }
    return out + paint::close;
}

} // namespace

MeshPtr ballMesh() {
    return MeshBuilder().detail(24).sphere(radius).mesh();
}

// Any number without a case of its own, classicBall included, gets the classic look.
Material ballMaterial(int style) {
    switch (style) {
    case stripedBall:
        return {.texture = Picture::svg("ball/striped", striped)};
    case starBall:
        return {.texture = Picture::svg("ball/star", starred)};
    default:
        return {.texture = Picture::svg("ball/classic", classic)};
    }
}

} // namespace chaman::art
