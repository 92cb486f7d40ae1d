#include "art/round_button.h"

#include "art/palette.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace chaman::art {

namespace {
constexpr float thickness = 0.22F;
constexpr float iconShare = 1.15F;

/// Lying on its back, a cylinder's round face looks at the camera: a dark lip behind, the face, a rim of light.
/// Buttons of one colour and size share their mesh, so that they are drawn together.
MeshPtr bodyMesh(Color color, float r) {
    static std::map<std::string, MeshPtr> made;
    MeshPtr& mesh = made[fmt::format("{}/{}", paint::hex(color), r)];
    if (!mesh) {
        mesh = MeshBuilder()
                   .detail(28)
                   .color(color.darker(0.45F))
                   .at({0, -0.05F, thickness * 0.3F}, {90, 0, 0})
                   .cylinder(r, thickness)
                   .color(color)
                   .at({0, 0, 0}, {90, 0, 0})
                   .cylinder(r * 0.94F, thickness)
                   .color(color.lighter(0.35F))
                   .at({0, r * 0.08F, -thickness / 2 - 0.004F})
                   .disc(r * 0.82F)
                   .color(color)
                   .at({0, -r * 0.02F, -thickness / 2 - 0.008F})
                   .disc(r * 0.8F)
                   .mesh();
    }
    return mesh;
}

} // namespace

Object& roundButton(Object& parent, std::string name, Vec3 at, const RoundButtonLook& look, Layers layer) {
    Object& button = parent.addChild(std::move(name), at);
    const float r = look.radius;
    button.add<Renderer>(bodyMesh(look.color, r));
    if (look.icon) {
        button.addChild("icon", {0, 0, -thickness / 2 - 0.02F})
            .add<Renderer>(
                MeshBuilder().quad({r * iconShare, r * iconShare}).mesh(),
                Material{.color = palette::cream, .texture = look.icon, .lit = false, .blend = Blend::transparent});
    }
    button.add<Collider>({.shape = BoxShape{{2 * r, 2 * r, thickness}}, .layer = layer, .meets = 0});
    button.add<ui::WorldButton>();
    return button;
}

} // namespace chaman::art
