#include "scenes/penalty/penalty_rig.h"

#include "art/crowd.h"
#include "art/goal_frame.h"
#include "art/kit.h"
#include "art/svg_paint.h"
#include "art/theme.h"
#include "kits/team_kits.h"
#include "penalty/ball_target.h"
#include "penalty/camera_manager.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/keeper_moves.h"
#include "penalty/keeper_pose.h"
#include "penalty/panels.h"
#include "penalty/recording.h"
#include "penalty/scroll_uv.h"
#include "penalty/shoot_ai.h"
#include "penalty/slow_motion.h"
#include "penalty/smooth_look_at.h"
#include "penalty/sound_manager.h"
#include "penalty/switch_camera.h"
#include "penalty/wall.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/trail.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/slide_panel.h"
#include "platform/ui/slider.h"
#include "scenes/break_advert.h"
#include "scenes/penalty/dressing_content.h"
#include "scenes/penalty/fireworks.h"
#include "scenes/penalty/keeper_figure.h"
#include "scenes/penalty/shirt_number.h"
#include "scenes/penalty/tuning_panel.h"
#include "shared/click.h"
#include "shared/teams.h"
#include "shell/adverts.h"

#include <fmt/format.h>

#include <optional>

namespace chaman {

namespace {
namespace palette = art::palette;

constexpr float ballRadius = 0.145F;
constexpr float postInner = 3.66F;
constexpr float postRadius = 0.06F;
constexpr float barUnder = 2.44F;
constexpr float goalDepth = 2;
constexpr float manHeight = 1.8F;
constexpr float keeperHeight = 1.88F;
/// The side of one square of the net's mesh.
constexpr float netCell = 0.16F;
constexpr int wallMen = 6;

struct Goal {
    Ref<Object> poleLeft, poleRight;
    Ref<Object> pointLeft, pointRight, pointUp, pointDown, pointBack;
    Ref<Renderer> areas[5];   ///< Top, corner left, corner right, left, right.
    Ref<Renderer> effects[5]; ///< Top, left, corner left, corner right, right.
    MaterialPtr net;
    Ref<Object> icon;
    MaterialPtr iconTint;
};

Object& solid(Scene& scene, const char* name, Vec3 at, Vec3 size, const char* tag, float restitution = 0.3F) {
    Object& object = scene.add(name, at);
    object.setTag(tag);
    object.add<Collider>({.shape = BoxShape{size}, .restitution = restitution, .friction = 0.8F});
    return object;
}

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
    Object& ground = solid(scene, "Pitch", {0, -0.5F, -22.5F}, {80, 1, 85}, "", 0.6F);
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
        post.add<Pole>(Area::CornerLeft);
        (side < 0 ? goal.poleLeft : goal.poleRight) = post;
    }
    Object& bar = solid(scene, "Bar", {0, barUnder + postRadius, 0},
                        {2 * postX + 0.12F, 2 * postRadius, 2 * postRadius}, "Obstacle", 0.6F);
    bar.add<Pole>(Area::CornerLeft);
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
    const auto glowA = makeMaterial({.color = palette::saffron.withAlpha(0), .lit = false, .blend = Blend::additive});
    const auto glowB = makeMaterial({.color = palette::saffron.withAlpha(0), .lit = false, .blend = Blend::additive});
    // Effects in the order top, left, corner left, corner right, right; all five share the two tinted materials.
    const int boxOfEffect[5] = {0, 3, 1, 2, 4};
    for (int i = 0; i < 5; ++i) {
        Object& area = scene.add(boxes[i].name, boxes[i].centre);
        goal.areas[i] = area.add<Renderer>(MeshBuilder().box(boxes[i].size).mesh(), hidden);
        // Only its bounds are wanted; drawn, it would cost a screenful of blending for nothing.
        goal.areas[i]->setEnabled(false);
        const AreaBox& box = boxes[boxOfEffect[i]];
        Object& glow = scene.add(std::string(box.name) + "Glow", {box.centre.x, box.centre.y, 0.02F});
        auto& renderer = glow.add<Renderer>(MeshBuilder().quad(Vec2{box.size.x - 0.06F, box.size.y - 0.06F}).mesh(),
                                            i % 2 == 0 ? glowA : glowB);
        renderer.setEnabled(false);
        goal.effects[i] = renderer;
    }
}

