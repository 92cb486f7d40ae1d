/*
 * Builds a goal as a small tree of objects: frame, net sides, net roof, two versions of the back
 * net, and a pane of glass. Each mesh function works from the shared goal measures and multiplies
 * x by side, so one description serves both ends of the pitch. buildGoal gives the net pieces one
 * material and hands back references to the parts that change during play.
 */
#include "art/goal_frame.h"

#include "art/palette.h"
#include "art/stadium.h"
#include "art/svg_paint.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"

namespace chaman::art {

namespace {

constexpr float postRadius = 0.11F;
constexpr float netRepeats = 6;
constexpr float bulge = 0.45F;

// Side must be -1 or +1, since it scales x as well as mirroring it: a 2 would put the mouth at
// 12.8. The frame's colour goes into the mesh, so its renderer needs no material of its own.
MeshPtr frameMesh(float side, Color colour) {
    MeshBuilder mesh;
    mesh.color(colour).detail(12);
    const float mouth = side * goalMouthX;
    const float back = side * goalBackX;
    for (float z : {-goalHalfWidth, goalHalfWidth}) {
        mesh.rod({mouth, pitchTop, z}, {mouth, crossbarY, z}, postRadius);
        mesh.rod({mouth, crossbarY, z}, {back, crossbarY, z}, postRadius * 0.7F);
        mesh.rod({back, crossbarY, z}, {back, pitchTop, z}, postRadius * 0.6F);
        // Fills the corner where the post meets the crossbar.
        mesh.at({mouth, crossbarY, z}).sphere(postRadius);
    }
    mesh.rod({mouth, crossbarY, -goalHalfWidth}, {mouth, crossbarY, goalHalfWidth}, postRadius);
    mesh.rod({back, crossbarY, -goalHalfWidth}, {back, crossbarY, goalHalfWidth}, postRadius * 0.6F);
    mesh.rod({back, pitchTop, -goalHalfWidth}, {back, pitchTop, goalHalfWidth}, postRadius * 0.6F);
    // The rim of the glass above, up to the ceiling.
    mesh.color(palette::turquoise.lighter(0.3F));
    mesh.rod({mouth, crossbarY, 0}, {mouth, pitchCeilingY, 0}, 0.06F);
    return mesh.mesh();
}

/// The two sides of the net.
MeshPtr sidesMesh(float side) {
    MeshBuilder mesh;
    const float mouth = side * goalMouthX;
    const float back = side * goalBackX;
    const float depth = goalBackX - goalMouthX;
    // With a depth of 1.8 this gives 2.7 repeats along the side, or 1.5 per unit of length. The
    // roof and back use the same density across their width, so the mesh looks alike on every
    // piece.
    mesh.textureArea({0, 0}, {netRepeats * depth / 4, netRepeats});
    for (float z : {-goalHalfWidth, goalHalfWidth}) {
        mesh.quad({mouth, crossbarY, z}, {back, crossbarY, z}, {back, pitchTop, z}, {mouth, pitchTop, z});
    }
    return mesh.mesh();
}

/// The net's roof, a piece of its own so that a net item can weave it apart from the sides.
MeshPtr roofMesh(float side) {
    const float mouth = side * goalMouthX;
    const float back = side * goalBackX;
    const float depth = goalBackX - goalMouthX;
    return MeshBuilder()
        .textureArea({0, 0}, {netRepeats * depth / 4, netRepeats * goalHalfWidth / 2})
        .quad({mouth, crossbarY, goalHalfWidth}, {back, crossbarY, goalHalfWidth}, {back, crossbarY, -goalHalfWidth},
              {mouth, crossbarY, -goalHalfWidth})
        .mesh();
}

// A stretch of 0 gives the flat net. Otherwise the push is zero along all four edges, which keeps
// the net on its frame, and full in the centre: 0.45 moves that point from 8.2 to 8.65, away from
// the pitch on either side.
MeshPtr backMesh(float side, float stretch) {
    const float back = side * goalBackX;
    return MeshBuilder()
        .textureArea({0, 0}, {netRepeats * goalHalfWidth / 2, netRepeats})
        .surface(
            8, 8,
            [=](float u, float v) {
                // Pushed out most in the middle, where the ball struck.
                const float push = stretch * std::sin(u * pi) * std::sin(v * pi);
                return Vec3{back + side * push, crossbarY - v * (crossbarY - pitchTop), (u * 2 - 1) * goalHalfWidth};
            })
        .mesh();
}

MeshPtr glassMesh(float side) {
    const float mouth = side * goalMouthX;
    const float back = side * (goalBackX + 1);
    // The pane starts 0.15 above the crossbar's axis, which clears the bar's radius of 0.11.
    return MeshBuilder()
        .color(palette::turquoise.withAlpha(0.16F))
        .quad({mouth, pitchCeilingY, 0.05F}, {back, pitchCeilingY, 0.05F}, {back, crossbarY + 0.15F, 0.05F},
              {mouth, crossbarY + 0.15F, 0.05F})
        .mesh();
}

} // namespace

// The two diagonals run corner to corner, so repeated tiles join into unbroken cords.
Picture netPicture() {
    return Picture::svg("goal/net", [] {
        return paint::open(32, 32) +
               R"(<path d="M0 0 L32 32 M32 0 L0 32" stroke="#FFFFFF" stroke-width="2.4" fill="none"/>)" + paint::close;
    });
}

// The returned struct holds references into the scene, so it must not be used after the goal's
// objects are destroyed.
GoalFrame buildGoal(Object& parent, float side, const GoalLook& look) {
    Object& root = parent.addChild(side < 0 ? "GoalLeft" : "GoalRight");
    root.addChild("frame").add<Renderer>(frameMesh(side, look.frame));
    // Two-sided because mirroring x reverses the winding of the quads, and the net is seen from
    // inside and outside.
    const Material net{.color = look.net,
                       .texture = look.netPicture ? look.netPicture : netPicture(),
                       .blend = Blend::cutout,
                       .twoSided = true};
    Renderer& sides = root.addChild("net").add<Renderer>(sidesMesh(side), net);
    root.addChild("netRoof").add<Renderer>(roofMesh(side), net);
    Object& calm = root.addChild("netCalm");
    calm.add<Renderer>(backMesh(side, 0), net);
    Object& bulged = root.addChild("netBulged");
    bulged.add<Renderer>(backMesh(side, bulge), net);
    // Both back nets exist from the start and exactly one should show; whoever reveals the bulge
    // also hides the calm one.
    bulged.hide();
    root.addChild("glass").add<Renderer>(glassMesh(side),
                                         Material{.lit = false, .blend = Blend::transparent, .twoSided = true});
    return {root, calm, bulged, sides};
}

} // namespace chaman::art
