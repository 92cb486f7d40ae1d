#include "art/card_hop.h"
#include "art/crowd.h"
#include "art/goal_frame.h"
#include "art/palette.h"
#include "art/stadium.h"
#include "match/ball_controller.h"
#include "match/goal_triggers.h"
#include "match/move_girl_script.h"
#include "match/wall_player.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"

#include <array>
#include <cmath>
#include <numbers>

namespace chaman::match_parts {

namespace {

using namespace match_layout;

constexpr float smallFigure = 0.5F;
constexpr float figureHalfHeight = 1.2F;
constexpr float mascotZ = 6.2F;
/// A fan's cards stand 1.5 tall; a ball boy stands as tall as a figure.
constexpr float ballBoyCard = 2 * figureHalfHeight / 1.5F;
constexpr float mascotRange = 7.5F;
/// Behind each goal, half in the picture.
constexpr float ballBoyX = 11.5F;
/// In front of each goal's mouth: the boy leaps when the ball comes this near.
constexpr float ballBoyWatches = 6.2F;
/// Where the ball drops for the player's kick-off and for the computer's (match_layout::Feel).
std::array<Vec3, 2> restartSpots() {
    return {restartSpot(feel(), -1), restartSpot(feel(), 1)};
}

Object& trigger(Scene& scene, std::string name, Vec3 centre, Vec3 size, Layers meets) {
    Object& object = scene.add(std::move(name), centre);
    object.add<Collider>(
        {.shape = BoxShape{size}, .trigger = true, .layer = layer::trigger, .meets = meets, .catchesRays = false});
    return object;
}

Object* findGoalPart(Scene& scene, float side, std::string_view part) {
    Object* goal = scene.root().findDescendant(side < 0 ? "GoalLeft" : "GoalRight");
    return goal != nullptr ? goal->findDescendant(part) : nullptr;
}

/// A boy behind each goal who leaps whenever the ball comes to the mouth. Half hidden at the picture's edge, he is a
/// flat figure like the fans, and both boys are drawn together.
void ballBoy(Scene& scene, float side) {
    Object& boy = scene.add(side < 0 ? "BallBoyLeft" : "BallBoyRight",
                            {side * ballBoyX, art::pitchTop + figureHalfHeight * smallFigure, 2.6F});
    boy.setLocalScale(Vec3{smallFigure});
    static const MeshPtr card = art::fanCards(true, false).mesh();
    Material shirt = *art::fanMaterial();
    shirt.color = art::palette::saffron;
    Object& figure = boy.addChild("figure", {0, -figureHalfHeight, 0});
    figure.setLocalScale(Vec3{ballBoyCard});
    figure.add<Renderer>(card, std::move(shirt));
    figure.add<art::CardHop>();
    Object& spot = scene.add("BallBoySpot", {side * ballBoyWatches, 1, 0});
    auto& watcher = boy.add<WallPlayer>();
    watcher.target = spot;
    watcher.child = figure;
}

/// The mascot on the far touchline runs along with the arrows, as if urging the player on.
void mascot(Scene& scene, const Sides& sides) {
    Object& girl = scene.add("Mascot", {0, art::pitchTop + figureHalfHeight * smallFigure, mascotZ});
    girl.setLocalScale(Vec3{smallFigure});
    const Ref<Body> body =
        girl.add<Body>({.mass = 1, .gravity = false, .freeMovement = {1, 0, 0}, .freeRotation = Vec3{0}});
    girl.add<Collider>({.shape = CapsuleShape{.radius = 0.5F, .height = 2.4F},
                        .friction = 0,
                        .layer = layer::mascot,
                        .meets = layer::mascot,
                        .catchesRays = false});
    art::FigureLook look = sides.player;
    look.face = art::avatarFaces()[1];
    look.turnToCamera = 60;
    art::buildFigure(girl, look, body);
    girl.add<MoveGirlScript>();
    for (float side : {-1.0F, 1.0F}) {
        scene.add("MascotFence", {side * mascotRange, girl.position().y, mascotZ})
            .add<Collider>({.shape = BoxShape{{0.5F, 4, 2}},
                            .layer = layer::mascot,
                            .meets = layer::mascot,
                            .catchesRays = false});
    }
}

constexpr float markerY = art::pitchTop + 0.06F;

/// Keeps the ring on the turf under the ball that waits to drop, beating gently so that the eye goes to it. Once the
/// ball has fallen and been played away from it, the ring has said what it had to, until the ball waits again.
class UnderTheBall : public Component {
public:
    UnderTheBall(Ref<Object> ball, Ref<Object> ring) : ball_(std::move(ball)), ring_(std::move(ring)) {}

