#include "scenes/penalty/fireworks.h"

#include "art/svg_paint.h"
#include "penalty/animated_atlas.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman {

namespace {

constexpr int sheetSide = 4;
constexpr int cellPixels = 128;
constexpr int rays = 14;
constexpr float burstSize = 5;
/// In front of the stand behind the goal, where the shooter's camera sees them over the goal, and over the far stand,
/// which the keeper's camera sees.
constexpr float nearHeight = 5;
constexpr float nearStand = 13;
constexpr float farHeight = 12;
constexpr float farStand = -64;

/// A burst that opens and fades over the sixteen cells, read along each row from the top left.
Picture burstSheet() {
    return Picture::svg("penalty/firework", [] {
        std::string body = art::paint::open(sheetSide * cellPixels, sheetSide * cellPixels);
        for (int cell = 0; cell < sheetSide * sheetSide; ++cell) {
            const float progress = static_cast<float>(cell + 1) / (sheetSide * sheetSide);
            // The cell's whole column and row, and the middle of it in pixels.
            const int column = cell % sheetSide;
            const int row = cell / sheetSide;
            const float cx = (static_cast<float>(column) + 0.5F) * cellPixels;
            const float cy = (static_cast<float>(row) + 0.5F) * cellPixels;
            const float outer = cellPixels * 0.46F * std::sqrt(progress);
            const float inner = outer * (0.15F + 0.6F * progress);
            const float fade = 1 - progress * progress;
            for (int ray = 0; ray < rays; ++ray) {
                const float angle = 6.2831853F * static_cast<float>(ray) / rays + progress;
                const float c = std::cos(angle);
                const float s = std::sin(angle);
                const char* colour = ray % 2 ? "#FFB81C" : "#14B8B0";
                body += fmt::format(R"(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f}" stroke="{}" stroke-width="4" )"
                                    R"(stroke-linecap="round" opacity="{:.2f}"/>)",
                                    cx + c * inner, cy + s * inner, cx + c * outer, cy + s * outer, colour, fade);
                body += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="#FFF7E6" opacity="{:.2f}"/>)",
                                    cx + c * outer, cy + s * outer, fade);
            }
        }
        return body + art::paint::close;
    });
}

void burst(Scene& scene, Vec3 at) {
    Object& object = scene.add("Firework", at);
    object.add<Renderer>(MeshBuilder().quad(Vec2{burstSize}).mesh(),
                         Material{.texture = burstSheet(), .lit = false, .blend = Blend::additive, .twoSided = true});
    object.add<AnimatedAtlas>(sheetSide, sheetSide);
}

/// Two bursts at each end, either side of the goal and clear of the panels at the screen's sides; `round` moves them
/// from one goal to the next.
void bursts(Scene& scene, int round) {
    for (const float side : {-1.0F, 1.0F}) {
        const float x = side * (3 + static_cast<float>((round * 5) % 6));
        const float lift = static_cast<float>((round * 3) % 4) * 0.5F;
        burst(scene, {x, nearHeight + lift, nearStand});
        burst(scene, {-x, farHeight + lift, farStand});
    }
}

} // namespace

void addFireworks(Scene& scene) {
    bursts(scene, 0);
    Object& owner = scene.add("Fireworks");
    auto goals = std::make_shared<int>(0);
    GoalDetermine::shared(scene.game()).EventFinishShoot.subscribe(owner, [&scene, goals](bool isGoal, Area) {
        // A goal against the user, who keeps, is nothing to celebrate.
        if (isGoal && !userKeeps(scene.game())) {
            bursts(scene, ++*goals);
        }
    });
}

} // namespace chaman
