#include "scenes/first_light.h"

#include "art/theme.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"

namespace chaman {

// The first thing that the window showed: a lit pitch under a title and a panel that slides in. The menu takes
// its place once it is built.
void buildFirstLight(Scene& scene) {
    Object& eye = scene.add("Camera", {0, 6, -14});
    eye.lookAt({0, 0, 0});
    eye.add<Camera>({.background = art::palette::night});

    scene.add("Pitch").add<Renderer>(MeshBuilder()
                                         .color(art::palette::turf)
                                         .box({30, 0.2F, 20})
                                         .color(art::palette::turfShade)
                                         .at({0, 0.11F, 0})
                                         .box({30, 0.01F, 2})
                                         .mesh());
    scene.add("Ball", {0, 1, 0}).add<Renderer>(MeshBuilder().color(art::palette::cream).sphere(1).mesh());

    Object& screen = scene.screen();
    art::label(screen, ui::top(0, 40, {800, 64}), "چمن: فوتبال تک‌به‌تک", art::style::title);
    const art::Dialog panel = art::dialog(screen, "خوش آمدید", {560, 320});
    art::label(panel.body, ui::fill(72), "بازی به زودی آماده می‌شود.", art::style::body);
    art::button(screen, "menu.quick", ui::bottom(0, 48, {320, 88}), {"بازی", "play", art::Tone::main})
        .then([&open = panel.panel] { open.open(); });
}

} // namespace chaman
