#include "eleven/camera_script.h"
#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/joystick.h"
#include "platform/ui/screen_overlay.h"
#include "platform/ui/screen_picture.h"
#include "scenes/eleven/eleven_scenes.h"
#include "scenes/eleven/eleven_teams.h"
#include "scenes/eleven/match_look.h"
#include "scenes/eleven/match_parts.h"

#include <fmt/format.h>

namespace chaman {
namespace {

using namespace eleven_match;

constexpr float clockSpeed = 50; // about six minutes a match
constexpr Vec3 cameraOffset{24, 15, 0};
constexpr float underRoof = 1; // how far under the stands' roofs the view keeps, out over them
constexpr float playerRadius = 0.5F;
constexpr float playerHeight = 1.8F;
// The night sky as the floodlights light it. It is the camera's background: a sky of geometry round the stadium,
// though hidden by the turf in the match's view, cost as much again to draw as the turf.
constexpr Color nightSky = Color::hex(0x17396A);
constexpr Vec3 headAt{0, 1.62F, 0};
constexpr Vec3 headRest{0, 0, -90};          // as the head turn expects to find it
constexpr Vec3 throwHandAt{0, 1.95F, 0.78F}; // over his head and ahead, clear of his capsule
constexpr Vec3 keeperHandAt{0, 1.0F, 0.78F};
constexpr float keeperAhead = 50.5F;
constexpr float keeperAside = 0.1F;  // with his spot exactly behind him he would never turn to it
constexpr Vec3 ballMass{6, 0.3F, 0}; // mass, drag
// Faster than the hardest goal kick or pass (about 41), so that no kick is cut short; but a ball shoved by a man
// set down across the pitch in one step never flies off at hundreds a second.
constexpr float ballTopSpeed = 45;

// The forwards wait outside the centre circle, so that the side not kicking off stands clear of it.
struct Slot {
    Vec2 place; ///< x, z for the home side; the away side is mirrored.
    TypePlayer type;
};

constexpr std::array formation{
    Slot{{-20, -40}, TypePlayer::DEFENDER}, Slot{{-7, -40}, TypePlayer::DEFENDER},
    Slot{{7, -40}, TypePlayer::DEFENDER},   Slot{{20, -40}, TypePlayer::DEFENDER},
    Slot{{-20, -22}, TypePlayer::MIDDLER},  Slot{{-7, -22}, TypePlayer::MIDDLER},
    Slot{{7, -22}, TypePlayer::MIDDLER},    Slot{{20, -22}, TypePlayer::MIDDLER},
    Slot{{-8, -10}, TypePlayer::ATTACKER},  Slot{{8, -10}, TypePlayer::ATTACKER},
};

struct Dive {
    std::string_view tag;
    float side;
    bool low;
};
constexpr std::array dives{Dive{eleven_tag::diveLeft, -1, true}, Dive{eleven_tag::diveRight, 1, true},
                           Dive{eleven_tag::diveLeft, -1, false}, Dive{eleven_tag::diveRight, 1, false}};

Collider& addCapsule(Object& figure, bool keeper) {
    figure.add<Body>(Body::Settings{.gravity = false, .kinematic = true});
    Collider& capsule =
        figure.add<Collider>(Collider::Settings{.shape = CapsuleShape{.radius = playerRadius, .height = playerHeight},
                                                .centre = {0, playerHeight / 2, 0},
                                                .layer = keeper ? layer::keeper : layer::player,
                                                .meets = keeper ? layer::ball : layer::ball | layer::lines});
    if (!keeper) {
        return capsule;
    }
    // The penalty area feels a block of his width at his feet: a box in a box is a cheap test, a capsule deep in a
    // box a costly one, and he is in his box all match. It leaves the box about when his capsule standing would.
    figure.add<Collider>(Collider::Settings{.shape = BoxShape{Vec3{2 * playerRadius}},
                                            .centre = {0, playerRadius, 0},
                                            .layer = layer::keeperFeet,
                                            .meets = layer::area,
                                            .catchesRays = false});
    return capsule;
}

/// A keeper's dive zones test the ball in every physics step, so they are woken only while the ball is near enough
/// to reach one soon. They sleep and wake with the ball far outside all of them, so no entry is lost or made up.
class DiveZonesNearBall : public Component {
public:
    // The farthest corner of a zone lies about 7.4 from his feet, and the fastest ball covers under 1 in a frame.
    static constexpr float wakeReach = 12;

