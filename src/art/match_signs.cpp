/*
 * Makes the pictures and template objects for the countdown, the goal banner and the result.
 * Pictures are SVG text built on demand under a fixed key. The two signs share one structure: an
 * outer object for the match to turn, and an inner one, already turned half round, that carries
 * what is seen.
 */
#include "art/match_signs.h"

#include "art/palette.h"
#include "art/svg.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"

#include <fmt/format.h>

#include <string_view>

namespace chaman::art {

namespace {

// Centres the row of pips on 64 with whole-number steps of 30. Three pips fall at 34, 64 and 94.
// An even count has no middle pip, so the last term shifts the row by half a step: two fall at 49
// and 79. Up to four fit on the disc.
std::string pips(int count) {
    std::string out = paint::open(128, 128) +
                      fmt::format(R"(<circle cx="64" cy="64" r="60" fill="{}"/>)", svg::hex(palette::saffron));
    for (int i = 0; i < count; ++i) {
        const int x = 64 + (i - (count - 1) / 2) * 30 - ((count + 1) % 2) * 15;
        out += fmt::format(R"(<circle cx="{}" cy="64" r="12" fill="{}"/>)", x, svg::hex(palette::night));
    }
    return out + paint::close;
}

/// Turns its content back to face the camera, as the match turns the object half round.
Object& facingCamera(Object& parent, const char* name) {
    Object& root = parent.addChild(name);
    Object& content = root.addChild("content");
    content.setLocalEuler({0, 180, 0});
    return content;
}

std::string trophy() {
    return paint::open(256, 256) +
           fmt::format(R"(<circle cx="128" cy="128" r="124" fill="{}"/>)", svg::hex(palette::lapis)) +
           fmt::format(
               R"(<g fill="{0}"><path d="M72 52 H184 V96 Q184 156 128 164 Q72 156 72 96 Z"/>)"
               R"(<rect x="116" y="160" width="24" height="30"/><rect x="84" y="190" width="88" height="20" rx="6"/></g>)"
               R"(<g fill="none" stroke="{0}" stroke-width="12"><path d="M74 66 Q36 66 44 100 Q52 124 80 126"/>)"
               R"(<path d="M182 66 Q220 66 212 100 Q204 124 176 126"/></g>)"
               R"(<path d="M100 64 V100 Q100 130 124 140" fill="none" stroke="#FFF3C4" stroke-width="8" )"
               R"(stroke-linecap="round"/>)",
               svg::hex(palette::saffron)) +
           paint::close;
}

/// A round face on a disc, its brows and mouth telling the result: a loss frowns and sheds a tear, a draw keeps a
/// straight mouth. Faces read at a glance, where a sign of weather or a balance would have to be explained.
std::string face(Color disc, std::string_view brows, std::string_view mouth, bool tear) {
    const std::string cream = svg::hex(palette::cream);
    const std::string ink = svg::hex(palette::night);
    std::string out =
        paint::open(256, 256) + fmt::format(R"(<circle cx="128" cy="128" r="124" fill="{}"/>)", svg::hex(disc)) +
        fmt::format(R"(<circle cx="128" cy="132" r="84" fill="{}"/>)", cream) +
        fmt::format(R"(<g fill="{0}"><circle cx="98" cy="118" r="11"/><circle cx="158" cy="118" r="11"/></g>)"
                    R"(<g fill="none" stroke="{0}" stroke-width="10" stroke-linecap="round">)"
                    R"(<path d="{1}"/><path d="{2}"/></g>)",
                    ink, brows, mouth);
    // Drawn last so that it lies over the face, just under the right-hand eye.
    if (tear) {
        out += fmt::format(R"(<path d="M162 138 Q150 160 162 166 Q174 160 162 138 Z" fill="{}"/>)",
                           svg::hex(palette::turquoise));
    }
    return out + paint::close;
}

std::string frown() {
    // SVG's y grows downwards, so the mouth's control point at 150, above its ends at 184, arches
    // the curve into a frown. The brows rise towards the middle.
    return face(palette::pomegranate, "M80 106 L110 94 M176 106 L146 94", "M92 184 Q128 150 164 184", true);
}

std::string level() {
    return face(palette::turquoise, "M84 98 L112 98 M144 98 L172 98", "M96 172 L160 172", false);
}

} // namespace

std::vector<Picture> countdownPictures() {
    std::vector<Picture> faces;
    // Counts down so that the first entry has three pips: the face for a count is at index 3 minus
    // count. The count is captured by value because the loop variable changes and then goes away.
    for (int count = 3; count >= 1; --count) {
        faces.push_back(Picture::svg(fmt::format("countdown/{}", count), [count] { return pips(count); }));
    }
    return faces;
}

Object& makeCountdownSign(Object& parent) {
    Object& content = facingCamera(parent, "countdown");
    content.add<Renderer>(MeshBuilder().quad({0.5F, 0.5F}).mesh(),
                          Material{.texture = countdownPictures()[0], .lit = false, .blend = Blend::transparent});
    // Hands back the outer object; turning the inner one would replace the half turn it already
    // has.
    return *content.parent();
}

Object& makeGoalBanner(Object& parent) {
    Object& content = facingCamera(parent, "goalBanner");
    // Colour and position stay set for the shapes that follow, so each is given again before the
    // next piece. Within the content, smaller z is nearer the viewer: the darker plate lies at
    // 0.06, the ribbon at 0, the stripe at -0.12 and the text at -0.16. Thickening the ribbon
    // means moving the last two forward, or it would swallow them.
    content.add<Renderer>(MeshBuilder()
                              .color(palette::saffron.darker(0.4F))
                              .at({0.08F, -0.12F, 0.06F})
                              .roundedBox({9, 2.6F, 0.2F}, 0.5F)
                              .color(palette::saffron)
                              .at({0, 0, 0})
                              .roundedBox({9, 2.6F, 0.2F}, 0.5F)
                              .color(palette::pomegranate)
                              .at({0, -1.05F, -0.12F})
                              .box({8.2F, 0.22F, 0.02F})
                              .mesh());
    Object& text = content.addChild("text", {0, 0.05F, -0.16F});
    text.add<TextMesh>("گل!", TextStyle{.size = 1.9F, .color = palette::night, .weight = Weight::black});
    return *content.parent();
}

// Callers tell the pictures apart by position alone: 0 is the cup, 1 the frowning face with a
// tear, 2 the face with a straight mouth.
std::vector<Picture> resultPictures() {
    return {Picture::svg("result/win", trophy), Picture::svg("result/lose", frown), Picture::svg("result/draw", level)};
}

} // namespace chaman::art