/// The icon that shows that a shot went in.
void buildGoalIcon(Scene& scene, Goal& goal) {
    goal.iconTint =
        makeMaterial({.color = palette::saffron.withAlpha(0.5F), .lit = false, .blend = Blend::transparent});
    Object& icon = scene.add("GoalIcon");
    icon.add<Renderer>(MeshBuilder().detail(24).disc(0.6F).mesh(), goal.iconTint);
    goal.icon = icon;
}

Goal buildGoal(Scene& scene) {
    Goal goal;
    buildGoalFrame(scene, goal);
    buildGoalNet(scene, goal);
    buildGoalPoints(scene, goal);
    buildScoreAreas(scene, goal);
    buildGoalIcon(scene, goal);
    return goal;
}

struct RigDressing {
    art::Kit keeper;
    art::Kit wall;
};

/// The user keeps in his own club's keeper kit; the computer's keeper and wall wear their club's.
RigDressing dressingFor(PenaltyMode mode) {
    const Kit* user = homeKitOf(TrainerClubNames.at(1)->id);
    const Kit* cpu = homeKitOf(TrainerClubNames.at(2)->id);
    if (!user || !cpu) {
        throw std::logic_error("the trainer's clubs have no kits");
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

/// Our kits and shirt numbers, for the keeper's and the wall's kit setters.
Wardrobe wardrobe(bool keepers) {
    return {.kit =
                [keepers](std::string_view team) {
                    const Kit* kit = homeKitOf(team);
                    return kit ? art::shirtPicture(worn(keepers ? keeperKit(*kit) : *kit)) : Picture{};
                },
            .number = shirtNumberPicture};
}

struct Keeper {
    Ref<Object> root;
    Ref<StateAnimator> animator;
    std::optional<TrainerFigure> figure;
    KeeperPose::Parts parts;
};

/// The keeper's colliders: capsules and hand spheres that the pose moves, under the figure that shows him.
Keeper buildKeeper(Scene& scene, const art::Kit& kit) {
    Keeper keeper;
    Object& root = scene.add("Keeper", {0, 0, -0.5F});
    root.setTag("Player");
    keeper.root = root;
    keeper.animator = root.add<StateAnimator>(keeper::controller());
    root.add<Body>({.kinematic = true});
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
    for (const Ref<Object>& hand : {p.handLeft, p.handRight}) {
        hand->add<Renderer>(MeshBuilder().sphere(0.085F).mesh(), gloves);
    }
    return keeper;
}

/// The instruction at the top, on a dark plate so that it reads over the busy stands.
void heading(Object& screen, std::string_view text) {
    Object& plate = art::plate(screen, ui::top(0, 20, {700, 60}), palette::night.withAlpha(0.72F), 30);
    art::label(plate, ui::fill(), text, art::style::heading);
}

void buildShootingButtons(Scene& scene, DemoShoot& demo, RecordDebug& record, AutoResetAfterShootFinish& autoReset) {
    Object& screen = scene.screen();
    heading(screen, "شوت بزن: انگشت یا موس را رو به دروازه بکش");
    // A pair in each bottom corner, so that the ball on the spot between them stays in sight and the tuning card
    // above the left pair folds out clear of it.
    constexpr Vec2 size{176, 80};
    constexpr float bottom = 24;
    constexpr float inner = 24 + size.x + 12;
    art::button(screen, "shoot.new", ui::bottomRight(24, bottom, size), {"جای تازه", "restart", art::Tone::main})
        .then([&demo] { demo.OnClick_NewTurnRandomPosition(); });
    art::button(screen, "shoot.same", ui::bottomRight(inner, bottom, size),
                {"همین‌جا", "home", art::Tone::normal})
        .then([&demo] { demo.OnClick_NewTurnSamePosition(); });
    art::button(screen, "shoot.replay", ui::bottomLeft(inner, bottom, size), {"تکرار", "video", art::Tone::normal})
        .then([&record] { record.Replay(); });
    art::button(screen, "shoot.stop", ui::bottomLeft(24, bottom, size), {"توقف", "close", art::Tone::quiet})
        .then([&record] { record.StopReplay(); });
    const TextStyle caption = art::sized(art::style::body, 22);
    art::plate(screen, ui::topLeft(12, 16, {264, 116}), palette::night.withAlpha(0.6F), 20);
    art::label(screen, ui::topLeft(12, 20, {120, 36}), "دیوار", caption);
    art::Toggle& wall = art::toggle(screen, "shoot.wall", ui::topLeft(24, 64, {96, 56}), false);
    wall.button().then([&demo, &wall] { demo.setIsWallKick(wall.on()); });
    art::label(screen, ui::topLeft(140, 20, {136, 36}), "جای تصادفی", caption);
    art::Toggle& random = art::toggle(screen, "shoot.random", ui::topLeft(160, 64, {96, 56}), true);
    random.button().then([&autoReset, &random] { autoReset.RandomNewPos = random.on(); });
}

/// Where the tuning card folds out from: under the toggles at the top left.
constexpr Vec2 tuningAt{24, 140};

/// The shot's and the keeper's tuning, folded away until asked for.
void buildShootingTuning(Scene& scene) {
    TuningPanel panel(scene.screen(), "tuning", tuningAt, 6);
    const auto speed = panel.slider("tuning.speed", "سرعت شوت", 0.5F);
    const auto depth = panel.slider("tuning.distance", "فاصله تا دروازه", 0.5F);
    const auto side = panel.slider("tuning.side", "جای توپ از کنار", 0.5F);
    const auto control = panel.slider("tuning.control", "مهار توپ پس از شوت", 0.5F);
    const auto predict = panel.slider("tuning.predict", "پیش‌بینی دروازه‌بان", 0);
    const auto level = panel.slider("tuning.level", "سطح دروازه‌بان", 0);
    auto& shot = scene.add("ShootDebug")
                     .add<ShootDebug>(ShootDebug::Settings{._sliderVelocityZ = speed.slider,
                                                           ._labelSpeedZ = speed.value,
                                                           ._sliderBallZ = depth.slider,
                                                           ._labelBallZ = depth.value,
                                                           ._sliderBallX = side.slider,
                                                           ._labelBallX = side.value,
                                                           ._sliderBallControlLimit = control.slider,
                                                           ._labelBallControlLimit = control.value});
    speed.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SlideSpeedZ(val); });
    depth.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallZ(val); });
    side.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallX(val); });
    control.slider.changed.subscribe(shot, [&shot](float val) { shot.OnChange_SliderBallControlLimit(val); });
    auto& keeper = scene.add("GKDebug").add<GKDebug>(GKDebug::Settings{._labelPredictFactor = predict.value,
                                                                       ._sliderPredictFactor = predict.slider,
                                                                       ._labelLevelGK = level.value,
                                                                       ._sliderLevelGK = level.slider});
    predict.slider.changed.subscribe(keeper, [&keeper](float val) { keeper.onValueChange_PredictFactor(val); });
    level.slider.changed.subscribe(keeper, [&keeper](float val) { keeper.onValueChanged_LevelGK(val); });
}