    void onLateUpdate() override {
        const Object* ball = ball_.get();
        Object* ring = ring_.get();
        if (ball == nullptr || ring == nullptr) {
            return;
        }
        const float ballX = ball->position().x;
        const bool waiting = ball->get<Body>().kinematic();
        if (waiting) {
            ring->show();
            ring->setPosition({ballX, markerY, 0});
        } else if (!ring->active() || std::abs(ballX - ring->position().x) > playedAway) {
            ring->hide();
            return;
        }
        beat_ += Clock::frameLength;
        ring->setLocalScale(Vec3{1 + beatSize * std::sin(beat_ * beatsPerSecond * 2 * std::numbers::pi_v<float>)});
    }

private:
    static constexpr float beatSize = 0.12F;
    static constexpr float playedAway = 1;
    static constexpr float beatsPerSecond = 1.5F;
    Ref<Object> ball_;
    Ref<Object> ring_;
    float beat_ = 0;
};

/// One ring on the turf where the ball will land: under the spot where it waits at the kick-off, after a goal and
/// when the referee drops it again, until it lands or is played away.
Object& dropMarker(Scene& scene, Object& ball) {
    Object& marker = scene.add("DropMarkers", {ball.position().x, markerY, 0});
    marker.add<Renderer>(MeshBuilder().color(art::palette::saffron.withAlpha(0.85F)).torus(0.45F, 0.06F).mesh(),
                         Material{.lit = false, .blend = Blend::transparent});
    // Its keeper stays awake while the ring is hidden, to bring it back.
    scene.add("DropMarkerKeeper").add<UnderTheBall>(Ref<Object>(ball), Ref<Object>(marker));
    return marker;
}

/// The rival fans' great flag, which comes down when the player scores.
Object& rivalFlag(Scene& scene, const Sides& sides) {
    Object& flag = scene.add("RivalFlag", {19, 6.5F, 17.5F});
    const Color colour = sides.stadium.awayFans.empty() ? art::palette::lapis : sides.stadium.awayFans.front();
    const Color band = sides.stadium.awayFans.size() > 1 ? sides.stadium.awayFans[1] : white;
    art::buildFansFlag(flag, colour, band, sides.stadium.awayFlag, sides.stadium.awayCrest);
    return flag;
}

} // namespace

void buildExtras(Scene& scene, Object& ball, const Sides& sides) {
    ball.get<BallController>().ballStartingPosition = restartSpots();
    for (float side : {-1.0F, 1.0F}) {
        ballBoy(scene, side);
        // The net bulges when the ball goes in, and settles when the ball is put back for the restart.
        auto& net = trigger(scene, "GoalMouth", {side * (goalMouth + fieldFace) / 2, 1, 0},
                            {fieldFace - goalMouth - 0.3F, 3.8F, 2}, layer::ball)
                        .add<Goal2>();
        net.tr1 = findGoalPart(scene, side, "netCalm");
        net.tr2 = findGoalPart(scene, side, "netBulged");
    }
    mascot(scene, sides);
    const std::array<Vec3, 2> spots = restartSpots();
    for (const Vec3& spot : spots) {
        // Where the ball waits for both sides at one spot, over the centre stud, one trigger settles the nets.
        if (&spot != spots.data() && spot == spots.front()) {
            continue;
        }
        Object& restart = trigger(scene, "RestartSpot", spot, Vec3{1.4F}, layer::ball);
        for (float side : {-1.0F, 1.0F}) {
            auto& settle = restart.add<Obj>();
            settle.tr1 = findGoalPart(scene, side, "netCalm");
            settle.fa1 = findGoalPart(scene, side, "netBulged");
        }
    }
    Object& markers = dropMarker(scene, ball);
    trigger(scene, "Turf", {0, art::pitchTop + 0.3F, 0}, {2 * goalMouth, 0.6F, 2}, layer::ball).add<Goal>().tr1 =
        markers;

    auto& controller = ball.get<BallController>();
    controller.tr1 = markers;
    controller.tr2 = rivalFlag(scene, sides);
}

} // namespace chaman::match_parts
