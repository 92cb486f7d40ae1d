#include "scenes/penalty/penalty_goal.h"

#include "art/goal_frame.h"
#include "art/svg_paint.h"
#include "art/theme.h"
#include "penalty/goal_determine.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

#include <fmt/format.h>

namespace chaman::rig {

namespace {
namespace palette = art::palette;

constexpr float postInner = 3.66F;
constexpr float postRadius = 0.06F;
constexpr float barUnder = 2.44F;
constexpr float goalDepth = 2;
/// The side of one square of the net's mesh.
constexpr float netCell = 0.16F;

/// The posts' centres either side of the middle.
constexpr float postX = postInner + postRadius;

/// The posts and the bar: one mesh shows them, and each is a solid that the ball rings off.
void buildGoalFrame(Scene& scene, Goal& goal) {
    MeshBuilder frame;
    frame.color(white).detail(12);
    frame.at({-postX, (barUnder + postRadius) / 2, 0}).cylinder(postRadius, barUnder + postRadius);
    frame.at({postX, (barUnder + postRadius) / 2, 0}).cylinder(postRadius, barUnder + postRadius);
    frame.at({0, barUnder + postRadius, 0}, {0, 0, 90}).cylinder(postRadius, 2 * postX + 2 * postRadius);
    scene.add("GoalFrame").add<Renderer>(frame.mesh());
    for (const float side : {-1.0F, 1.0F}) {
        Object& post = solid(scene, side < 0 ? "PostLeft" : "PostRight", {side * postX, barUnder / 2, 0},
                             {2 * postRadius, barUnder + 2 * postRadius, 2 * postRadius}, "Obstacle", 0.6F);
        // A goal in off the woodwork counts as a high-score goal on that side, or along the top off the bar.
        post.add<Pole>(side < 0 ? Area::Left : Area::Right);
        (side < 0 ? goal.poleLeft : goal.poleRight) = post;
    }
    Object& bar = solid(scene, "Bar", {0, barUnder + postRadius, 0},
                        {2 * postX + 0.12F, 2 * postRadius, 2 * postRadius}, "Obstacle", 0.6F);
    bar.add<Pole>(Area::Top);
}

/// A solid, dead net on the back, the sides and the roof: boxes to stop the ball, and one sheet of mesh each to show
/// it, which the back view sees through.
void buildGoalNet(Scene& scene, Goal& goal) {
    goal.net = makeMaterial(
        {.color = white, .texture = art::netPicture(), .lit = false, .blend = Blend::transparent, .twoSided = true});
    const float top = barUnder + 2 * postRadius;
    const auto net = [&](const char* name, Vec3 at, Vec3 size) { solid(scene, name, at, size, "Net", 0); };
    net("NetBack", {0, top / 2, goalDepth + 0.1F}, {2 * postX + 0.2F, top, 0.05F});
    net("NetLeft", {-postX - 0.08F, top / 2, goalDepth / 2 + 0.05F}, {0.05F, top, goalDepth + 0.1F});
    net("NetRight", {postX + 0.08F, top / 2, goalDepth / 2 + 0.05F}, {0.05F, top, goalDepth + 0.1F});
    net("NetRoof", {0, top + 0.03F, goalDepth / 2 + 0.05F}, {2 * postX + 0.2F, 0.05F, goalDepth + 0.1F});
    const float x = postX + 0.04F;
    const float back = goalDepth + 0.08F;
    const float cells = 1 / netCell;
    MeshBuilder sheets;
    sheets.textureArea({0, 0}, {2 * x * cells, top * cells})
        .quad({-x, top, back}, {x, top, back}, {x, 0, back}, {-x, 0, back});
    sheets.textureArea({0, 0}, {2 * x * cells, back * cells})
        .quad({-x, top, 0}, {x, top, 0}, {x, top, back}, {-x, top, back});
    for (const float side : {-x, x}) {
        sheets.textureArea({0, 0}, {back * cells, top * cells})
            .quad({side, top, 0}, {side, top, back}, {side, 0, back}, {side, 0, 0});
    }
    scene.add("NetLook").add<Renderer>(sheets.mesh(), goal.net);
}

/// The points that the judge measures the goal's mouth by.
void buildGoalPoints(Scene& scene, Goal& goal) {
    goal.pointLeft = scene.add("PointLeft", {-postInner, 0, 0});
    goal.pointRight = scene.add("PointRight", {postInner, 0, 0});
    goal.pointUp = scene.add("PointUp", {0, barUnder, 0});
    goal.pointDown = scene.add("PointDown", {0, 0, 0});
    goal.pointBack = scene.add("PointBack", {0, 0, goalDepth});
}

/// The five high-score areas as boxes that do not overlap, and their glows on the goal plane.
void buildScoreAreas(Scene& scene, Goal& goal) {
    const auto hidden = makeMaterial({.color = Color{1, 1, 1, 0}, .lit = false, .blend = Blend::transparent});
    struct AreaBox {
        const char* name;
        Vec3 centre;
        Vec3 size;
    };
    constexpr float corner = 2.7F;
    constexpr float high = 1.7F;
    const AreaBox boxes[5] = {{"AreaTop", {0, (high + barUnder) / 2, 1}, {2 * corner, barUnder - high, 2.4F}},
                              {"AreaCornerLeft",
                               {-(corner + postInner) / 2, (high + barUnder) / 2, 1},
                               {postInner - corner, barUnder - high, 2.4F}},
                              {"AreaCornerRight",
                               {(corner + postInner) / 2, (high + barUnder) / 2, 1},
                               {postInner - corner, barUnder - high, 2.4F}},
                              {"AreaLeft", {-(corner + postInner) / 2, high / 2, 1}, {postInner - corner, high, 2.4F}},
                              {"AreaRight", {(corner + postInner) / 2, high / 2, 1}, {postInner - corner, high, 2.4F}}};
    // The judge tints the top's and the left corner's materials only, so the sides share the top's and the right
    // corner the left corner's: all five flash together.
    const auto middle = makeMaterial({.color = palette::saffron.withAlpha(0), .lit = false, .blend = Blend::additive});
    const auto corners = makeMaterial({.color = palette::saffron.withAlpha(0), .lit = false, .blend = Blend::additive});
    // Effects in the order top, left, corner left, corner right, right.
    const int boxOfEffect[5] = {0, 3, 1, 2, 4};
    const MaterialPtr glowOf[5] = {middle, middle, corners, corners, middle};
    for (int i = 0; i < 5; ++i) {
        Object& area = scene.add(boxes[i].name, boxes[i].centre);
        goal.areas[i] = area.add<Renderer>(MeshBuilder().box(boxes[i].size).mesh(), hidden);
        // Only its bounds are wanted; drawn, it would cost a screenful of blending for nothing.
        goal.areas[i]->setEnabled(false);
        const AreaBox& box = boxes[boxOfEffect[i]];
        Object& glow = scene.add(std::string(box.name) + "Glow", {box.centre.x, box.centre.y, 0.02F});
        auto& renderer =
            glow.add<Renderer>(MeshBuilder().quad(Vec2{box.size.x - 0.06F, box.size.y - 0.06F}).mesh(), glowOf[i]);
        renderer.setEnabled(false);
        goal.effects[i] = renderer;
    }
}

/// The centre of the icon after an ordinary goal: a ball in a ring.
Picture normalCentre() {
    return Picture::svg("penalty/goal_normal", [] {
        return art::paint::open(128, 128) +
               R"(<circle cx="64" cy="64" r="54" fill="none" stroke="#FFF7E6" stroke-width="10"/>)"
               R"(<circle cx="64" cy="64" r="34" fill="#FFF7E6"/>)"
               R"(<path d="M64 44 L83 58 L76 80 L52 80 L45 58 Z" fill="#0B1F3A"/>)" +
               art::paint::close;
    });
}

/// The centre after a goal into a high-score area: a star with rays.
Picture criticalCentre() {
    return Picture::svg("penalty/goal_critical", [] {
        std::string body = art::paint::open(128, 128);
        for (int ray = 0; ray < 8; ++ray) {
            body += fmt::format(R"(<rect x="60" y="2" width="8" height="22" rx="4" fill="#FFF7E6" )"
                                R"svg(transform="rotate({} 64 64)"/>)svg",
                                ray * 45 + 22);
        }
        body += R"(<path d="M64 22 L76 50 L106 52 L83 72 L90 102 L64 86 L38 102 L45 72 L22 52 L52 50 Z" )"
                R"(fill="#FFB81C" stroke="#FFF7E6" stroke-width="5" stroke-linejoin="round"/>)";
        return body + art::paint::close;
    });
}

/// The icon that shows that a shot went in: a glowing disc, and at its centre what kind of goal it was.
void buildGoalIcon(Scene& scene, Goal& goal) {
    goal.iconTint =
        makeMaterial({.color = palette::saffron.withAlpha(0.5F), .lit = false, .blend = Blend::transparent});
    Object& icon = scene.add("GoalIcon");
    icon.add<Renderer>(MeshBuilder().detail(24).disc(0.6F).mesh(), goal.iconTint);
    goal.centreNormal = normalCentre();
    goal.centreCritical = criticalCentre();
    goal.centre =
        makeMaterial({.texture = goal.centreNormal, .lit = false, .blend = Blend::transparent, .twoSided = true});
    // Just in front of the disc, towards the shooter.
    icon.addChild("GoalIconCentre", {0, 0, -0.01F}).add<Renderer>(MeshBuilder().quad(Vec2{0.8F}).mesh(), goal.centre);
    goal.icon = icon;
}

} // namespace

Goal buildGoal(Scene& scene) {
    Goal goal;
    buildGoalFrame(scene, goal);
    buildGoalNet(scene, goal);
    buildGoalPoints(scene, goal);
    buildScoreAreas(scene, goal);
    buildGoalIcon(scene, goal);
    return goal;
}

void addGoalJudge(Scene& scene, const Goal& goal) {
    Object& judge = scene.add("GoalDetermine");
    judge.add<GoalDetermine>({._goalSuccessIcon = goal.icon,
                              ._pointLeft = goal.pointLeft,
                              ._pointRight = goal.pointRight,
                              ._pointUp = goal.pointUp,
                              ._pointDown = goal.pointDown,
                              ._pointBack = goal.pointBack,
                              ._areaTop = goal.areas[0],
                              ._areaCornerLeft = goal.areas[1],
                              ._areaCornerRight = goal.areas[2],
                              ._areaLeft = goal.areas[3],
                              ._areaRight = goal.areas[4],
                              ._effectTop = goal.effects[0],
                              ._effectLeft = goal.effects[1],
                              ._effectCornerLeft = goal.effects[2],
                              ._effectCornerRight = goal.effects[3],
                              ._effectRight = goal.effects[4],
                              ._poleLeft = goal.poleLeft,
                              ._poleRight = goal.poleRight,
                              ._matCenter = goal.centre,
                              ._centerNormal = goal.centreNormal,
                              ._centerCritical = goal.centreCritical,
                              ._iconTint = goal.iconTint});
}

Object& solid(Scene& scene, const char* name, Vec3 at, Vec3 size, const char* tag, float restitution) {
    Object& object = scene.add(name, at);
    object.setTag(tag);
    object.add<Collider>({.shape = BoxShape{size}, .restitution = restitution, .friction = 0.8F});
    return object;
}

} // namespace chaman::rig
