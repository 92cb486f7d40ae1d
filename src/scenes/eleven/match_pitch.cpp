#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "scenes/eleven/match_parts.h"

#include <cmath>

namespace chaman::eleven_match {
namespace {

constexpr float lineGap = 0.4F;   // between a line and the trigger beyond it
constexpr float outerEdge = 44;   // of the sideline triggers
constexpr float behindGoals = 62; // far edge of the end-line triggers
constexpr float roof = 30;
constexpr float wallThickness = 2;
constexpr float groundThickness = 2;
constexpr float areaHalfWidth = 20;
constexpr float areaDepth = 16.5F;
constexpr float postRadius = 0.06F;
constexpr float netThickness = 0.1F;
constexpr float goalTriggerHalfWidth = 3.5F;
constexpr float goalTriggerHeight = 2.3F;
constexpr float goalTriggerBack = 54;
constexpr Vec3 cornerPoint{33.5F, 0.2F, 51.5F};
constexpr Vec3 goalKickPoint{5, 0.2F, 46.5F};

struct Kind {
    bool trigger;
    Layers layer;
    Layers meets;
};
constexpr Kind solid{false, layer::world, layer::ball};
constexpr Kind goalZone{true, layer::ballOnly, layer::ball};
constexpr Kind lineZone{true, layer::lines, layer::ball | layer::player};
constexpr Kind areaZone{true, layer::area, layer::keeperFeet};

Object& box(Object& root, std::string name, Vec3 from, Vec3 to, Kind kind) {
    Object& object = root.addChild(std::move(name), (from + to) / 2.0F);
    object.add<Collider>(Collider::Settings{
        .shape = BoxShape{glm::abs(to - from)}, .trigger = kind.trigger, .layer = kind.layer, .meets = kind.meets});
    return object;
}

void addGround(Object& root) {
    const float x = outerEdge + wallThickness;
    const float z = behindGoals + wallThickness;
    box(root, "ground", {-x, -groundThickness, -z}, {x, 0, z}, solid);
    // The walls that stop the ball stand at the advertising boards' faces, as high as the stands: a ball out of play
    // rolls on to the boards and stops there, and is never seen through them or over them into the crowd.
    const float side = boardsX - boardThickness / 2;
    const float end = boardsZ - boardThickness / 2;
    for (const float s : {-1.0F, 1.0F}) {
        box(root, "wall", {s * side, 0, -z}, {s * (side + wallThickness), roof, z}, solid);
        box(root, "wall", {-x, 0, s * end}, {x, roof, s * (end + wallThickness)}, solid);
    }
    // And a lid over them: however high a ball goes, it comes down inside the boards.
    box(root, "lid", {-x, roof, -z}, {x, roof + wallThickness, z}, solid);
}

/// The goal net: the back and the two sides, with normals that point out of the goal.
MeshPtr netMesh(float s) {
    Geometry net;
    constexpr int columns = 12;
    constexpr int rows = 5;
    const auto add = [&net](Vec3 at, Vec3 normal) { net.vertices.push_back({.position = at, .normal = normal}); };
    for (int row = 0; row <= rows; ++row) {
        const float y = goalHeight * static_cast<float>(row) / rows;
        for (int column = 0; column <= columns; ++column) {
            const float x = -goalHalfWidth + 2 * goalHalfWidth * static_cast<float>(column) / columns;
            add({x, y, s * goalDepth}, {0, 0, s});
        }
    }
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const std::uint32_t a = row * (columns + 1) + column;
            const std::uint32_t b = a + columns + 1;
            for (const std::uint32_t index : {a, b, a + 1, a + 1, b, b + 1}) {
                net.indices.push_back(index);
            }
        }
    }
    return std::make_shared<Mesh>(std::move(net));
}

/// The side nets and the roof: a ball from outside the goal bounces off them, and one inside stays in.
void addSideNets(Object& goal, float s) {
    const auto net = [&goal](Vec3 at, Vec3 size, Quat turn) {
        Object& part = goal.addChild("net", at);
        part.setLocalRotation(turn);
        part.add<Collider>(Collider::Settings{.shape = BoxShape{size}, .layer = layer::world, .meets = layer::ball});
    };
    const float depth = goalDepth + 0.3F;
    for (const float x : {-goalHalfWidth - netThickness / 2, goalHalfWidth + netThickness / 2}) {
        net({x, goalHeight / 2, s * (depth / 2 + postRadius)}, {netThickness, goalHeight, depth}, noRotation);
    }
    // The roof falls from the bar to the top of the back net, as the stanchions hold it.
    const float fall = goalHeight * (1 - roofFall);
    net({0, goalHeight - fall / 2 + netThickness / 2, s * depth / 2},
        {2 * goalHalfWidth + 2 * netThickness, netThickness, std::hypot(depth, fall)},
        lookRotation({0, -fall, s * depth}));
}

