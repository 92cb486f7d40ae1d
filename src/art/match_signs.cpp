#include "art/match_signs.h"

#include "art/palette.h"
#include "art/svg.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"

#include <fmt/format.h>

namespace chaman::art {

namespace {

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

std::string cloud() {
    return paint::open(256, 256) +
           fmt::format(R"(<circle cx="128" cy="128" r="124" fill="{}"/>)", svg::hex(palette::night)) +
           R"(<g fill="#9AA6BC"><circle cx="92" cy="120" r="38"/><circle cx="140" cy="100" r="48"/>)"
           R"(<circle cx="178" cy="130" r="32"/><rect x="60" y="124" width="150" height="40" rx="20"/></g>)"
           R"(<g stroke="#6FA8DC" stroke-width="8" stroke-linecap="round"><path d="M92 184 L84 204"/>)"
           R"(<path d="M128 184 L120 212"/><path d="M164 184 L156 204"/></g>)" +
           paint::close;
}

std::string balance() {
    return paint::open(256, 256) +
           fmt::format(R"(<circle cx="128" cy="128" r="124" fill="{}"/>)", svg::hex(palette::turquoise)) +
           fmt::format(R"(<g fill="{0}"><rect x="122" y="56" width="12" height="130"/><rect x="84" y="184" width="88" )"
                       R"(height="16" rx="6"/><rect x="52" y="70" width="152" height="10" rx="5"/>)"
                       R"(<path d="M40 126 Q66 150 92 126 Z"/><path d="M164 126 Q190 150 216 126 Z"/></g>)"
                       R"(<g stroke="{0}" stroke-width="4"><path d="M66 76 L44 126"/><path d="M66 76 L88 126"/>)"
                       R"(<path d="M190 76 L168 126"/><path d="M190 76 L212 126"/></g>)",
                       svg::hex(palette::cream)) +
           paint::close;
}

} // namespace

std::vector<Picture> countdownPictures() {
    std::vector<Picture> faces;
    for (int count = 3; count >= 1; --count) {
        faces.push_back(Picture::svg(fmt::format("countdown/{}", count), [count] { return pips(count); }));
    }
    return faces;
}

Object& makeCountdownSign(Object& parent) {
    Object& content = facingCamera(parent, "countdown");
    content.add<Renderer>(MeshBuilder().quad({0.5F, 0.5F}).mesh(),
                          Material{.texture = countdownPictures()[0], .lit = false, .blend = Blend::transparent});
    return *content.parent();
}

Object& makeGoalBanner(Object& parent) {
    Object& content = facingCamera(parent, "goalBanner");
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

std::vector<Picture> resultPictures() {
    return {Picture::svg("result/win", trophy), Picture::svg("result/lose", cloud),
            Picture::svg("result/draw", balance)};
}

} // namespace chaman::art
