#include "scenes/eleven/match_look.h"

#include "art/palette.h"
#include "eleven/camera_script.h"
#include "eleven/tags.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "scenes/eleven/match_parts.h"

#include <ranges>

namespace chaman {
namespace {

using namespace art;

constexpr Color skin = Color::hex(0xC98B5E);
constexpr Color hair = Color::hex(0x2A1B12);
constexpr Color boot = Color::hex(0x15161A);
constexpr Color keeperShirt = Color::hex(0xB6E62E);
constexpr Color keeperShorts = Color::hex(0x1A1A1A);
constexpr float shoulderY = 0.52F; // above the hips
constexpr float shoulderX = 0.34F;
constexpr float hipX = 0.13F;

MeshPtr torsoMesh(Scene& scene) {
    return sharedMesh(scene, "eleven-torso", [] {
        return MeshBuilder().at({0, 0.28F, 0}, {}, {1, 1, 0.72F}).capsule(0.3F, 0.95F).build();
    });
}

MeshPtr headMesh(Scene& scene) {
    return sharedMesh(scene, "eleven-head", [] {
        MeshBuilder head;
        head.tint(0).color(skin).at({0, 0.64F, 0}).sphere(0.19F);
        head.color(skin.darker(0.1F)).at({0, 0.46F, 0}).cylinder(0.08F, 0.12F);
        head.color(hair).at({0, 0.7F, -0.02F}, {}, {1.05F, 0.8F, 1.05F}).sphere(0.18F);
        head.color(black).at({-0.07F, 0.66F, 0.17F}).sphere(0.025F).at({0.07F, 0.66F, 0.17F}).sphere(0.025F);
        return head.build();
    });
}

MeshPtr armMesh(Scene& scene) {
    return sharedMesh(scene, "eleven-arm", [] {
        MeshBuilder arm;
        arm.tint(1).at({0, -0.14F, 0}).capsule(0.09F, 0.3F);
        arm.tint(0).color(skin).at({0, -0.42F, 0}).capsule(0.075F, 0.4F);
        return arm.build();
    });
}

MeshPtr legMesh(Scene& scene) {
    return sharedMesh(scene, "eleven-leg", [] {
        MeshBuilder leg;
        leg.tint(0).color(skin).at({0, -0.2F, 0}).capsule(0.1F, 0.42F);
        leg.tint(1).at({0, -0.58F, 0}).capsule(0.095F, 0.42F);
        leg.tint(0).color(boot).at({0, -0.84F, 0.06F}).roundedBox({0.15F, 0.1F, 0.3F}, 0.04F);
        return leg.build();
    });
}

MeshPtr blobMesh(Scene& scene) {
    return sharedMesh(scene, "eleven-blob",
                      [] { return MeshBuilder().color(black.withAlpha(0.35F)).disc(0.55F).build(); });
}

MaterialPtr shadowMaterial() {
    return makeMaterial({.lit = false, .blend = Blend::transparent, .twoSided = true});
}

void addFigure(Object& player, const MaterialPtr& kit, const MaterialPtr& shirt, const MaterialPtr& socks,
               bool keeper) {
    Scene& scene = player.scene();
    Object& body = player.addChild("body", {0, 0.9F, 0});
    body.add<Renderer>(torsoMesh(scene), kit);
    body.add<Renderer>(headMesh(scene), makeMaterial());
    ClipPose::Parts parts{.body = body, .keeper = keeper};
    for (const float side : {-1.0F, 1.0F}) {
        Object& arm = body.addChild(side < 0 ? "arm left" : "arm right", {side * shoulderX, shoulderY, 0});
        arm.add<Renderer>(armMesh(scene), shirt);
        Object& leg = body.addChild(side < 0 ? "leg left" : "leg right", {side * hipX, 0, 0});
        leg.add<Renderer>(legMesh(scene), socks);
        (side < 0 ? parts.armLeft : parts.armRight) = arm;
        (side < 0 ? parts.legLeft : parts.legRight) = leg;
    }
    player.add<ClipPose>(std::move(parts));
    Object& shadow = player.addChild("shadow", {0, 0.02F, 0});
    shadow.add<Renderer>(blobMesh(scene), shadowMaterial());
    shadow.add<Sombra_Script>();
}

void dressBall(Scene& scene) {
    Object* ball = scene.findByTag(eleven_tag::ball);
    if (!ball) {
        return;
    }
    ball->add<Renderer>(sharedMesh(scene, "eleven-ball",
                                   [] {
                                       MeshBuilder b;
                                       b.color(white).detail(20).sphere(0.2F);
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
        blob.setLocalScale(Vec3{0.45F});
        blob.setLocalEuler({90, 0, 0});
        blob.add<Renderer>(blobMesh(scene), shadowMaterial());
    }
}

void dressMarker(Scene& scene) {
    if (Object* marker = scene.findByTag(eleven_tag::marker)) {
        MeshBuilder ring;
        ring.color(palette::saffron).at({0, 0.03F, 0}).torus(0.75F, 0.07F);
        ring.color(palette::saffron).at({0, 0.03F, 1.05F}, {0, 0, 0}, {1, 0.3F, 1}).cone(0.18F, 0, 0.3F);
        marker->add<Renderer>(ring.mesh(), Material{.lit = false});
    }
}

void dressGoal(Object& goal, const MeshPtr& net) {
    const float s = goal.position().z > 0 ? 1.0F : -1.0F;
    MeshBuilder frame;
    frame.color(white);
    using namespace eleven_match;
    frame.rod({-goalHalfWidth, 0, 0}, {-goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.rod({goalHalfWidth, 0, 0}, {goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.rod({-goalHalfWidth, goalHeight, 0}, {goalHalfWidth, goalHeight, 0}, 0.07F);
    frame.color(Color::hex(0xDDDDDD));
    for (const float x : {-goalHalfWidth, goalHalfWidth}) {
        frame.rod({x, goalHeight, 0}, {x, goalHeight * 0.8F, s * goalDepth}, 0.03F);
        frame.rod({x, 0, s * goalDepth}, {x, goalHeight * 0.8F, s * goalDepth}, 0.03F);
    }
    goal.add<Renderer>(frame.mesh(), makeMaterial());
    goal.add<Renderer>(net, Material{.color = white.withAlpha(0.55F), .blend = Blend::transparent, .twoSided = true});
}

} // namespace

void dressMatch(Scene& scene, const std::array<SideLook, 2>& sides, const std::array<MeshPtr, 2>& nets) {
    buildStadiumLook(scene.root());
    const auto colour = [](Color c) { return makeMaterial({.color = c}); };
    for (std::size_t side = 0; side < 2; ++side) {
        const MaterialPtr shirt = colour(sides[side].shirt);
        const MaterialPtr socks = colour(sides[side].socks);
        for (Object* player : scene.findAllByTag(side == 0 ? eleven_tag::homePlayer : eleven_tag::awayPlayer)) {
            addFigure(*player, sides[side].kit, shirt, socks, false);
        }
    }
    const MaterialPtr keeperKit = colour(keeperShirt);
    const MaterialPtr keeperSocks = colour(keeperShorts);
    for (const std::string_view tag : {eleven_tag::homeKeeper, eleven_tag::awayKeeper}) {
        if (Object* keeper = scene.findByTag(tag)) {
            addFigure(*keeper, keeperKit, keeperKit, keeperSocks, true);
        }
    }
    int end = 0;
    for (Object* goal : scene.root().children() | std::views::transform([](const auto& c) { return c.get(); })) {
        if (goal->name() == "goal" && end < 2) {
            dressGoal(*goal, nets[static_cast<std::size_t>(end++)]);
        }
    }
    dressBall(scene);
    dressMarker(scene);
}

} // namespace chaman