    std::vector<Ref<Collider>> zones;
    Ref<Object> ball;

    void onLateUpdate() override {
        if (!ball) {
            return;
        }
        const bool near = glm::length(ball->position() - object().position()) < wakeReach;
        for (const Ref<Collider>& zone : zones) {
            if (zone && zone->enabled() != near) {
                zone->setEnabled(near);
            }
        }
    }
};

/// What the match camera follows and looks at: a point on the turf beyond the ball, on the far side of it from the
/// camera, so that the view takes in the far stands over the play. It stays on the pitch, so that the view from
/// behind a corner taker on the far side still looks at the goalmouth and not into the crowd.
class CameraFocus : public Component {
public:
    static constexpr float lead = 7;
    static constexpr float farthest = 30;

    Ref<Object> ball;

    void onLateUpdate() override {
        if (ball) {
            const Vec3 at = ball->position();
            object().setPosition({std::max(at.x - lead, -farthest), 0, at.z});
        }
    }
};

/// While the home side's corner waits, a ring on the turf shows where the ball will come down.
class LandingMark : public Component {
public:
    Ref<InGameState_Script> referee;
    Ref<Object> ring;

    void onLateUpdate() override {
        const std::optional<Vec3> landing = referee ? referee->restartLanding() : std::nullopt;
        ring->setShown(landing.has_value());
        if (landing) {
            ring->setPosition(*landing);
        }
    }
};

struct Match {
    Scene& scene;
    Pitch pitch;
    Ref<Object> ball;
    Ref<Sphere> sphere;
    Ref<InGameState_Script> referee;
    std::array<std::vector<Ref<Player_Script>>, 2> sides;
    std::array<Ref<GoalKeeper_Script>, 2> keepers;
    std::array<MaterialPtr, 2> kits{makeMaterial(), makeMaterial()};
};

Player_Script& addPlayer(Match& match, int side, const Slot& slot, int number) {
    const float s = side == 0 ? 1.0F : -1.0F;
    Object& figure = match.scene.add(fmt::format("{} {}", side == 0 ? "home" : "away", number),
                                     {s * slot.place.x, 0, s * slot.place.y});
    figure.setTag(side == 0 ? eleven_tag::homePlayer : eleven_tag::awayPlayer);
    figure.setRotation(lookRotation({0, 0, s}));
    addCapsule(figure, false);
    figure.add<ClipPlayer>(outfieldClips());
    auto& player = figure.add<Player_Script>();
    player.Name = figure.name();
    player.type = slot.type;
    Object& head = figure.addChild("head", headAt);
    head.setLocalEuler(headRest);
    player.headTransform = head;
    player.hand_bone = figure.addChild("hand", throwHandAt);
    player.goalPosition = match.pitch.ends[side == 0 ? 1 : 0].goal;
    player.barTexture = powerBar();
    player.barStaminaTexture = staminaBar();
    return player;
}

GoalKeeper_Script& addKeeper(Match& match, int side) {
    const float s = side == 0 ? -1.0F : 1.0F;
    Object& figure = match.scene.add(side == 0 ? "home keeper" : "away keeper", {keeperAside, 0, s * keeperAhead});
    figure.setTag(side == 0 ? eleven_tag::homeKeeper : eleven_tag::awayKeeper);
    figure.setRotation(lookRotation({0, 0, -s}));
    Collider& capsule = addCapsule(figure, true);
    figure.add<ClipPlayer>(keeperClips());
    auto& keeper = figure.add<GoalKeeper_Script>();
    keeper.centro_campo = match.pitch.centre;
    keeper.hand_bone = figure.addChild("hand", keeperHandAt);
    keeper.capsuleCollider = capsule;
    auto& wake = figure.add<DiveZonesNearBall>();
    wake.ball = match.ball;
    for (const Dive& dive : dives) {
        const float height = dive.low ? 0.9F : 1.7F;
        const float y = dive.low ? 0.45F : 1.75F;
        Object& zone = figure.addChild("dive", {dive.side * 2.05F, y, 4.5F});
        zone.setTag(dive.tag);
        wake.zones.emplace_back(zone.add<Collider>(Collider::Settings{
            .shape = BoxShape{{2.9F, height, 3}}, .trigger = true, .layer = layer::ballOnly, .meets = layer::ball}));
        auto& jump = dive.low ? zone.add<GoalKeeperJump_Down>() : zone.add<GoalKeeperJump>();
        jump.goalKeeper = keeper;
    }
    return keeper;
}

void addBall(Match& match) {
    Object& ball = *match.ball;
    ball.add<Body>(Body::Settings{
        .mass = ballMass.x, .drag = ballMass.y, .angularDrag = 0.5F, .continuous = true, .maxSpeed = ballTopSpeed});
    ball.add<Collider>(Collider::Settings{
        .shape = SphereShape{Sphere::radius}, .restitution = 0.5F, .friction = 0.5F, .layer = layer::ball});
    auto& sphere = ball.add<Sphere>();
    match.sphere = sphere;
    Object& shadow = match.scene.add("ball shadow");
    sphere.shadowBall = shadow;
    match.scene.add("marker").setTag(eleven_tag::marker);
}

void addLandingMark(Match& match) {
    Object& mark = match.scene.add("landing");
    Object& ring = match.scene.add("landing ring");
    ring.setTag(eleven_tag::landing); // shown only while a corner waits, from the first frame on
    auto& shown = mark.add<LandingMark>();
    shown.referee = match.referee;
    shown.ring = ring;
}

void addShotAim(Match& match) {
    Object& ring = match.scene.add("shot aim");
    ring.setTag(eleven_tag::shotAim); // shown only while the player winds up a shot, from the first frame on
    auto& aim = match.scene.add("shot aim mark").add<ShotAimMark>();
    aim.sphere = match.sphere;
    aim.ring = ring;
}

void wireTriggers(Match& match) {
    for (int i = 0; i < 2; ++i) {
        End& end = match.pitch.ends[static_cast<std::size_t>(i)];
        Object& keeper = match.keepers[static_cast<std::size_t>(i)]->object();
        auto& goal = end.goalTrigger->add<Goal_Script>();
        goal.goalKeeper = keeper;
        goal.ingame = match.referee;
        goal.red = end.net;
        goal.net = end.netObject;
        goal.goalLine = end.goal;
        goal.mouth = {goalHalfWidth, goalHeight};
        for (const Ref<Object>& line : end.endLines) {
            if (i == 1) {
                line->setTag(eleven_tag::awayEndLine);
            }
            auto& corner = line->add<Corner_Script>();
            corner.downPosition = end.cornerDown;
            corner.upPosition = end.cornerUp;
            corner.area = end.area;
            corner.point_goalkick = end.goalKickSpot;
            corner.goalKeeper = keeper;
        }
        end.area->add<Area_Script>();
        match.keepers[static_cast<std::size_t>(i)]->area = end.area;
    }
    for (const auto& sideline : match.scene.root().children()) {
        if (sideline->name() == "sideline") {
            sideline->add<Banda_Script>();
        }
    }
}

void wire(Match& match, const Hud& hud) {
    InGameState_Script& referee = *match.referee;
    referee.sphere = match.sphere;
    referee.center = match.pitch.centre;
    referee.localMaterial = match.kits[0];
    referee.visitMaterial = match.kits[1];
    referee.kitTextures = kitPicture;
    referee.pitchHalf = {halfWidth, halfLength};
    referee.passer = match.sides[0][8];
    referee.passed = match.sides[0][9];
    referee.passer_oponent = match.sides[1][8];
    referee.passed_oponent = match.sides[1][9];
    for (const auto& side : match.sides) {
        for (const Ref<Player_Script>& player : side) {
            player->sphere = match.sphere;
            player->inGame = match.referee;
        }
    }
    for (const Ref<GoalKeeper_Script>& keeper : match.keepers) {
        keeper->sphere = match.sphere;
    }
    auto& clock = hud.clock->add<ScorerTimeHUD>();
    clock.TRANSFORM_TIME = clockSpeed;
    referee.scorerTime = clock;
    hud.score->add<ScoreHUD>();
    hud.pass->add<Pass_Script>().sphere = match.sphere;
    hud.shoot->add<Shoot_Script>().sphere = match.sphere;
}

} // namespace

void buildFootballMatch(Scene& scene) {
    Match match{scene, buildPitch(scene.root())};
    // The components run in the order they are added: input, referee, players, keepers, ball, clock.
    const Hud hud = buildHud(scene);
    Object& ball = scene.add("ball", {0, Sphere::radius, 0});
    ball.setTag(eleven_tag::ball);
    match.ball = ball;
    auto& input = ball.add<BallInput>();
    Object& camera = scene.add("camera", cameraOffset);
    camera.setTag(eleven_tag::referee);
    camera.add<Camera>(Camera::Settings{.lens = {.fieldOfView = 42, .farPlane = 600}, .background = nightSky});
    match.referee = camera.add<InGameState_Script>();
    for (int side = 0; side < 2; ++side) {
        int number = 2;
        for (const Slot& slot : formation) {
            match.sides[static_cast<std::size_t>(side)].emplace_back(addPlayer(match, side, slot, number++));
        }
    }
    for (int side = 0; side < 2; ++side) {
        match.keepers[static_cast<std::size_t>(side)] = addKeeper(match, side);
    }
    addBall(match);
    input.sphere = match.sphere;
    wireTriggers(match);
    wire(match, hud);
    addLandingMark(match);
    addShotAim(match);
    addSounds(scene, ball);
    Object& focus = scene.add("camera focus", {-CameraFocus::lead, 0, 0});
    focus.add<CameraFocus>().ball = ball;
    auto& follow = camera.add<Camera_Script>();
    follow.target = focus;
    // The camera stands where the offset puts it from the ball, the focus being as far beyond it.
    follow.targetOffsetPos = cameraOffset + Vec3{CameraFocus::lead, 0, 0};
    for (const Ref<Object>& control : {hud.joystickBase, hud.pass, hud.shoot}) {
        follow.controls.emplace_back(control->get<ui::ScreenPicture>());
    }
    follow.notes.push_back({.shown = hud.keysNote, .rect = hud.keysNoteRect});
    follow.notes.push_back({.shown = hud.prompt, .rect = hud.promptRect});
    follow.ball = ball;
    follow.openSky = {standX, standZ};
    follow.ceiling = standRoof - underRoof;
    follow.shotAim = scene.findByTag(eleven_tag::shotAim);
    for (const auto& side : match.sides) {
        for (const Ref<Player_Script>& player : side) {
            follow.figures.emplace_back(player->object());
        }
    }
    for (const Ref<GoalKeeper_Script>& keeper : match.keepers) {
        follow.figures.emplace_back(keeper->object());
        follow.keepers.emplace_back(keeper->object());
    }
    for (const End& end : match.pitch.ends) {
        const Vec3 mouth = end.goal->position();
        for (const float side : {-1.0F, 0.0F, 1.0F}) {
            for (const float up : {0.0F, goalHeight}) {
                follow.goalPoints.push_back(mouth + Vec3{side * goalHalfWidth, up, 0});
            }
        }
        // The net's back corners too: from near its own goal line the goal's frame reaches down behind the mouth,
        // and all of it is the goal that the player watches.
        const float behind = std::copysign(goalDepth, mouth.z);
        for (const float side : {-1.0F, 1.0F}) {
            for (const float up : {0.0F, goalHeight * roofFall}) {
                follow.goalPoints.push_back(mouth + Vec3{side * goalHalfWidth, up, behind});
            }
        }
    }
    camera.lookAt(focus.position());
    // After the camera's move in each frame, so that a bar over a man stays over him while the view moves.
    hud.overlay->add<ui::ScreenOverlay>();
    const auto sideLook = [&scene, &match](int side) {
        const ElevenTeam* team = elevenTeam(scene.game().store().getString(side == 0 ? "Local" : "Visit"));
        return SideLook{.cloth = match.kits[static_cast<std::size_t>(side)],
                        .kit = team ? elevenKit(*team) : art::Kit{}};
    };
    const std::array<SideLook, 2> looks{sideLook(0), sideLook(1)};
    dressMatch(scene, looks, {match.pitch.ends[0].net, match.pitch.ends[1].net});
}

} // namespace chaman
