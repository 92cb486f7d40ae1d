/*
 * Assembles the keeper in two stages. The first makes the root, its colliders and the drawn
 * figure; the second adds the components that move them, using the handles kept in the Keeper. The
 * twin is a bare set of objects with an animator, built separately and joined in by the second
 * stage. Both builders must therefore have run before addKeeperRules, which dereferences their
 * results.
 */
#include "scenes/penalty/penalty_keeper.h"

#include "art/crowd.h"
#include "art/theme.h"
#include "kits/team_kits.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/keeper_moves.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "scenes/penalty/dressing_content.h"
#include "scenes/penalty/keeper_figure.h"
#include "scenes/penalty/shirt_number.h"

namespace chaman::rig {

namespace {
namespace palette = art::palette;

constexpr float keeperHeight = 1.88F;
} // namespace

Keeper buildKeeper(Scene& scene, const art::Kit& kit) {
    Keeper keeper;
    Object& root = scene.add("Keeper", {0, 0, -0.5F});
    root.setTag("Player");
    keeper.root = root;
    keeper.animator = root.add<StateAnimator>(keeper::controller());
    // One kinematic body on the root: it goes where it is put and is not pushed by the ball's
    // hits.
    root.add<Body>({.kinematic = true});
    // The length is the straight part only, and the round ends add a radius each: the torso's 0.36
    // with radius 0.19 makes a capsule 0.74 long.
    const auto capsule = [&](const char* name, float radius, float length) -> Ref<Object> {
        Object& part = root.addChild(name);
        part.setTag("Player");
        part.add<Collider>({.shape = CapsuleShape{radius, length + 2 * radius}, .restitution = 0.3F});
        return part;
    };
    const auto sphere = [&](const char* name, float radius) -> Ref<Object> {
        Object& part = root.addChild(name);
        part.setTag("Player");
        part.add<Collider>({.shape = SphereShape{radius}, .restitution = 0.3F});
        return part;
    };
    KeeperPose::Parts& p = keeper.parts;
    p.torso = capsule("Torso", 0.19F, 0.36F);
    p.head = sphere("Head", 0.14F);
    // The limbs' straight parts are cut shorter than their bones to leave room for the round ends.
    // Here 0.1 comes off and two radii of 0.065 go on, so the capsule is 0.03 longer than the
    // bone; change a radius and its cut together.
    p.upperArmLeft = capsule("UpperArmLeft", 0.065F, KeeperPose::upperArm - 0.1F);
    p.foreArmLeft = capsule("ForeArmLeft", 0.055F, KeeperPose::foreArm - 0.1F);
    p.handLeft = sphere("HandLeft", 0.1F);
    p.upperArmRight = capsule("UpperArmRight", 0.065F, KeeperPose::upperArm - 0.1F);
    p.foreArmRight = capsule("ForeArmRight", 0.055F, KeeperPose::foreArm - 0.1F);
    p.handRight = sphere("HandRight", 0.1F);
    p.thighLeft = capsule("ThighLeft", 0.085F, KeeperPose::thigh - 0.15F);
    p.shinLeft = capsule("ShinLeft", 0.07F, KeeperPose::shin - 0.12F);
    p.thighRight = capsule("ThighRight", 0.085F, KeeperPose::thigh - 0.15F);
    p.shinRight = capsule("ShinRight", 0.07F, KeeperPose::shin - 0.12F);
    keeper.figure.emplace(buildTrainerFigure(root, kit, art::opponentFaces()[1], keeperHeight));
    // Gloves that stand out on the hands.
    const MaterialPtr gloves = makeMaterial({.color = palette::cream});
    // The drawn glove, at 0.085, is a little smaller than the hand's collider of 0.1. Both gloves
    // share one material, so a change to it shows on both hands.
    for (const Ref<Object>& hand : {p.handLeft, p.handRight}) {
        hand->add<Renderer>(MeshBuilder().sphere(0.085F).mesh(), gloves);
    }
    return keeper;
}

// The twin starts at the keeper's own position but gets no collider, body or mesh here, only an
// animator and two child objects for the reach.
KeeperTwin buildKeeperTwin(Scene& scene) {
    Object& clone = scene.add("KeeperClone", {0, 0, -0.5F});
    Object& cloneLeft = clone.addChild("ReachLeft");
    Object& cloneRight = clone.addChild("ReachRight");
    clone.add<StateAnimator>(keeper::cloneController());
    return {.clone = clone, .left = cloneLeft, .right = cloneRight};
}

void addKeeperRules(Scene& scene, Keeper& keeper, const KeeperTwin& twin) {
    Object& levels = scene.add("KeeperLevels");
    // Every level gets the same controller, so the levels do not differ in their moves. The lists
    // must stay levelCount long, one entry for each level.
    const std::vector<ControllerPtr> keeperControllers(GoalKeeperLevel::levelCount, keeper::controller());
    const std::vector<ControllerPtr> cloneControllers(GoalKeeperLevel::levelCount, keeper::cloneController());
    levels.add<GoalKeeperLevel>({keeperControllers, cloneControllers, keeper.animator});
    Object& root = *keeper.root;
    // The first weight climbs from 0 to 1 by 0.25, holds until 0.85 and is back at 0 at 1. The
    // second is full up to a distance of 4 and gone at 8.
    root.add<GoalKeeper>({.freeHitWeight = Curve{{0, 0}, {0.25F, 1}, {0.85F, 1}, {1, 0}},
                          .distanceWeight = Curve{{0, 1}, {4, 1}, {8, 0}},
                          .armLeft = {keeper.parts.upperArmLeft, keeper.parts.foreArmLeft, keeper.parts.handLeft},
                          .armRight = {keeper.parts.upperArmRight, keeper.parts.foreArmRight, keeper.parts.handRight},
                          ._matGK = keeper.figure->cloth,
                          .wardrobe = wardrobe(true)});
    root.add<GoalKeeperHorizontalFly>({._curve = Curve({{0, 0}, {0.6F, 1}}, Curve::Blend::smooth)});
    root.add<GoalKeeperRootMotion>();
    // The pose must exist before the figure that follows it, as the figure's settings hold a
    // reference to this component.
    auto& pose = root.add<KeeperPose>(keeper.parts);
    root.add<KeeperFigure>(keeperFigureSettings(pose, *keeper.figure));
    twin.clone->add<GoalKeeperClone>(twin.left, twin.right);
}

// The flag is captured by value because the returned function is called after this one has ended.
// With it set, a team's home kit is swapped for the keeper's kit that goes with it.
Wardrobe wardrobe(bool keepers) {
    return {.kit =
                [keepers](std::string_view team) {
                    // A team without a home kit gives an empty picture rather than a failure.
                    const Kit* kit = homeKitOf(team);
                    return kit ? art::shirtPicture(worn(keepers ? keeperKit(*kit) : *kit)) : Picture{};
                },
            .number = shirtNumberPicture};
}

} // namespace chaman::rig