/// The computer's shot, tuned from the keeping practice: its side, bend, difficulty and heights.
void buildComputerShotTuning(Scene& scene) {
    TuningPanel panel(scene.screen(), "tuning", {24, 24}, 6);
    auto& direction = panel.choice("tuning.direction", "سمت شوت", {"چپ", "راست", "هر دو"}, 2);
    const auto curve = panel.slider("tuning.curve", "پیچ شوت", 0);
    const auto difficulty = panel.slider("tuning.difficulty", "سختی شوت", 0.5F);
    const auto middle = panel.slider("tuning.middle", "ارتفاع میانه", 0.5F);
    const auto end = panel.slider("tuning.end", "ارتفاع پایان", 0.5F);
    const auto range = panel.slider("tuning.range", "پیچ شوت آخر", 0.5F);
    auto& ai = scene.add("ShootAIDebug")
                   .add<ShootAIDebug>(ShootAIDebug::Settings{._labelCurve = range.value,
                                                             ._labelYMiddle = middle.value,
                                                             ._labelYEnd = end.value,
                                                             ._sliderCurveRange = range.slider});
    direction.changed.subscribe(ai, [&ai](int val) { ai.onValueChanged_PopupShootDirection(val); });
    curve.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_CurveLevel(val); });
    difficulty.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_Difficulty(val); });
    middle.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_yMiddle(val); });
    end.slider.changed.subscribe(ai, [&ai](float val) { ai.onChange_yEnd(val); });
    // It shows the bend of each shot; a finger on it changes nothing.
    range.slider.setEnabled(false);
}