void addGoal(Object& root, End& end, float s) {
    Object& goal = root.addChild("goal", {0, 0, s * halfLength});
    end.goal = goal;
    for (const float x : {-goalHalfWidth, goalHalfWidth}) {
        Object& post = goal.addChild("post", {x, goalHeight / 2, 0});
        post.add<Collider>(Collider::Settings{.shape = BoxShape{{2 * postRadius, goalHeight, 2 * postRadius}},
                                              .restitution = 0.6F,
                                              .layer = layer::world,
                                              .meets = layer::ball});
    }
    Object& bar = goal.addChild("crossbar", {0, goalHeight, 0});
    bar.add<Collider>(Collider::Settings{.shape = BoxShape{{2 * goalHalfWidth, 2 * postRadius, 2 * postRadius}},
                                         .restitution = 0.6F,
                                         .layer = layer::world,
                                         .meets = layer::ball});
    Object& back = goal.addChild("net back", {0, goalHeight / 2, s * (goalDepth + 0.3F)});
    back.add<Collider>(Collider::Settings{
        .shape = BoxShape{{2 * goalHalfWidth, goalHeight, 0.2F}}, .layer = layer::world, .meets = layer::ball});
    addSideNets(goal, s);
    end.net = netMesh(s);
    end.netObject = goal;
    end.goalTrigger = box(root, "goal trigger", {-goalTriggerHalfWidth, 0, s * (halfLength + lineGap)},
                          {goalTriggerHalfWidth, goalTriggerHeight, s * goalTriggerBack}, goalZone);
}

void addEndLines(Object& root, End& end, float s) {
    const float near = s * (halfLength + lineGap);
    const float far = s * behindGoals;
    // Beside the goal on both sides, above it, and behind its net.
    end.endLines.emplace_back(box(root, "end line", {-outerEdge, 0, near}, {-goalHalfWidth, roof, far}, lineZone));
    end.endLines.emplace_back(box(root, "end line", {goalHalfWidth, 0, near}, {outerEdge, roof, far}, lineZone));
    end.endLines.emplace_back(
        box(root, "end line", {-goalHalfWidth, goalHeight + 0.1F, near}, {goalHalfWidth, roof, far}, lineZone));
    end.endLines.emplace_back(box(root, "end line", {-goalHalfWidth, 0, s * (goalTriggerBack + 0.6F)},
                                  {goalHalfWidth, goalHeight + 0.1F, far}, lineZone));
}

void addPoints(Object& root, End& end, float s) {
    end.cornerDown = root.addChild("corner point", {-cornerPoint.x, cornerPoint.y, s * cornerPoint.z});
    end.cornerUp = root.addChild("corner point", {cornerPoint.x, cornerPoint.y, s * cornerPoint.z});
    Object& spot = root.addChild("goal kick spot", {goalKickPoint.x, goalKickPoint.y, s * goalKickPoint.z});
    spot.setRotation(lookRotation({0, 0, -s}));
    end.goalKickSpot = spot;
    end.area = box(root, "penalty area", {-areaHalfWidth, 0, s * (halfLength - areaDepth)},
                   {areaHalfWidth, goalHeight + 1, s * halfLength}, areaZone);
}

} // namespace

Pitch buildPitch(Object& root) {
    Pitch pitch;
    pitch.centre = root.addChild("center");
    addGround(root);
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0F : 1.0F;
        End& end = pitch.ends[static_cast<std::size_t>(i)];
        addGoal(root, end, s);
        addEndLines(root, end, s);
        addPoints(root, end, s);
    }
    for (const float s : {-1.0F, 1.0F}) {
        box(root, "sideline", {s * (halfWidth + lineGap), 0, -(halfLength + lineGap)},
            {s * outerEdge, roof, halfLength + lineGap}, lineZone);
    }
    return pitch;
}

} // namespace chaman::eleven_match
