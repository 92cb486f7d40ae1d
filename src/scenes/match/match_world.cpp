#include "art/ball_look.h"
#include "art/contact_sounds.h"
#include "art/goal_frame.h"
#include "art/hit_effect.h"
#include "art/palette.h"
#include "art/shadow.h"
#include "art/stadium.h"
#include "match/ball_controller.h"
#include "match/cpu_controller.h"
#include "match/player_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"

namespace chaman::match_parts {

namespace {

using namespace match_layout;

constexpr float worldDepth = 10; ///< Along z, so that nothing slips past a wall in the locked plane.
constexpr float groundTop = -1;
constexpr float groundThickness = 4;
constexpr float ceilingY = 10;
constexpr float goalMouth = 11;
constexpr float fieldFace = 12.2F;
constexpr float fieldThickness = 4;
constexpr float crossbar = groundTop + 4;
constexpr float solidEnd = 16.2F;

constexpr float playerMass = 30;
constexpr float playerRadius = 0.9F;
constexpr float playerHeight = 2.4F;
constexpr float playerDrag = 0.7F;
constexpr float playerBounce = 0.6F;

constexpr float ballMass = 0.15F;
constexpr float ballRadius = 0.5F;
constexpr float ballDrag = 0.1F;
constexpr float ballTopSpeed = 15;
constexpr float ballFriction = 0.4F;

constexpr Vec3 inPlane{1, 1, 0};
constexpr Vec3 spinInPlane{0, 0, 1};

Object& wall(Scene& scene, std::string name, Vec3 centre, Vec3 size, float restitution, float friction = 0.6F,
             Layers layer = layer::world) {
    Object& object = scene.add(std::move(name), centre);
    object.add<Collider>({.shape = BoxShape{size},
                          .restitution = restitution,
                          .friction = friction,
                          .layer = layer,
                          .meets = layer::ball | layer::player,
                          .catchesRays = false});
    return object;
}

Ref<Body> playerBody(Object& object) {
    auto& body =
        object.add<Body>({.mass = playerMass, .drag = playerDrag, .freeMovement = inPlane, .freeRotation = Vec3{0}});
    object.add<Collider>({.shape = CapsuleShape{.radius = playerRadius, .height = playerHeight},
                          .restitution = playerBounce,
                          .friction = 0,
                          .layer = layer::player,
                          .meets = layer::world | layer::ball | layer::player | layer::goal,
                          .catchesRays = false,
                          .bouncesOff = layer::ball});
    return body;
}

std::vector<StatusImage> statusImages(std::span<const art::FaceLook> faces) {
    std::vector<StatusImage> images;
    for (const art::FaceLook& face : faces) {
        images.push_back(
            {art::facePicture(face, art::FaceState::normal), art::facePicture(face, art::FaceState::wince)});
    }
    return images;
}

Object& shadowUnder(Scene& scene, Object& follows, float width) {
    Object& shadow = scene.add("shadow");
    shadow.add<Renderer>(art::shadowMesh(), art::shadowMaterial());
    shadow.add<art::GroundShadow>(follows, width);
    return shadow;
}

} // namespace

void buildScenery(Scene& scene, const Sides& sides) {
    Object& eye = scene.add("Main Camera", cameraAt);
    eye.add<Camera>({.lens = {.fieldOfView = fieldOfView}, .background = sides.stadium.skyTop});
    scene.state<Lighting>() = Lighting{.sunDirection = {0.25F, -0.8F, 0.55F},
                                       .sun = {0.5F, 0.48F, 0.42F},
                                       .ambient = {0.62F, 0.65F, 0.74F},
                                       .rim = {0.3F, 0.34F, 0.42F}};
    art::Stadium stadium = art::buildStadium(scene.root(), sides.stadium);
    stadium.root.add<AudioSource>({.clip = Clip{"crowd/bed"}, .loop = true, .playsWhenActive = true, .volume = 0.45F});
    art::buildGoal(scene.root(), -1);
    art::buildGoal(scene.root(), 1);
}

void buildPitch(Scene& scene) {
    wall(scene, "Ground", {0, groundTop - groundThickness / 2, 0}, {60, groundThickness, worldDepth}, 0.85F, 1)
        .setTag("jump");
    wall(scene, "Ceiling", {0, ceilingY + 1, 0}, {60, 2, worldDepth}, 0.7F);
    for (float side : {-1.0F, 1.0F}) {
        // Solid from the crossbar up to the ceiling, so that the only way in is through the mouth.
        const float solidWidth = solidEnd - goalMouth;
        wall(scene, side < 0 ? "GoalTopLeft" : "GoalTopRight",
             {side * (goalMouth + solidWidth / 2), (crossbar + ceilingY) / 2, 0},
             {solidWidth, ceilingY - crossbar, worldDepth}, 0.7F);
        wall(scene, side < 0 ? "FieldLeft" : "FieldRight",
             {side * (fieldFace + fieldThickness / 2), (groundTop + crossbar) / 2, 0},
             {fieldThickness, crossbar - groundTop, worldDepth}, 0, 0.6F, layer::goal)
            .setTag("Field");
    }
    Object& pole = scene.add("MiddlePole", {0, -0.8F, 0});
    pole.setTag("MiddlePole");
    pole.add<Collider>({.shape = SphereShape{0.25F}, .layer = layer::pole, .meets = layer::ball, .catchesRays = false});
}

Object& buildBall(Scene& scene) {
    Object& ball = scene.add("Ball", {-3, 4, 0});
    ball.setTag("Ball");
    ball.add<Body>({.mass = ballMass,
                    .drag = ballDrag,
                    .continuous = true,
                    .freeMovement = inPlane,
                    .freeRotation = spinInPlane,
                    .maxSpeed = ballTopSpeed});
    ball.add<Collider>({.shape = SphereShape{ballRadius},
                        .restitution = 1,
                        .friction = ballFriction,
                        .layer = layer::ball,
                        .meets = layer::world | layer::player | layer::pole | layer::goal | layer::trigger,
                        .catchesRays = false});
    ball.add<AudioSource>();
    ball.addChild("look").add<Renderer>(art::ballMesh(), art::ballMaterial());

    auto& controller = ball.add<BallController>();
    controller.ballHitGround = Clip{"ball/net"};
    controller.ballHitMiddlePole = Clip{"ball/post"};
    controller.ballHitHead = {Clip{"ball/head"}};
    controller.hitEffect = [](Object& parent) -> Object& { return art::makeHitEffect(parent); };
    controller.ballShadow = art::ballShadow(scene.root());

    ball.add<art::ContactSounds>(std::vector<art::ContactSounds::Rule>{
        {.layers = layer::player, .clips = {Clip{"ball/kick"}, Clip{"ball/kick2"}, Clip{"ball/kick3"}}},
        {.layers = layer::goal, .clips = {Clip{"whistle/goal"}}, .quietestSpeed = 0},
        {.layers = layer::world, .clips = {Clip{"ball/bounce"}}, .quietestSpeed = 2.5F},
    });
    return ball;
}

Players buildPlayers(Scene& scene, const Sides& sides, const MatchSetup& setup) {
    Object& player = scene.add("Player", {-5, 0.5F, 0});
    player.setTag("PlayerHead");
    const Ref<Body> playerRigid = playerBody(player);
    art::Figure human = art::buildFigure(player, sides.player, playerRigid);
    auto& controller = player.add<PlayerController>();
    controller.availableAvatars = statusImages(art::avatarFaces());
    controller.myHead = human.head;
    controller.myShoe = human.shoe;
    controller.child = human.root;
    shadowUnder(scene, player, 2.2F);

    Object& cpu = scene.add("Cpu", {5, 0.5F, 0});
    cpu.setTag("CpuHead");
    const Ref<Body> cpuRigid = playerBody(cpu);
    art::Figure computer = art::buildFigure(cpu, sides.cpu, cpuRigid);
    auto& opponent = cpu.add<CpuController>();
    opponent.cpuLevel = setup.level;
    opponent.availableAvatars = statusImages(art::opponentFaces());
    opponent.selectedCpuAvatar = (setup.stage - 1) % static_cast<int>(art::opponentFaces().size());
    opponent.myHead = computer.head;
    opponent.myShoe = computer.shoe;
    opponent.child = computer.root;
    opponent.target = computer.shoe;
    opponent.canTurnHead = true;
    shadowUnder(scene, cpu, 2.2F);
    return {player, cpu};
}

} // namespace chaman::match_parts