/// What the player does in this turn of the match: shoot when the computer keeps goal, keep it when it shoots.
void matchHint(Scene& scene) {
    Object& plate = art::plate(scene.screen(), ui::bottom(0, 136, {760, 56}), palette::night.withAlpha(0.72F), 28);
    auto& hint = art::label(plate, ui::fill(), "", art::style::heading);
    const auto show = [&hint](bool userShoots) {
        hint.setText(userShoots
                         ? "نوبت توست: با انگشت یا موس توپ را رو به دروازه بکش"
                         : "نوبت رایانه است: با دکمه‌های چپ و راست شیرجه بزن");
    };
    show(true);
    GoalKeeperHorizontalFly::shared(scene.game()).EventChangeIsAIControl.subscribe(hint, show);
}

void buildMatchPanel(Scene& scene, int rounds) {
    Object& screen = scene.screen();
    Object& scores = art::card(screen, ui::top(0, 16, {560, 104}));
    auto& me = art::label(scores, ui::right(24, 0, {120, 80}), "0", art::style::title);
    art::label(scores, ui::right(120, 0, {100, 56}), "شما", art::style::heading);
    art::label(scores, ui::centre(0, 0, {40, 80}), "-", art::style::title);
    auto& ai = art::label(scores, ui::left(24, 0, {120, 80}), "0", art::style::title);
    art::label(scores, ui::left(120, 0, {100, 56}), "رایانه", art::style::heading);
    // The round, under the score: "round 2 of 5".
    Object& pill = art::plate(screen, ui::top(0, 124, {232, 52}), palette::lapis, 26);
    const TextStyle small = art::sized(art::style::heading, 24);
    art::label(pill, ui::right(20, 0, {72, 52}), "دور", small);
    auto& round = art::label(pill, ui::centre(0, 0, {48, 52}), "1", small);
    art::label(pill, ui::left(20, 0, {72, 52}), fmt::format("از {}", rounds), small);
    matchHint(scene);
    // The computer's strength, open from the start: it is the match's one setting. Narrow, beside the goal.
    TuningPanel strength(screen, "level", {24, 24}, 1, 424);
    const auto level = strength.slider("match.level", "سطح رایانه", 0.5F);
    strength.card().show();
    Object& result = ui::addFrame(screen, ui::fill(), "Result");
    Object& shade = art::plate(result, ui::fill(), palette::night.withAlpha(0.6F), 0);
    (void)shade;
    const auto panel = [&](const char* name, Color color) -> Object& {
        Object& body = art::card(result, ui::centre(0, 0, {520, 300}), color);
        body.setName(name);
        body.add<ui::SlidePanel>({.body = body.get<ui::Frame>()});
        return body;
    };
    Object& first = panel("ResultFrame", palette::lapis);
    Object& lost = panel("ResultLost", palette::pomegranate);
    Object& draw = panel("ResultDraw", palette::azure);
    auto& text = art::label(result, ui::centre(0, -40, {480, 80}), "", art::style::title);
    Object& logicObject = scene.add("Match");
    auto& logic = logicObject.add<SimpleMatchLogic>({.textCountGoalMe = me,
                                                     .textCountGoalAI = ai,
                                                     .textLevelShootAI = level.value,
                                                     .textCountTurn = round,
                                                     .textResult = text,
                                                     .panelResult = result,
                                                     .child1 = first,
                                                     .child2 = lost,
                                                     .child3 = draw});
    level.slider.changed.subscribe(logic, [&logic](float val) { logic.OnChange_ShootAILevel(val); });
    art::button(result, "match.restart", ui::centre(0, 80, {280, 88}), {"دوباره", "restart", art::Tone::main})
        .then([&logic] { logic.OnClick_RestartGame(); });
    result.hide();
}

