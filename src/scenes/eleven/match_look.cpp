/*
 * Gives the existing objects of a match their visible form: players, keepers, ball and marks are
 * looked up by tag, goals by name, and figures, meshes and materials are added to them. dressMatch
 * is the way in. One MeshPool lives through the whole call, while each side and each keeper gets a
 * Dresser of its own that draws on it. Within a Dresser the first figure of a face is cut down to
 * low detail, and later figures with that face take over its meshes. The objects must be in the
 * scene before the call; a ball, mark or keeper that is not there is passed over.
 */
#include "scenes/eleven/match_look.h"

#include "art/palette.h"
#include "eleven/camera_script.h"
#include "eleven/tags.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/hinge.h"
#include "platform/scene/scene.h"
#include "scenes/eleven/eleven_teams.h"
#include "scenes/eleven/match_parts.h"
#include "scenes/penalty/trainer_figure.h"

#include <ranges>

namespace chaman {
namespace {

using namespace art;

constexpr float figureHeight = 1.8F; // metres, as the capsule stands
// Two faces a side: enough to tell players apart, few enough that a side still draws in a handful of calls.
constexpr std::array faces{
    art::FaceLook{.skin = art::skin::tan, .hairColor = Color::hex(0x2B1B12), .hair = art::shortCrop},
    art::FaceLook{
        .skin = art::skin::brown, .hairColor = Color::hex(0x14100C), .hair = art::curls, .beard = art::stubble},
};

MeshPtr blobMesh(Scene& scene) {
    // Players and ball share this mesh under one key. The alpha of 0.35 sits in the vertex
    // colours, so the material has to blend for the shadow to show as a tint.
    return sharedMesh(scene, "eleven-blob",
                      [] { return MeshBuilder().color(black.withAlpha(0.35F)).disc(0.55F).build(); });
}

MaterialPtr shadowMaterial() {
    return makeMaterial({.lit = false, .blend = Blend::transparent, .twoSided = true});
}

// The sleeves, shorts and collar that the trainer's figure wears over the shared one, with as few sides as the
// low-detail figure under them.
constexpr int clothSides = 5;

/// Hands out one mesh for each shape and colouring, so that the parts that both sides and the keepers have alike,
/// such as a face's head, draw together however many sides wear them.
class MeshPool {
public:
    // Returns the first mesh seen with the same geometry, or keeps this one as the model for later
    // calls. Null passes straight through, which lets a look without hair go through the same loop
    // as the other parts.
    MeshPtr same(const MeshPtr& mesh) {
        if (!mesh) {
            return mesh;
        }
        for (const MeshPtr& known : meshes_) {
            if (alike(known->geometry(), mesh->geometry())) {
                return known;
            }
        }
        meshes_.push_back(mesh);
        return mesh;
    }

private:
    // The match is exact, with no tolerance, and vertex order counts. Colour and tint are compared
    // too, so two parts of one shape but different vertex colours stay separate meshes.
    static bool alike(const Geometry& a, const Geometry& b) {
        const auto vertexAlike = [](const Vertex& p, const Vertex& q) {
            return p.position == q.position && p.normal == q.normal && p.uv == q.uv && p.color == q.color &&
                   p.tint == q.tint;
        };
        return a.indices == b.indices && std::ranges::equal(a.vertices, b.vertices, vertexAlike);
    }

