/*
 * Builds the shared athletic figure at a given height, sorts its renderers onto three materials
 * for cloth, body and face, and adds sleeves, shorts and a collar cut from the kit picture. A
 * change of kit has two steps: outfitOf prepares the picture and the limb meshes, and wear puts
 * them on a figure that is already built. The figure's own animator is switched off, so a pose
 * such as standInWall's is set straight on the limbs.
 */
#include "scenes/penalty/trainer_figure.h"

#include "platform/graphics/mesh_builder.h"
#include "platform/scene/object.h"

namespace chaman {

namespace {

/// From the soles to the top of the head, in the figure's own units.
constexpr float figureHeight = 2.32F;
/// Where buildFigure stands a figure: its parent's origin less this.
constexpr float figureStand = 1.2F;
/// Where the kit picture holds the shirt and the shorts, top to bottom.
constexpr Vec2 shirtTop{0.3F, 0.2F};
constexpr Vec2 shirtBottom{0.7F, 0.5F};
// Same columns as the shirt but lower down the picture, so shorts and sleeves take separate parts
// of it.
constexpr Vec2 shortsTop{0.3F, 0.66F};
constexpr Vec2 shortsBottom{0.7F, 0.95F};

// Looks a part up by name and throws if it is missing, so callers can bind the result to a
// reference without a check.
Object& child(Object& parent, std::string_view name) {
    Object* found = parent.findDescendant(name);
    if (!found) {
        throw std::logic_error("the figure has no " + std::string(name));
    }
    return *found;
}

/// Every renderer under `object` that wears the figure's mesh colours takes `material`.
void share(Object& object, const MaterialPtr& material) {
    // What the renderer wore before is not looked at: whatever hangs under the object is
    // overwritten.
    if (Renderer* renderer = object.find<Renderer>()) {
        renderer->setMaterial(material);
    }
    for (const auto& below : object.children()) {
        share(*below, material);
    }
}

} // namespace

MaterialPtr kitMaterial(const art::Kit& kit) {
    return makeMaterial({.texture = art::shirtPicture(kit)});
}

TrainerFigure buildTrainerFigure(Object& parent, const art::Kit& kit, const art::FaceLook& face, float height) {
    // For a height of 1.856 the scale is 0.8, and Look is raised by 1.2 * 0.8 = 0.96. That cancels
    // the drop buildFigure gives the figure, which shrinks by the same scale, and leaves the soles
    // on the parent's origin.
    const float scale = height / figureHeight;
    Object& look = parent.addChild("Look", {0, figureStand * scale, 0});
    look.setLocalEuler({0, 180, 0}).setLocalScale(Vec3{scale});
    art::Figure figure =
        art::buildFigure(look, {.build = art::Build::athletic, .kit = kit, .face = face, .turnToCamera = 0});
    // Clears any turn of the root, so that Look's half turn alone makes the figure face -z.
    figure.root.setLocalRotation(noRotation);
    // The trainer poses its figures itself.
    figure.animator.setEnabled(false);
    Object& spine = child(figure.root, "spine");
    TrainerFigure out{figure,
                      spine,
                      child(spine, "armLeft"),
                      child(spine, "armRight"),
                      child(spine, "legLeft"),
                      child(spine, "legRight"),
                      {},
                      kitMaterial(kit),
                      makeMaterial(),
                      makeMaterial({.texture = art::facePicture(face, art::FaceState::normal)}),
                      scale,
                      face};
    // This has to come before the sleeves and shorts are added below: they hang under the same
    // limbs and would lose the cloth material to the body's.
    for (Object* limb : {&out.armLeft, &out.armRight, &out.legLeft, &out.legRight}) {
        share(*limb, out.body);
    }
    share(child(figure.head, "nose"), out.body);
    share(figure.hairSlot, out.body);
    figure.face.setMaterial(out.face);
    figure.shirt.setMaterial(out.cloth);

    // Sleeves, shorts and a collar over the figure's own, cut from the kit picture.
    const art::Proportions& p = art::proportionsOf(art::Build::athletic);
    const auto cloth = [&](Object& on, const char* name, MeshBuilder& mesh) {
        Renderer& renderer = on.addChild(name).add<Renderer>(mesh.mesh(), out.cloth);
        return Ref<Renderer>(renderer);
    };
    const float sleeve = p.armLength * 0.42F;
    MeshBuilder sleeveMesh;
    // Shifted down by half its length, so that the sleeve hangs from the arm's origin and swings
    // with the arm. One builder serves both arms.
    sleeveMesh.textureArea(shirtTop, shirtBottom).at({0, -sleeve / 2, 0}).capsule(p.limbRadius * 1.45F, sleeve);
    MeshBuilder shortsMesh;
    const float shorts = p.legLength * 0.47F;
    shortsMesh.textureArea(shortsTop, shortsBottom).at({0, -shorts / 2, 0}).cylinder(p.limbRadius * 1.7F, shorts);
    MeshBuilder collar;
    collar.textureArea(shirtTop, shirtBottom)
        .at({0, p.torsoY + p.torsoHeight / 2 + p.torsoRadius * 0.6F, 0})
        .cylinder(p.torsoRadius * 0.55F, 0.09F);
    out.kitParts = {Ref<Renderer>(figure.shirt),
                    cloth(out.armLeft, "sleeve", sleeveMesh),
                    cloth(out.armRight, "sleeve", sleeveMesh),
                    cloth(out.legLeft, "shorts", shortsMesh),
                    cloth(out.legRight, "shorts", shortsMesh),
                    cloth(spine, "collar", collar)};
    return out;
}

// Build and turnToCamera must stay the same as in buildTrainerFigure, or the new arms and legs
// would not fit the figure they replace.
FigureOutfit outfitOf(const TrainerFigure& figure, const art::Kit& kit) {
    const art::FigureMeshes meshes =
        art::figureMeshes({.build = art::Build::athletic, .kit = kit, .face = figure.faceLook, .turnToCamera = 0});
    return {.picture = art::shirtPicture(kit), .arm = meshes.arm, .leg = meshes.leg};
}

void wear(const TrainerFigure& figure, const FigureOutfit& outfit) {
    if (figure.cloth) {
        // The six pieces share this material, so one new texture changes them all and no renderer
        // is touched.
        figure.cloth->texture = outfit.picture;
    }
    for (Object* limb : {&figure.armLeft, &figure.armRight, &figure.legLeft, &figure.legRight}) {
        if (Renderer* own = child(*limb, "mesh").find<Renderer>()) {
            // Arms and legs are told apart by address. The bands, socks and boots are coloured in
            // the mesh itself, so a new kit needs new limb meshes as well as the new picture.
            own->setMesh(limb == &figure.legLeft || limb == &figure.legRight ? outfit.leg : outfit.arm);
        }
    }
}

// Left and right mirror each other in the sign of z. The angles are absolute, so a second call
// leaves the same pose.
void standInWall(TrainerFigure& figure) {
    // Arms down and in, hands crossed in front.
    figure.armLeft.setLocalEuler({-20, 0, 28});
    figure.armRight.setLocalEuler({-20, 0, -28});
    figure.legLeft.setLocalEuler({0, 0, -3});
    figure.legRight.setLocalEuler({0, 0, 3});
}

} // namespace chaman
