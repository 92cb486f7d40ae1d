/*
 * Builds a jointed figure out of simple rounded meshes. figureMeshes() shapes the parts from the
 * look's proportions, colours and detail, and buildFigure() hangs them in a tree: the root carries
 * the spine, and the spine carries the torso, limbs and head. Limb meshes are modelled from their
 * joint, so turning a joint swings the whole part. The joints go to a FigureAnimator on the root,
 * and the returned Figure refers to objects in the tree, so it must not be used after they are
 * gone. showFace() later swaps the head's texture.
 */
#include "art/figure.h"

#include "platform/graphics/mesh_builder.h"
#include "platform/physics/hinge.h"

#include <array>

namespace chaman::art {

namespace {

// clang-format off
constexpr Proportions bigHeaded{
    .headRadius = 0.8F, .headY = 0.38F, .torsoRadius = 0.3F, .torsoHeight = 0.74F, .torsoY = -0.5F,
    .shoulderX = 0.33F, .shoulderY = -0.3F, .armLength = 0.42F, .limbRadius = 0.095F,
    .hipX = 0.14F, .hipY = -0.8F, .legLength = 0.27F, .bootSize = {0.24F, 0.14F, 0.4F}};
// The head's top is at 0.95 + 0.2 = 1.15 and the legs end at -0.05 - 1.0 = -1.05. The big-headed
// build has 1.18 and -1.07, so the two stand about equally tall; keep these sums when changing a
// part.
constexpr Proportions athletic{
    .headRadius = 0.2F, .headY = 0.95F, .torsoRadius = 0.24F, .torsoHeight = 0.8F, .torsoY = 0.3F,
    .shoulderX = 0.3F, .shoulderY = 0.58F, .armLength = 0.66F, .limbRadius = 0.08F,
    .hipX = 0.12F, .hipY = -0.05F, .legLength = 1.0F, .bootSize = {0.18F, 0.12F, 0.32F}};
// clang-format on

/// The sides of each rounded part at one detail.
struct Sides {
    int torso;
    int head;
    int limb; ///< Arms, legs, nose and hair.
    int boot;
    bool bootStripe;
};
constexpr Sides fullSides{.torso = 20, .head = 28, .limb = 16, .boot = 16, .bootStripe = true};
// The stripe on a boot seen a few pixels long is lost, and costs as much to draw as the boot.
constexpr Sides lowSides{.torso = 7, .head = 10, .limb = 5, .boot = 4, .bootStripe = false};

constexpr Color sole = Color::hex(0xF2F2F2);
constexpr Color noseShade{0.94F, 0.94F, 0.94F, 1};
constexpr float headSpring = 200;
constexpr float headDamper = 14;

// The origin is the shoulder and the arm hangs down -y; each place is measured from there, not
// from the shape before. The sleeve is 1.35 times as thick as the arm, which lets it cover the
// skin of the upper 40 percent.
MeshPtr armMesh(const Proportions& p, const Kit& kit, Color skinColour, const Sides& sides) {
    const float sleeve = p.armLength * 0.4F;
    return MeshBuilder()
        .detail(sides.limb)
        .color(kit.shirt)
        .at({0, -sleeve / 2, 0})
        .capsule(p.limbRadius * 1.35F, sleeve + p.limbRadius * 2)
        .color(skinColour)
        .at({0, -p.armLength / 2, 0})
        .capsule(p.limbRadius, p.armLength)
        .at({0, -p.armLength, 0})
        .sphere(p.limbRadius * 1.4F)
        .mesh();
}

// The origin is the hip. Shorts and socks each take 45 percent of the length: on a leg of 1.0 the
// shorts end at -0.45 and the socks begin at -0.55, leaving 0.1 of bare skin. Both are wider than
// the leg, so they hide it.
MeshPtr legMesh(const Proportions& p, const Kit& kit, Color skinColour, const Sides& sides) {
    const float shorts = p.legLength * 0.45F;
    const float sock = p.legLength * 0.45F;
    return MeshBuilder()
        .detail(sides.limb)
        .color(kit.shorts)
        .at({0, -shorts / 2, 0})
        .cylinder(p.limbRadius * 1.6F, shorts)
        .color(skinColour)
        .at({0, -p.legLength / 2, 0})
        .capsule(p.limbRadius, p.legLength)
        .color(kit.socks)
        .at({0, -p.legLength + sock / 2, 0})
        .cylinder(p.limbRadius * 1.12F, sock)
        .mesh();
}

/// Modelled upside down, as the shoe's pivot is turned half round about z when at rest.
MeshPtr bootMesh(const Proportions& p, Color boots, const Sides& sides) {
    // Shifting the parts by a fifth of the length along z makes the toe reach further from the
    // ankle than the heel: a boot 0.32 long spans z from -0.096 to 0.224.
    const Vec3 size = p.bootSize;
    MeshBuilder boot;
    boot.detail(sides.boot)
        .color(boots)
        .at({0, 0, size.z * 0.2F})
        .roundedBox(size, size.y * 0.45F)
        .color(sole)
        .at({0, size.y * 0.42F, size.z * 0.2F})
        .box({size.x * 0.9F, size.y * 0.18F, size.z * 0.92F});
    // Centred at 0.51 of the width, the stripe stands slightly proud of the boot's side at 0.5, so
    // the two surfaces do not fight for the same depth. It keeps the sole's colour, the last one
    // set.
    if (sides.bootStripe) {
        boot.at({size.x * 0.51F, 0, size.z * 0.2F}, {0, 0, 0}, {1, 1, 1}).box({0.01F, size.y * 0.3F, size.z * 0.55F});
    }
    return boot.mesh();
}

// No colour is set, because the face picture on the head's material supplies it.
MeshPtr headMesh(const Proportions& p, const Sides& sides) {
    return MeshBuilder().detail(sides.head).sphere(p.headRadius).mesh();
}

MeshPtr noseMesh(const Proportions& p, Color skinColour, const Sides& sides) {
    return MeshBuilder().detail(sides.limb).color(skinColour.darker(0.04F)).sphere(p.headRadius * 0.13F).mesh();
}

/// A volume for the styles that stand proud of the head; the others are painted on.
MeshPtr hairMesh(const Proportions& p, const FaceLook& face, const Sides& sides) {
    MeshBuilder hair;
    hair.detail(sides.limb).color(face.hairColor);
    const float r = p.headRadius;
    switch (face.hair) {
    case curls:
        // Nine balls, 40 degrees apart, ring the crown. At 0.55 r out and 0.8 r up their centres
        // are about 0.97 r from the head's middle, just under its surface, and neighbours overlap.
        // One more ball closes the gap on top.
        for (int i = 0; i < 9; ++i) {
            const float angle = static_cast<float>(i) / 9 * 2 * pi;
            hair.at({std::cos(angle) * r * 0.55F, r * 0.8F, std::sin(angle) * r * 0.55F}).sphere(r * 0.3F);
        }
        hair.at({0, r * 0.92F, 0}).sphere(r * 0.34F);
        break;
    case mohawk:
        // Five cones run over the head from back to front, from -1.1 to 1.1 radians, with the
        // middle one upright. Tilting each by its own angle, turned into degrees by 57.3, makes it
        // point straight out of the head.
        for (int i = 0; i < 5; ++i) {
            const float angle = (static_cast<float>(i) / 4 - 0.5F) * 2.2F;
            hair.at({0, std::cos(angle) * r * 0.98F, std::sin(angle) * r * 0.98F}, {angle * 57.3F, 0, 0})
                .cone(r * 0.14F, 0.01F, r * 0.42F);
        }
        break;
    default:
        break;
    }
    return hair.mesh();
}

// The joint and its mesh are separate objects, and the joint is what the caller gets, to be turned
// or to have a boot hung on it.
Object& limb(Object& spine, const char* name, Vec3 pivot, const MeshPtr& mesh) {
    Object& joint = spine.addChild(name, pivot);
    joint.addChild("mesh").add<Renderer>(mesh);
    return joint;
}

} // namespace

// Returns a reference to a constant that lasts as long as the program, so callers may hold on to
// it.
const Proportions& proportionsOf(Build build) {
    return build == Build::athletic ? athletic : bigHeaded;
}

FigureMeshes figureMeshes(const FigureLook& look, Detail detail) {
    const Proportions& p = proportionsOf(look.build);
    const Sides& sides = detail == Detail::low ? lowSides : fullSides;
    const Color skinColour = look.face.skin;
    // Must list the same styles as the cases in hairMesh(). A style added there but not here gets
    // no volume; one added here alone gets a mesh with no shapes.
    const bool hasHair = look.face.hair == curls || look.face.hair == mohawk;
    return {.torso = MeshBuilder().detail(sides.torso).capsule(p.torsoRadius, p.torsoHeight).mesh(),
            .arm = armMesh(p, look.kit, skinColour, sides),
            .leg = legMesh(p, look.kit, skinColour, sides),
            .boot = bootMesh(p, look.kit.boots, sides),
            .head = headMesh(p, sides),
            .nose = noseMesh(p, skinColour, sides),
            .hair = hasHair ? hairMesh(p, look.face, sides) : nullptr,
            .detail = detail};
}

// Makes fresh meshes at full detail for this one figure. To share meshes or use low detail, call
// figureMeshes() once and pass the result to the other overload.
Figure buildFigure(Object& parent, const FigureLook& look, Ref<Body> body) {
    return buildFigure(parent, look, figureMeshes(look), std::move(body));
}

// The meshes must come from a look with the same build: joints are placed by `look`, while the
// sizes of the parts are already fixed in the meshes.
Figure buildFigure(Object& parent, const FigureLook& look, const FigureMeshes& meshes, Ref<Body> body) {
    const Proportions& p = proportionsOf(look.build);
    Object& root = parent.addChild("Figure");
    // At 90 degrees the figure's front, +z, points along +x. Another 35 turn it on towards -z and
    // the camera, making 125; a facing of -1 gives -125, the mirrored view.
    root.setLocalEuler({0, look.facing * (90 + look.turnToCamera), 0});
    Object& spine = root.addChild("spine");

    Object& torso = spine.addChild("torso", {0, p.torsoY, 0});
    Renderer& shirt = torso.add<Renderer>(meshes.torso, Material{.texture = shirtPicture(look.kit)});

    Object& armLeft = limb(spine, "armLeft", {-p.shoulderX, p.shoulderY, 0}, meshes.arm);
    Object& armRight = limb(spine, "armRight", {p.shoulderX, p.shoulderY, 0}, meshes.arm);
    Object& legLeft = limb(spine, "legLeft", {-p.hipX, p.hipY, 0}, meshes.leg);
    Object& legRight = limb(spine, "legRight", {p.hipX, p.hipY, 0}, meshes.leg);

    // The near side, towards the camera, kicks: the right for a figure looking along +x, the left otherwise.
    const bool rightIsNear = look.facing > 0;
    Object& kickingLeg = rightIsNear ? legRight : legLeft;
    Object& standingLeg = rightIsNear ? legLeft : legRight;
    const auto addBoot = [&](Object& onLeg, const char* name) -> std::pair<Object*, Renderer*> {
        Object& pivot = onLeg.addChild(name, {0, -p.legLength, 0});
        pivot.setLocalEuler({0, 0, 180});
        Object& mesh = pivot.addChild("mesh");
        mesh.setLocalEuler({0, 0, 180});
        return {&pivot, &mesh.add<Renderer>(meshes.boot)};
    };
    // Just the kicking boot's pivot is kept for the Figure; from the other one only the renderer
    // is needed.
    auto [shoe, bootNear] = addBoot(kickingLeg, "shoe");
    auto [otherShoe, bootFar] = addBoot(standingLeg, "boot");
    (void)otherShoe;

    Object& head = spine.addChild("head", {0, p.headY, 0});
    head.add<Hinge>({.axis = axis::right, .spring = {.strength = headSpring, .damper = headDamper}});
    Renderer& face =
        head.add<Renderer>(meshes.head, Material{.texture = facePicture(look.face, FaceState::normal, meshes.detail)});
    // The middle of the face picture looks along +z, so the nose sits there, slightly low, between
    // the eyes and the mouth. Being children of the head, the nose and the hair follow its tilt.
    Object& nose = head.addChild("nose", {0, -p.headRadius * 0.05F, p.headRadius * 0.98F});
    nose.add<Renderer>(meshes.nose, Material{.color = noseShade});
    // Added even when there is no hair volume, so that Figure::hairSlot has an object to refer to.
    Object& hairSlot = head.addChild("hair");
    if (meshes.hair) {
        hairSlot.add<Renderer>(meshes.hair);
    }

    // To the animator, right means the near side: the kicking leg is its legRight whichever way
    // the figure looks. For a figure facing -1 the arms are swapped in the same way, so that they
    // stay paired with the legs.
    auto& animator = root.add<FigureAnimator>(FigureAnimator::Parts{
        .spine = spine,
        .armLeft = rightIsNear ? armLeft : armRight,
        .armRight = rightIsNear ? armRight : armLeft,
        .legLeft = standingLeg,
        .legRight = kickingLeg,
        .body = std::move(body),
        .facing = look.facing,
    });
    // The order must follow Figure's fields. Several neighbours have the same type, so a swap
    // would compile and go unnoticed.
    return {root, animator, head, face, hairSlot, *shoe, shirt, *bootNear, *bootFar};
}

void showFace(Figure& figure, const FaceLook& look, FaceState state) {
    // Changes the head's texture and nothing else. Nose, limbs and hair volume keep the colours
    // they were built with, so `look` should have the same skin and hair as the figure.
    figure.face.ownMaterial().texture = facePicture(look, state);
}

} // namespace chaman::art