    std::vector<MeshPtr> meshes_;
};

// Does nothing when the part has no renderer.
void setMesh(Object& part, const MeshPtr& mesh) {
    if (Renderer* renderer = part.find<Renderer>()) {
        renderer->setMesh(mesh);
    }
}

/// Swaps the figure's rounded parts for the low-detail cut of the same look; the sleeves, shorts and collar over
/// them keep their places in the kit picture.
void useLowDetail(TrainerFigure& made, const art::Kit& kit, const art::FaceLook& face, MeshPool& pool) {
    // The proportions must be those of the build the meshes below are made for, since the cloth is
    // measured from them and has to fit around those limbs.
    const art::Proportions& p = art::proportionsOf(art::Build::athletic);
    art::FigureMeshes low =
        art::figureMeshes({.build = art::Build::athletic, .kit = kit, .face = face}, art::Detail::low);
    // Each pointer leads into `low`, so the assignment replaces the fresh mesh with the pooled one
    // before any part of the figure takes it.
    for (MeshPtr* part : {&low.torso, &low.arm, &low.leg, &low.boot, &low.head, &low.nose, &low.hair}) {
        *part = pool.same(*part);
    }
    made.figure.shirt.setMesh(low.torso);
    made.figure.face.setMesh(low.head);
    for (Object* limb : {&made.armLeft, &made.armRight, &made.legLeft, &made.legRight}) {
        if (Object* mesh = limb->findDescendant("mesh")) {
            setMesh(*mesh, limb == &made.armLeft || limb == &made.armRight ? low.arm : low.leg);
        }
    }
    if (Object* nose = made.figure.head.findDescendant("nose")) {
        setMesh(*nose, low.nose);
    }
    made.figure.bootNear.setMesh(low.boot);
    made.figure.bootFar.setMesh(low.boot);
    if (low.hair) {
        setMesh(made.figure.hairSlot, low.hair);
    }
    // The cloth covers the upper part of a limb: 0.42 of the arm and 0.47 of the leg. Each piece
    // is wider than the limb's radius, 1.45 and 1.7 times, so that it encloses the limb, and is
    // moved down by half its length to hang from the limb's origin.
    const float sleeve = p.armLength * 0.42F;
    const float shorts = p.legLength * 0.47F;
    const MeshPtr sleeveMesh = MeshBuilder()
                                   .detail(clothSides)
                                   .textureArea({0.3F, 0.2F}, {0.7F, 0.5F})
                                   .at({0, -sleeve / 2, 0})
                                   .capsule(p.limbRadius * 1.45F, sleeve)
                                   .mesh();
    const MeshPtr shortsMesh = MeshBuilder()
                                   .detail(clothSides)
                                   .textureArea({0.3F, 0.66F}, {0.7F, 0.95F})
                                   .at({0, -shorts / 2, 0})
                                   .cylinder(p.limbRadius * 1.7F, shorts)
                                   .mesh();
    // The kit parts are picked by position: 1 and 2 are the sleeves, 3 and 4 the shorts, 5 the
    // collar. Part 0 gets no mesh here. A change of order where the figure is built must be
    // followed here.
    made.kitParts[5]->setMesh(MeshBuilder()
                                  .detail(clothSides)
                                  .textureArea({0.3F, 0.2F}, {0.7F, 0.5F})
                                  .at({0, p.torsoY + p.torsoHeight / 2 + p.torsoRadius * 0.6F, 0})
                                  .cylinder(p.torsoRadius * 0.55F, 0.09F)
                                  .mesh());
    made.kitParts[1]->setMesh(sleeveMesh);
    made.kitParts[2]->setMesh(sleeveMesh);
    made.kitParts[3]->setMesh(shortsMesh);
    made.kitParts[4]->setMesh(shortsMesh);
}

/// Gives `copy` the meshes of `model`, part for part, so that a side's figures share them and draw together.
void shareMeshes(const Object& model, Object& copy) {
    // Children are paired by index, not by name, so both figures must come from the same builder
    // with the same tree. Where either object lacks a renderer its mesh is skipped, but its
    // children are still visited.
    const Renderer* from = model.find<Renderer>();
    if (Renderer* to = copy.find<Renderer>(); from && to) {
        to->setMesh(from->mesh());
    }
    const auto& models = model.children();
    const auto& copies = copy.children();
    for (std::size_t i = 0; i < models.size() && i < copies.size(); ++i) {
        shareMeshes(*models[i], *copies[i]);
    }
}

// Looks only at the player's direct children and returns an empty reference when none is named
// "head".
Ref<Object> headBoneOf(Object& player) {
    for (const auto& child : player.children()) {
        if (child->name() == "head") {
            return *child;
        }
    }
    return {};
}

/// Dresses players one after another, keeping the first figure of each face as the model for the rest.
class Dresser {
public:
    // The pool is held by reference and must outlive the dresser; the kit is copied.
    Dresser(const art::Kit& kit, MaterialPtr cloth, MeshPool& pool)
        : kit_(kit), cloth_(std::move(cloth)), pool_(pool) {}