struct RigCameras {
    Ref<Object> eye, backEye;
    Ref<Camera> main, back;
};

/// The cameras: behind the shooter and behind the goal.
RigCameras buildCameras(Scene& scene) {
    Object& eye = scene.add("Camera", {0, 1.7F, -27});
    auto& mainCamera = eye.add<Camera>({.lens = {.fieldOfView = 30, .farPlane = 300}, .background = palette::night});
    eye.add<SmoothLookAt>();
    Object& backEye = scene.add("BackCamera", {0, 1, 10});
    auto& backCamera =
        backEye.add<Camera>({.lens = {.fieldOfView = 30, .farPlane = 300}, .background = palette::night});
    backEye.hide();
    return {.eye = eye, .backEye = backEye, .main = mainCamera, .back = backCamera};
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

struct KeeperTwin {
    Ref<Object> clone, left, right;
};

/// The keeper's twin that shows how far he reaches, with its animator but none of its rules.
KeeperTwin buildKeeperTwin(Scene& scene) {
    Object& clone = scene.add("KeeperClone", {0, 0, -0.5F});
    Object& cloneLeft = clone.addChild("ReachLeft");
    Object& cloneRight = clone.addChild("ReachRight");
    clone.add<StateAnimator>(keeper::cloneController());
    return {.clone = clone, .left = cloneLeft, .right = cloneRight};
}

/// The rules of the ball's aim, the keeper and his twin, in the order in which they must run, else the computer
/// takes over the user's keeper.
void addKeeperRules(Scene& scene, const RigBall& shot, const Markers& markers, Keeper& keeper, const KeeperTwin& twin) {
    markers.target->add<BallTarget>({._ball = shot.ball,
                                     ._ballTarget = markers.target,
                                     ._ballTargetPrevious = markers.previous,
                                     ._endPoint = markers.endPoint});
    Object& levels = scene.add("KeeperLevels");
    const std::vector<ControllerPtr> keeperControllers(GoalKeeperLevel::levelCount, keeper::controller());
    const std::vector<ControllerPtr> cloneControllers(GoalKeeperLevel::levelCount, keeper::cloneController());
    levels.add<GoalKeeperLevel>({keeperControllers, cloneControllers, keeper.animator});
    Object& root = *keeper.root;
    root.add<GoalKeeper>({.freeHitWeight = Curve{{0, 0}, {0.25F, 1}, {0.85F, 1}, {1, 0}},
                          .distanceWeight = Curve{{0, 1}, {4, 1}, {8, 0}},
                          .armLeft = {keeper.parts.upperArmLeft, keeper.parts.foreArmLeft, keeper.parts.handLeft},
                          .armRight = {keeper.parts.upperArmRight, keeper.parts.foreArmRight, keeper.parts.handRight},
                          ._matGK = keeper.figure->cloth,
                          .wardrobe = wardrobe(true)});
    root.add<GoalKeeperHorizontalFly>({._curve = Curve({{0, 0}, {0.6F, 1}}, Curve::Blend::smooth)});
    root.add<GoalKeeperRootMotion>();
    auto& pose = root.add<KeeperPose>(keeper.parts);
    root.add<KeeperFigure>(keeperFigureSettings(pose, *keeper.figure));
    twin.clone->add<GoalKeeperClone>(twin.left, twin.right);
}

/// The judge of each shot, with the goal's points, areas, glows, posts and icon.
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
                              ._iconTint = goal.iconTint});
}

/// The cameras' switching, slow motion, the sounds and the recorders.
void addDirectors(Scene& scene, const RigCameras& rig, const Keeper& keeper, const Goal& goal) {
    Object& cameras = scene.add("Cameras");
    cameras.add<CameraManager>(
        {._cameraMain = rig.eye, ._cameraBack = rig.backEye, ._camerasMain = {rig.main, rig.back}});
    cameras.add<SwitchCamera>({._cameraFront = rig.eye,
                               ._cameraBack = rig.backEye,
                               ._matGK1 = keeper.figure->cloth,
                               ._matGK2 = keeper.figure->body,
                               ._matGK3 = keeper.figure->face,
                               ._matNetGoal = goal.net});
    scene.add("SlowMotion").add<SlowMotion>();
    Object& sound = scene.add("Sound");
    sound.add<SoundManager>();
    sound.add<SimpleSoundLogic>();
    Object& recorders = scene.add("Recorders");
    recorders.add<ShootRecord>();
    recorders.add<GoalKeeperRecord>();
}

