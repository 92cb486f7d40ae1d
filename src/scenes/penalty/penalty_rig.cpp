#include "scenes/penalty/penalty_rig.h"

#include "art/crowd.h"
#include "art/kit.h"
#include "art/svg_paint.h"
#include "art/theme.h"
#include "kits/team_kits.h"
#include "penalty/ball_target.h"
#include "penalty/drivers.h"
#include "penalty/panels.h"
#include "penalty/recording.h"
#include "penalty/scroll_uv.h"
#include "penalty/shoot_ai.h"
#include "penalty/sound_manager.h"
#include "penalty/wall.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/trail.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/penalty/dressing_content.h"
#include "scenes/penalty/fireworks.h"
#include "scenes/penalty/key_shot.h"
#include "scenes/penalty/penalty_cameras.h"
#include "scenes/penalty/penalty_goal.h"
#include "scenes/penalty/penalty_keeper.h"
#include "scenes/penalty/penalty_panels.h"
#include "scenes/penalty/shirt_number.h"
#include "scenes/penalty/shot_verdict.h"
#include "shared/teams.h"

#include <fmt/format.h>

#include <memory>

namespace chaman {

namespace {
namespace palette = art::palette;
using namespace rig;

constexpr float ballRadius = 0.145F;
constexpr float manHeight = 1.8F;
constexpr int wallMen = 6;

/// The fans' shirts, in the colours of the trainer's stands.
constexpr std::array fanShirts{palette::pomegranate, palette::saffron, palette::cream, palette::turquoise};

/// Six tiers full of fans, rising away from the pitch from `front`, along `away` (+1 or -1 in z). Above the first
/// tier the fans are the painted strips of the match's far rows, which stand where the tiers' fronts would be: solid,
/// so that each pixel of the stand is drawn once. The tiers show only at the ends, beyond the strips.
void addStand(Object& holder, float front, float away, Vec3 offset) {
    constexpr int tiers = 6;
    constexpr float tierHeight = 1.6F;
    constexpr float tierDepth = 1.5F;
    constexpr float strips = 36;
    constexpr float width = 80;
    MeshBuilder stands;
    std::vector<art::CrowdRow> rows;
    for (int tier = 0; tier < tiers; ++tier) {
        const auto t = static_cast<float>(tier);
        const float z = front + away * t * tierDepth;
        const float y = 1 + t * tierHeight;
        stands.color(tier % 2 ? palette::lapis : palette::azure);
        if (tier == 0) {
            stands.at({0, y, z}).box({width, tierHeight, tierDepth});
        } else {
            const float end = width / 2 - strips;
            for (const float side : {-1.0F, 1.0F}) {
                stands.at({side * (strips + end / 2), y, z}).box({end, tierHeight, tierDepth});
            }
        }
        // The strips face -z, so the stand that faces +z turns them about.
        const float nextFront = front + away * ((t + 1) * tierDepth - tierDepth / 2 - 0.05F);
        rows.push_back({.y = y + tierHeight / 2, .z = away * nextFront, .halfWidth = strips});
    }
    holder.addChild("Tiers", offset).add<Renderer>(stands.mesh());
    Object& fans = holder.addChild("Crowd", offset);
    if (away < 0) {
        fans.setLocalRotation(rotationAbout(axis::up, 180));
    }
    art::buildFarCrowd(fans, rows, tierHeight,
                       {.home = fanShirts, .away = fanShirts, .seats = palette::lapis, .seed = away > 0 ? 7U : 11U});
}

/// Board texture widths a second.
constexpr float boardScroll = 0.25F;

/// Chevrons, pale on white, that the boards' own colours tint.
Picture boardPicture() {
    return Picture::svg("penalty/board", [] {
        std::string body = art::paint::open(128, 32);
        body += R"(<rect width="128" height="32" fill="#FFFFFF"/>)";
        for (int i = 0; i < 4; ++i) {
            const int x = 8 + 32 * i;
            body += fmt::format(R"(<path d="M{} 6 L{} 16 L{} 26 L{} 26 L{} 16 L{} 6 Z" fill="#D8D8D8"/>)", x, x + 10, x,
                                x + 8, x + 18, x + 8);
        }
        return body + art::paint::close;
    });
}

void buildGround(Scene& scene) {
    Object& ground = solid(scene, "Pitch", {0, -0.5F, -22.5F}, {80, 1, 85}, "Ground", 0.6F);
    MeshBuilder pitch;
    for (int stripe = 0; stripe < 17; ++stripe) {
        pitch.color(stripe % 2 ? palette::turf : palette::turfShade)
            .at({0, 0.5F, -62.5F + 5.0F * static_cast<float>(stripe) + 22.5F})
            .box({80, 0.01F, 5});
    }
    // The goal line, the box and the spot, in chalk.
    pitch.color(palette::cream).at({0, 0.51F, 22.5F}).box({40.3F, 0.01F, 0.12F});
    pitch.at({0, 0.51F, 22.5F - 16.5F}).box({40.3F, 0.01F, 0.12F});
    pitch.at({-20.1F, 0.51F, 22.5F - 8.25F}).box({0.12F, 0.01F, 16.5F});
    pitch.at({20.1F, 0.51F, 22.5F - 8.25F}).box({0.12F, 0.01F, 16.5F});
    pitch.at({0, 0.51F, 22.5F - 2.75F}).box({18.3F, 0.01F, 0.12F});
    pitch.at({-9.1F, 0.51F, 22.5F - 2.75F / 2}).box({0.12F, 0.01F, 5.5F});
    pitch.at({9.1F, 0.51F, 22.5F - 2.75F / 2}).box({0.12F, 0.01F, 5.5F});
    pitch.at({0, 0.51F, 22.5F - 11}, {90, 0, 0}).disc(0.15F);
    ground.add<Renderer>(pitch.mesh());

    // Stands behind the goal and behind the shooter, with colliders so that every aim finds something.
    Object& back = solid(scene, "Stands", {0, 30, 21}, {80, 60, 2}, "");
    addStand(back, 14, 1, {0, -30, -21});
    solid(scene, "StandLeft", {-41, 30, -22}, {2, 60, 90}, "");
    solid(scene, "StandRight", {41, 30, -22}, {2, 60, 90}, "");
    Object& far = solid(scene, "Backdrop", {0, 30, -66}, {84, 60, 2}, "");
    addStand(far, -62, -1, {0, -30, 66});
    MeshBuilder boards;
    for (int board = 0; board < 16; ++board) {
        boards.color(board % 2 ? palette::saffron : palette::turquoise)
            .at({-37.5F + 5.0F * static_cast<float>(board), 0.5F, 12})
            .box({4.9F, 1, 0.2F});
    }
    // The boards' chevrons run along them, as lit adverts do.
    Object& shown = scene.add("Boards");
    shown.add<Renderer>(boards.mesh(), Material{.texture = boardPicture()});
    shown.add<ScrollUV>(boardScroll, 0);
}

struct RigDressing {
    art::Kit keeper;
    art::Kit wall;
};

/// The user keeps in his own team's keeper kit; the computer's keeper and wall wear their team's.
RigDressing dressingFor(Scene& scene, PenaltyMode mode) {
    const Kit* user = homeKitOf(userSide(scene.game().store()).team->id);
    const Kit* cpu = homeKitOf(computerSide(scene.game().store()).team->id);
    if (!user || !cpu) {
        throw std::logic_error("the trainer's teams have no kits");
    }
    const Kit& keeperSide = mode == PenaltyMode::keeping ? *user : *cpu;
    return {.keeper = worn(keeperKit(keeperSide)), .wall = worn(*cpu)};
}

struct WallLook {
    std::vector<Ref<Object>> men;
    std::vector<Wall::Look> looks;
    std::vector<Ref<Renderer>> shirts;
};

/// Six defenders in one kit, with their colliders.
WallLook buildWallMen(Scene& scene, const art::Kit& kit) {
    WallLook wall;
    for (int i = 0; i < wallMen; ++i) {
        Object& man = scene.add("WallMan", {0, 0, -10});
        man.setTag("Wall");
        man.add<Collider>({.shape = CapsuleShape{0.25F, manHeight}, .centre = {0, manHeight / 2, 0}});
        TrainerFigure figure = buildTrainerFigure(
            man, kit, art::opponentFaces()[static_cast<std::size_t>(i) % art::opponentFaces().size()], manHeight);
        standInWall(figure);
        // Defenders' numbers, between 2 and 21.
        const ShirtNumbers numbers = wearNumber(figure, 2 + (i * 7 + 3) % 20);
        wall.men.emplace_back(man);
        wall.looks.push_back({.number1 = numbers.back,
                              .number2 = numbers.chest,
                              .materials = {figure.cloth, figure.body, figure.face},
                              .uniform = figure.cloth});
        wall.shirts.push_back(figure.kitParts[0]);
    }
    return wall;
}

struct RigBall {
    Ref<Object> ball;
    Ref<Body> body;
    Ref<Object> shadow;
    Ref<Trail> trail;
};

/// The ball on its shot frame, its shadow and its trail.
RigBall buildBall(Scene& scene) {
    Object& pivot = scene.add("Pivot");
    Object& ball = pivot.addChild("Ball", {0, 0.16F, -22});
    ball.setTag("Ball");
    auto& ballBody = ball.add<Body>({.mass = 0.43F, .drag = 0.05F, .angularDrag = 0.6F, .continuous = true});
    ball.add<Collider>({.shape = SphereShape{ballRadius}, .restitution = 0.55F, .friction = 0.5F});
    MeshBuilder ballLook;
    ballLook.color(white).detail(20).sphere(ballRadius);
    for (const Vec3& patch :
         {Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
        ballLook.color(palette::night).at(patch * (ballRadius * 0.93F)).sphere(ballRadius * 0.32F);
    }
    ball.add<Renderer>(ballLook.mesh());
    ball.add<MyMultiSelection>();
    Object& shadow = scene.add("BallShadow", {0, 0.015F, -22});
    shadow.add<Renderer>(MeshBuilder().color(black).at({}, {90, 0, 0}).disc(0.2F).mesh(),
                         Material{.color = Color{0, 0, 0, 0.35F}, .lit = false, .blend = Blend::transparent});
    auto& trail = scene.add("BallTrail").add<Trail>({.target = ball, .width = 0.22F, .color = white.withAlpha(0.55F)});
    return {.ball = ball, .body = ballBody, .shadow = shadow, .trail = trail};
}

struct Markers {
    Ref<Object> target, previous, endPoint;
};

/// Where the shot is aimed, where it was aimed before, and the shot's end.
Markers buildMarkers(Scene& scene) {
    Object& target = scene.add("BallTarget");
    Object& previous = scene.add("BallTargetPrevious");
    Object& endPoint = scene.add("EndPoint");
    endPoint.setLocalRotation(rotationAbout(axis::right, -90));
    if (endPoint.up().z < 0) {
        endPoint.setLocalRotation(rotationAbout(axis::right, 90));
    }
    return {.target = target, .previous = previous, .endPoint = endPoint};
}

/// The sounds and the recorders.
void addDirectors(Scene& scene) {
    Object& sound = scene.add("Sound");
    sound.add<SoundManager>();
    sound.add<SimpleSoundLogic>();
    Object& recorders = scene.add("Recorders");
    // The whole flight, so that the replay shows the shot to its end as it was, and not the physics' second try
    // at it from half-way.
    recorders.add<ShootRecord>().fullRecord = true;
    recorders.add<GoalKeeperRecord>();
}

/// What each practice adds last: the match's panel, or the demo shots and the practice's own buttons and heading.
void buildModeEnd(Scene& scene, PenaltyMode mode, const KeeperButtons& keeper, Object& exit) {
    Object& screen = scene.screen();
    if (mode == PenaltyMode::match || mode == PenaltyMode::keeping) {
        // The referee whistles once for each kick of a penalty, though a turn may be set twice over as the scene
        // opens: the match's first whistle is its start.
        Game& game = scene.game();
        auto lastFrame = std::make_shared<long>(-1);
        Shoot::shared(game).EventDidPrepareNewTurn.subscribe(scene.add("KickWhistle"), [&scene, &game, lastFrame] {
            const long frame = scene.clock().frames();
            SoundManager* sound = SoundManager::shared(game).share.get();
            if (sound && frame != *lastFrame) {
                sound->playSoundSFX(SOUND_NAME::Whistle);
            }
            *lastFrame = frame;
        });
    }
    if (mode == PenaltyMode::match) {
        buildMatchPanel(scene, SimpleMatchLogic::Settings{}.maxTurn, keeper, exit);
        return;
    }
    if (mode == PenaltyMode::watch) {
        // Before `DemoShoot`: handing the keeper to the computer brings back his earlier level, and the practice's
        // own level must come after that.
        scene.add("DemoShootAI").add<DemoShootAI>();
    }
    Object& demoObject = scene.add("DemoShoot");
    auto& demo = demoObject.add<DemoShoot>(mode == PenaltyMode::keeping ? 0 : 5);
    auto& autoReset = scene.add("AutoReset").add<AutoResetAfterShootFinish>();
    if (mode == PenaltyMode::shooting) {
        Object& replay = scene.add("Replay");
        auto& record = replay.add<RecordDebug>();
        buildShootingButtons(scene, demo, record, autoReset);
    } else if (mode == PenaltyMode::keeping) {
        scene.add("DemoGoalKeeper").add<DemoGoalKeeper>().holdWhileShown = scene.root().findDescendant("tuning");
        heading(
            screen,
            "دروازه را ببند: با دکمه‌ها یا کلیدهای چپ و راست جابه‌جا شو");
    } else {
        heading(screen,
                "تماشا کن: رایانه هم شوت می‌زند و هم دروازه را می‌گیرد");
        dressWatching(scene);
    }
}

} // namespace

void buildPenaltyRig(Scene& scene, PenaltyMode mode) {
    const RigCameras cameras = buildCameras(scene);
    const RigDressing dressing = dressingFor(scene, mode);
    buildGround(scene);
    const Goal goal = buildGoal(scene);
    const RigBall shot = buildBall(scene);
    const Markers markers = buildMarkers(scene);

    // The keeper, his twin and the wall, before any of their components but the animators.
    Keeper keeper = buildKeeper(scene, dressing.keeper);
    const KeeperTwin twin = buildKeeperTwin(scene);
    const WallLook wall = buildWallMen(scene, dressing.wall);

    markers.target->add<BallTarget>({._ball = shot.ball,
                                     ._ballTarget = markers.target,
                                     ._ballTargetPrevious = markers.previous,
                                     ._endPoint = markers.endPoint});
    addKeeperRules(scene, keeper, twin);
    addGoalJudge(scene, goal);
    addFireworks(scene);
    addCameraRules(scene, cameras, keeper, goal);
    addDirectors(scene);

    // Panels: the shot's tuning panel in every scene, for the wall and net sounds; its sliders in shooting practice.
    if (mode == PenaltyMode::shooting) {
        buildShootingTuning(scene);
    } else {
        scene.add("ShootDebug").add<ShootDebug>(ShootDebug::Settings{});
    }
    if (mode == PenaltyMode::keeping) {
        buildComputerShotTuning(scene);
        dressKeepingPractice(scene, {keeper.figure->kitParts.begin(), keeper.figure->kitParts.end()});
    } else if (mode == PenaltyMode::shooting) {
        dressShootingPractice(scene, wall.shirts);
    } else if (mode == PenaltyMode::match) {
        dressMatchKeeper(scene, *keeper.figure);
    }
    Object& wallObject = scene.add("Wall");
    wallObject.add<Wall>({wall.men, goal.poleLeft, goal.poleRight, wall.looks, wardrobe(false)});
    const KeeperButtons keeperButtons = buildKeeperButtons(scene);
    shot.ball->add<ShootAI>(
        Shoot::Settings{._ballControlLimit = 5,
                        ._ballTarget = markers.target,
                        ._ball = shot.body,
                        ._ballShadow = shot.shadow,
                        ._effect = shot.trail,
                        ._enableTouch = mode == PenaltyMode::shooting || mode == PenaltyMode::match},
        ShootAI::AISettings{});
    if (mode == PenaltyMode::shooting || mode == PenaltyMode::match) {
        addKeyShot(scene);
    }
    Object& exit = buildExit(scene);
    // The verdict's word under the match's result and its question.
    addShotVerdict(scene);
    buildModeEnd(scene, mode, keeperButtons, exit);
    addClicks(scene.screen());
}

} // namespace chaman