    void dress(Object& player, bool keeper) {
        // Faces alternate in the order of dressing: players 0, 2 and 4 get the first face, 1, 3
        // and 5 the second. A dresser used for a single figure always gives it the first.
        const std::size_t face = count_++ % faces.size();
        TrainerFigure made = buildTrainerFigure(player, kit_, faces[face], figureHeight);
        Object& look = *made.figure.root.parent();
        // The trainer's figure faces the shooter; these face where their player runs.
        look.setLocalEuler({0, 0, 0});
        // The head must carry a Hinge, as the result is used unchecked. Switched off, it leaves
        // the head to the ClipPose added below.
        made.figure.head.find<Hinge>()->setEnabled(false);
        made.figure.face.ownMaterial().texture =
            art::facePicture(faces[face], art::FaceState::normal, art::Detail::low);
        for (const Ref<Renderer>& part : made.kitParts) {
            part->setMaterial(cloth_);
        }
        // The slot is empty until a figure with this face has been dressed. With two faces, the
        // first two players of a side go through useLowDetail and the rest copy from them.
        if (const Object* model = models_[face].get()) {
            shareMeshes(*model, look);
        } else {
            useLowDetail(made, kit_, faces[face], pool_);
            // Stored only after the low-detail meshes are in place, since later figures copy
            // whatever the model wears.
            models_[face] = look;
        }
        player.add<ClipPose>(ClipPose::Parts{.body = made.spine,
                                             .armLeft = made.armLeft,
                                             .armRight = made.armRight,
                                             .legLeft = made.legLeft,
                                             .legRight = made.legRight,
                                             .head = made.figure.head,
                                             .headBone = headBoneOf(player),
                                             .scale = made.scale,
                                             .keeper = keeper});
        Scene& scene = player.scene();
        // Hung on the player, not on the figure, and raised two centimetres so that the disc does
        // not share a plane with ground at the player's origin.
        Object& shadow = player.addChild("shadow", {0, 0.02F, 0});
        shadow.add<Renderer>(blobMesh(scene), shadowMaterial());
        shadow.add<Sombra_Script>();
    }

private:
    art::Kit kit_;
    MaterialPtr cloth_;
    // One model for each face; the index is the one used for `faces`. The models belong to this
    // dresser alone, so a kit's meshes are not copied to a figure in another kit.
    std::array<Ref<Object>, faces.size()> models_;
    std::size_t count_ = 0;
    MeshPool& pool_;
};

void dressBall(Scene& scene) {
    Object* ball = scene.findByTag(eleven_tag::ball);
    // Without a ball its shadow is left undressed as well.
    if (!ball) {
        return;
    }
    ball->add<Renderer>(sharedMesh(scene, "eleven-ball",
                                   [] {
                                       MeshBuilder b;
                                       b.color(white).detail(20).sphere(0.2F);
                                       // Six dark patches, one at each end of the three axes, are
                                       // small spheres sunk into the ball. They reach 0.19 + 0.055
                                       // = 0.245 from the centre, so each stands 0.045 out of the
                                       // 0.2 surface.
                                       b.color(palette::night);
                                       for (const Vec3& at :
                                            {Vec3{0, 0.19F, 0}, Vec3{0, -0.19F, 0}, Vec3{0.19F, 0, 0},
                                             Vec3{-0.19F, 0, 0}, Vec3{0, 0, 0.19F}, Vec3{0, 0, -0.19F}}) {
                                           b.at(at).detail(8).sphere(0.055F);
                                       }
                                       return b.build();
                                   }),
                        makeMaterial());
    if (Object* shadow = scene.root().findDescendant("ball shadow")) {
        Object& blob = shadow->addChild("blob", {0, -0.33F, 0});
        // The shared disc of radius 0.55 shrinks to about 0.25, a little wider than the ball's
        // 0.2.
        blob.setLocalScale(Vec3{0.45F});
        blob.setLocalEuler({90, 0, 0});
        blob.add<Renderer>(blobMesh(scene), shadowMaterial());
    }
}

void dressMarker(Scene& scene) {
    if (Object* marker = scene.findByTag(eleven_tag::marker)) {
        MeshBuilder ring;
        ring.color(palette::saffron).at({0, 0.03F, 0}).torus(0.75F, 0.07F);
        // A cone flattened to 0.3 of its height sits on +z, beyond the ring, so that the marker
        // shows a direction. Being unlit, the marker keeps its colour in any light.
        ring.color(palette::saffron).at({0, 0.03F, 1.05F}, {0, 0, 0}, {1, 0.3F, 1}).cone(0.18F, 0, 0.3F);
        marker->add<Renderer>(ring.mesh(), Material{.lit = false});
    }
}

void dressLanding(Scene& scene) {
    if (Object* mark = scene.findByTag(eleven_tag::landing)) {
        MeshBuilder ring;
        // Two rings, the wide one saffron and the inner one cream, lie a centimetre higher than
        // the player marker's ring.
        ring.color(palette::saffron).at({0, 0.04F, 0}).torus(1.6F, 0.16F);
        ring.color(palette::cream).at({0, 0.04F, 0}).torus(0.7F, 0.12F);
        mark->add<Renderer>(ring.mesh(), Material{.lit = false});
    }
}

// A torus lies flat unless turned, as in the two marks above; the 90 degrees about x stand these
// rings up.
void dressShotAim(Scene& scene) {
    if (Object* mark = scene.findByTag(eleven_tag::shotAim)) {
        MeshBuilder ring;
        // Upright in the goal mouth and turned to the view, a target the size of a man's reach.
        ring.color(palette::saffron).at({0, 0, 0}, {90, 0, 0}).torus(1.0F, 0.15F);
        ring.color(palette::cream).at({0, 0, 0}, {90, 0, 0}).torus(0.38F, 0.11F);
        mark->add<Renderer>(ring.mesh(), Material{.lit = false});
    }
}

void dressGoal(Object& goal, const MeshPtr& net) {
    // The net runs away from the middle of the pitch: a goal at positive z gets its back at
    // +goalDepth, any other at -goalDepth. The shapes are in the goal's own axes, so this holds
    // for goals that are not turned about y.
    const float s = goal.position().z > 0 ? 1.0F : -1.0F;
    MeshBuilder frame;
    frame.color(white);
    using namespace eleven_match;
    frame.rod({-goalHalfWidth, 0, 0}, {-goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.rod({goalHalfWidth, 0, 0}, {goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.rod({-goalHalfWidth, goalHeight, 0}, {goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.color(Color::hex(0xDDDDDD));
    for (const float x : {-goalHalfWidth, goalHalfWidth}) {
        // These rods come down to 0.8 of the goal's height at the back, while the panels below
        // take their fall from roofFall. Change the two together, so that the netting still meets
        // the rods.
        frame.rod({x, goalHeight, 0}, {x, goalHeight * 0.8F, s * goalDepth}, 0.03F);
        frame.rod({x, 0, s * goalDepth}, {x, goalHeight * 0.8F, s * goalDepth}, 0.03F);
    }
    goal.add<Renderer>(frame.mesh(), makeMaterial());
    const Material netLook{.color = white.withAlpha(0.55F), .blend = Blend::transparent, .twoSided = true};
    goal.add<Renderer>(net, netLook);
    // The side nets and the roof, which the ball meets as it meets the back.
    MeshBuilder sides;
    sides.color(white);
    const float back = goalHeight * roofFall;
    for (const float x : {-goalHalfWidth, goalHalfWidth}) {
        // Both sides use the same corner order, so one faces inwards and the other outwards; the
        // two-sided material shows both.
        sides.quad({x, goalHeight, 0}, {x, back, s * goalDepth}, {x, 0, s * goalDepth}, {x, 0, 0});
    }
    sides.quad({-goalHalfWidth, goalHeight, 0}, {goalHalfWidth, goalHeight, 0}, {goalHalfWidth, back, s * goalDepth},
               {-goalHalfWidth, back, s * goalDepth});
    Material sideLook = netLook;
    sideLook.color = white.withAlpha(0.3F);
    goal.add<Renderer>(sides.mesh(), sideLook);
}

} // namespace

void dressMatch(Scene& scene, const std::array<SideLook, 2>& sides, const std::array<MeshPtr, 2>& nets) {
    buildStadiumLook(scene.root());
    MeshPool pool;
    for (std::size_t side = 0; side < 2; ++side) {
        Dresser dresser(sides[side].kit, sides[side].cloth, pool);
        for (Object* player : scene.findAllByTag(side == 0 ? eleven_tag::homePlayer : eleven_tag::awayPlayer)) {
            dresser.dress(*player, false);
        }
    }
    // The keepers' kits are worked out from both shirts together, home at index 0 and away at 1,
    // the order used throughout.
    const std::array<art::Kit, 2> keeperKit = keeperKits(sides[0].kit.shirt, sides[1].kit.shirt);
    for (std::size_t side = 0; side < 2; ++side) {
        Dresser keeper(keeperKit[side], kitMaterial(keeperKit[side]), pool);
        if (Object* figure = scene.findByTag(side == 0 ? eleven_tag::homeKeeper : eleven_tag::awayKeeper)) {
            keeper.dress(*figure, true);
        }
    }
    int end = 0;
    // Goals are matched to nets by their order among the root's children: the first takes nets[0],
    // the second nets[1], and the caller must supply the nets in that order. The bound on `end`
    // keeps a further goal from reading past the array.
    for (const auto& goal : scene.root().children()) {
        if (goal->name() == "goal" && end < 2) {
            dressGoal(*goal, nets[static_cast<std::size_t>(end++)]);
        }
    }
    dressBall(scene);
    dressMarker(scene);
    dressLanding(scene);
    dressShotAim(scene);
}

} // namespace chaman