/// The buttons that move the keeper sideways, hidden until a practice shows them.
void buildKeeperButtons(Scene& scene) {
    Object& screen = scene.screen();
    Object& keeperPanelObject = scene.add("KeeperPanel");
    Object& leftButton =
        art::button(screen, "keeper.left", ui::bottomRight(32, 32, {120, 96}), {"", "arrow_right", art::Tone::normal})
            .actOnPressDown()
            .then([&game = scene.game()] {
                if (auto* fly = GoalKeeperHorizontalFly::shared(game).share.get()) {
                    fly->MoveGKToLeft();
                }
            })
            .object();
    Object& rightButton =
        art::button(screen, "keeper.right", ui::bottomLeft(32, 32, {120, 96}), {"", "arrow_left", art::Tone::normal})
            .actOnPressDown()
            .then([&game = scene.game()] {
                if (auto* fly = GoalKeeperHorizontalFly::shared(game).share.get()) {
                    fly->MoveGKToRight();
                }
            })
            .object();
    keeperPanelObject.add<GKHorizontalFlyDebug>({._buttonGKLeft = leftButton, ._buttonGKRight = rightButton});
    leftButton.hide();
    rightButton.hide();
}

/// The exit button, which shows a break's advert on the way out.
void buildExit(Scene& scene) {
    Object& screen = scene.screen();
    Object& exitObject = scene.add("Exit");
    auto& exit = exitObject.add<TamarkozInGame>();
    BannerAni1& breakAdvert = addBreakAdvert(exitObject);
    art::button(screen, "exit", ui::topRight(24, 24, {96, 72}), {"", "exit", art::Tone::giveUp})
        .then(breakAdvert, &BannerAni1::Show)
        .then([&exit] { exit.FinishGame(); });
}

/// What each practice adds last: the match's panel, or the demo shots and the practice's own buttons and heading.
void buildModeEnd(Scene& scene, PenaltyMode mode) {
    Object& screen = scene.screen();
    if (mode == PenaltyMode::match) {
        buildMatchPanel(scene, SimpleMatchLogic::Settings{}.maxTurn);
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
        scene.add("DemoGoalKeeper").add<DemoGoalKeeper>();
        heading(screen, "دروازه را ببند: با دکمه‌ها جابه‌جا شو");
    } else {
        heading(screen,
                "تماشا کن: رایانه هم شوت می‌زند و هم دروازه را می‌گیرد");
        dressWatching(scene);
    }
}

} // namespace

void buildPenaltyRig(Scene& scene, PenaltyMode mode) {
    const RigCameras cameras = buildCameras(scene);
    const RigDressing dressing = dressingFor(mode);
    buildGround(scene);
    const Goal goal = buildGoal(scene);
    const RigBall shot = buildBall(scene);
    const Markers markers = buildMarkers(scene);

    // The keeper, his twin and the wall, before any of their components but the animators.
    Keeper keeper = buildKeeper(scene, dressing.keeper);
    const KeeperTwin twin = buildKeeperTwin(scene);
    const WallLook wall = buildWallMen(scene, dressing.wall);

    addKeeperRules(scene, shot, markers, keeper, twin);
    addGoalJudge(scene, goal);
    addFireworks(scene);
    addDirectors(scene, cameras, keeper, goal);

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
    }
    Object& wallObject = scene.add("Wall");
    wallObject.add<Wall>({wall.men, goal.poleLeft, goal.poleRight, wall.looks, wardrobe(false)});
    buildKeeperButtons(scene);
    shot.ball->add<ShootAI>(
        Shoot::Settings{._ballControlLimit = 5,
                        ._ballTarget = markers.target,
                        ._ball = shot.body,
                        ._ballShadow = shot.shadow,
                        ._effect = shot.trail,
                        ._enableTouch = mode == PenaltyMode::shooting || mode == PenaltyMode::match},
        ShootAI::AISettings{});
    buildExit(scene);
    buildModeEnd(scene, mode);
}

} // namespace chaman
