#include "art/ball_look.h"
#include "art/contact_sounds.h"
#include "art/figure_animator.h"
#include "art/goal_frame.h"
#include "art/hit_effect.h"
#include "art/palette.h"
#include "art/shadow.h"
#include "art/stadium.h"
#include "match/ball_controller.h"
#include "match/cpu_controller.h"
#include "match/game_controller_state.h"
#include "match/player_controller.h"
#include "match/sfx.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"

#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"
#include <algorithm>
#include <cmath>

namespace chaman::match_parts {

namespace {

using namespace match_layout;

constexpr float worldDepth = 10; ///< Along z, so that nothing slips past a wall in the locked plane.
constexpr float groundThickness = 4;
constexpr float fieldThickness = 4;
constexpr float lineThickness = 0.2F;

/// A jump of 300 lifts him 7.5 a second: up about his own height and down again in under a second.
constexpr float playerMass = 40;
/// The turf's grip, below, slows his run; the air leaves a jump alone.
constexpr float playerDrag = 0;
/// The computer is set to its place along the pitch each step: what a bump leaves of its speed must die away, or it
/// drifts against its own steps.
constexpr float cpuDrag = 4;
/// The grip: once he lets go, or pushes the other way, his run dies away within a third of a second; and he runs no
/// faster than this.
constexpr float brake = 12;
constexpr float topRunSpeed = 6;
constexpr float quickStart = topRunSpeed / 0.15F;
/// The big head is a ball of its own, over a slim body: a ball on the turf rolls to his boots, not to his cheek. It
/// meets what it is drawn to meet, so two faces never sink into one another.
constexpr float headRadius = 0.8F; ///< The big-headed figure's, as drawn.
constexpr float headY = 0.38F;
constexpr float bodyRadius = 0.22F;
constexpr float bodyHeight = 1.0F;
constexpr float bodyY = -0.7F;
/// The kicking boot's striking part, larger than it looks: a kick reaches a ball a short step in front of him.
constexpr float bootRadius = 0.4F;
/// It strikes from a little ahead of the drawn shoe, where the swing carries the boot through the ball, and from a
/// little below it, under the ball's middle, so that a kick lifts the ball.
constexpr float strikeAhead = 0.4F;
constexpr float strikeBelow = -0.08F;

constexpr float ballRadius = 0.5F;
/// How far a player's head stands over his goal line into the mouth when he is back on it: a keeper on his line
/// covers the ball that drops just inside it, which used to graze the back of his head on its way in.
constexpr float overTheLine = 0.4F;
/// How far past the goal line the ball's middle lies when the whole ball is over it.
constexpr float whollyOver = ballRadius + 0.05F;
constexpr float ballFriction = 0.4F;
/// Softer touches of a body, such as a dribble's, are heard only as the ball's own bounces.
constexpr float firmTouch = 6;

constexpr float poleRadius = 0.3F;
/// The stud stands a finger above the turf: a ball hops over it, and a low shot is not sent back.
constexpr float poleSunk = 0.18F;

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

/// A part of a player's body: it meets the pitch, the ball and the goals, and the ball bounces off it. The other
/// player it meets only through the bumpers.
Collider::Settings playerPart(const Shape& shape, Vec3 centre) {
    return {.shape = shape,
            .centre = centre,
            .restitution = feel().headBounce,
            .friction = 0,
            .layer = layer::player,
            .meets = layer::world | layer::ball | layer::goal | layer::goalLine,
            .catchesRays = false,
            .bouncesOff = layer::ball};
}

Ref<Body> playerBody(Object& object, float drag) {
    auto& body = object.add<Body>({.mass = playerMass, .drag = drag, .freeMovement = inPlane, .freeRotation = Vec3{0}});
    object.add<Collider>(playerPart(SphereShape{headRadius}, {0, headY, 0}));
    return body;
}

/// Under the head, after the figure, which stays its first child.
void addLegs(Object& object) {
    object.addChild("legs").add<Collider>(
        playerPart(CapsuleShape{.radius = bodyRadius, .height = bodyHeight}, {0, bodyY, 0}));
}

/// Where the feet are, below the middle, and the top of the head, above it.
constexpr float feetY = bodyY - bodyHeight / 2;
constexpr float headTop = headY + headRadius;
/// The standing height, from the soles to the top of the head.
constexpr float standingHeight = headTop - feetY;

/// The two players meet each other only through these: a box as wide as the head about it, and one as wide as the
/// legs below it. Two round heads pressed together push each other up and over, so that a player who walks into the
/// other at his goal line lifts him onto his shoulder, where he hangs while the ball goes in under him; square sides
/// push only along the turf, and a flat top holds a player who lands on it until he slides off.
void addBumpers(Object& object) {
    const auto bumper = [&object](std::string name, Vec3 size, float y) {
        object.addChild(std::move(name), {0, y, 0})
            .add<Collider>({.shape = BoxShape{size},
                            .friction = 0,
                            .layer = layer::bumper,
                            .meets = layer::bumper,
                            .catchesRays = false});
    };
    const float headBottom = headY - headRadius;
    bumper("headBumper", {2 * headRadius, 2 * headRadius, 2 * headRadius}, headY);
    bumper("legsBumper", {2 * bodyRadius, headBottom - feetY, 2 * bodyRadius}, (feetY + headBottom) / 2);
}

/// Keeps a kinematic body on the play plane where the shoe is drawn, once the figure has been posed, and lets it
/// meet the ball only while the figure kicks. A kick strikes only forwards: while the ball lies behind its player's
/// middle the boot lets it be, so that a backswing never fires the ball at his own net. A ball that the swinging boot
/// meets leaves once, towards the other goal and rising, over a standing player and under the bar.
class FollowShoe : public Component {
public:
    FollowShoe(Ref<Object> shoe, Ref<Object> owner, Ref<art::FigureAnimator> figure, float forward)
        : shoe_(std::move(shoe)), owner_(std::move(owner)), figure_(std::move(figure)), forward_(forward),
          shot_(feel().shotForward, feel().shotRise) {}

    void onStart() override {
        if (Object* ball = scene().findByTag("Ball")) {
            ball_ = *ball;
        }
        follow();
    }
    void onLateUpdate() override { follow(); }

    void onContact(const Contact& contact) override { strike(contact); }
    void onContactStay(const Contact& contact) override { strike(contact); }

private:
    void follow() {
        const art::FigureAnimator* figure = figure_.get();
        const bool kicking = figure != nullptr && figure->current() == art::PoseKind::kick;
        struck_ = struck_ && kicking;
        if (Object* shoe = shoe_.get()) {
            const Vec3 at = shoe->position();
            swinging_ = (at.x - lastX_) * forward_ > 0;
            lastX_ = at.x;
            object().setPosition({at.x + forward_ * strikeAhead, at.y + strikeBelow, 0});
        }
        object().get<Collider>().setEnabled(kicking && !struck_ && ballAhead());
    }

    bool ballAhead() const {
        const Object* ball = ball_.get();
        const Object* owner = owner_.get();
        return ball == nullptr || owner == nullptr || (ball->position().x - owner->position().x) * forward_ > 0;
    }

    void strike(const Contact& contact) {
        Body* body = contact.other.body();
        if (!swinging_ || struck_ || body == nullptr || body->kinematic()) {
            return;
        }
        struck_ = true;
        body->setVelocity({forward_ * shot_.x, shot_.y, 0});
    }

    Ref<Object> shoe_;
    Ref<Object> owner_;
    Ref<art::FigureAnimator> figure_;
    Ref<Object> ball_;
    float forward_;
    Vec2 shot_;
    float lastX_ = 0;
    bool swinging_ = false; ///< The shoe moved forwards in the last frame.
    bool struck_ = false;   ///< This kick has struck the ball already.
};

/// The turf holds the player's feet: his run stops as soon as he stops pushing, or turns, and has a top speed.
class Grip : public Component {
public:
    void onStep() override {
        Body& body = object().get<Body>();
        if (body.kinematic()) {
            return;
        }
        Vec3 velocity = body.velocity();
        const float push = object().get<PlayerController>().moving();
        if (push == 0 || push * velocity.x < 0) {
            velocity.x *= std::exp(-brake * clock().step());
        }
        if (push != 0) {
            // The first strides: at full speed within a sixth of a second, whichever way he faced.
            const float wanted = push > 0 ? topRunSpeed : -topRunSpeed;
            const float most = quickStart * clock().step();
            velocity.x += glm::clamp(wanted - velocity.x, -most, most);
        }
        velocity.x = glm::clamp(velocity.x, -topRunSpeed, topRunSpeed);
        body.setVelocity(velocity);
    }
};

/// Nobody stands on the other's head: a player who comes to rest on top of the other slides off, the way he leans, or
/// towards the middle of the pitch if he stands square on it. Against a goal line, where he cannot slide that way, he
/// slides down between the other and the line and pushes the other back. No grip holds a boot on a head.
class OffTheHead : public Component {
public:
    explicit OffTheHead(std::string other) : other_(std::move(other)) {}

    void onStep() override {
        Object* other = scene().findByTag(other_);
        if (other == nullptr || object().get<Body>().kinematic()) {
            return;
        }
        const Vec3 at = object().position();
        const Vec3 under = other->position();
        const float across = at.x - under.x;
        const bool onTop = at.y - under.y > onTopOf && std::abs(across) < 2 * headRadius &&
                           std::abs(object().get<Body>().velocity().y) < resting;
        standing_ = onTop ? standing_ + clock().step() : 0;
        if (standing_ < patience) {
            return;
        }
        const float way = std::abs(across) > square ? glm::sign(across) : (at.x > 0 ? -1.0F : 1.0F);
        const float step = way * slide * clock().step();
        if (way * at.x > 0 && std::abs(at.x) + std::abs(step) > feel().goalMouth + overTheLine - headRadius) {
            other->setPosition({under.x - step, under.y, under.z});
        } else {
            object().setPosition({at.x + step, at.y, at.z});
        }
    }

private:
    /// Higher than this over the other's middle, he rests on the other's head.
    static constexpr float onTopOf = 1.2F;
    static constexpr float resting = 1;
    static constexpr float patience = 0.2F;
    static constexpr float square = 0.05F;
    /// Faster than the computer closes in on the ball, so that it cannot stay up there by chasing a ball at his feet.
    static constexpr float slide = 12;

    std::string other_;
    float standing_ = 0;
};

/// The referee drops a ball that is stuck where neither player can play it. Wedged between the two at their feet,
/// under both heads and against both bodies, where no kick and no jump gets it out, it is held clear over the heads
/// and dropped towards the middle of the pitch, so that neither net gets it for nothing. Lying where neither fetches
/// it, behind the player's back with the computer held up in front of him, it comes back over the centre spot after a
/// while, as after a goal, so that standing in the computer's way cannot stop the match. A ball that either has in
/// front of him or on his head, pressed against the other or not, is play, which a kick, a jump or a step back frees:
/// the referee leaves it to them. His whistle goes and the ball hangs over its ring for a moment, so that the eye
/// sees where it went.
class RefereesDrop : public Component {
public:
    /// It stays within this span along the pitch while it lies stuck.
    static constexpr float span = 0.5F;
    /// Farther than this from a player's middle, or behind his back, his kick and his head do not reach it.
    static constexpr float reach = 2.5F;
    /// Nearer than this to both middles, between them, the two bodies hold it fast.
    static constexpr float wedged = 1.4F;
    /// How long a ball may lie out of both players' reach before it is dropped again.
    static constexpr float strandedAfter = 3;

    void onStep() override {
        Body& body = object().get<Body>();
        const Vec3 at = object().position();
        if (body.kinematic() || !game().state<GameControllerState>().inPlay()) {
            held_ = 0;
            return;
        }
        if (held_ == 0 || std::abs(at.x - from_) > span / 2) {
            from_ = at.x;
            held_ = 0;
        }
        held_ += clock().step();
        const Object* player = scene().findByTag("PlayerHead");
        const Object* cpu = scene().findByTag("CpuHead");
        if (player == nullptr || cpu == nullptr || held_ < std::min(patience_, strandedAfter)) {
            return;
        }
        const Vec3 one = player->position();
        const Vec3 other = cpu->position();
        if (held_ >= patience_ && heldFast(at, one, other)) {
            held_ = 0;
            const float top = std::max({at.y, one.y + headY, other.y + headY});
            run(drop_ > 0 ? dropBall({0, drop_, 0}, Vec3{0})
                          : dropBall({at.x, std::min(top + overHeads_, ceilingY - ballRadius), 0},
                                     {at.x < 0 ? toss_ : -toss_, 0, 0}));
        } else if (held_ >= strandedAfter && !reaches(at, one, 1) && !reaches(at, other, -1)) {
            held_ = 0;
            run(dropBall({0, feel().dropY, 0}, Vec3{0}));
        }
    }

private:
    /// How long the ball hangs where it is put before it drops: long enough to see where it went and why.
    static constexpr float dropHold = 0.5F;

    /// Between the two, under both heads and against both bodies.
    static bool heldFast(const Vec3& ball, const Vec3& one, const Vec3& other) {
        const bool between = std::min(one.x, other.x) < ball.x && ball.x < std::max(one.x, other.x);
        return between && glm::distance(ball, one) < wedged && glm::distance(ball, other) < wedged;
    }

    /// In front of a player who faces `forward`, or over his head: the player faces the computer's goal, and the
    /// computer the player's.
    static bool reaches(const Vec3& ball, const Vec3& at, float forward) {
        return glm::distance(ball, at) < reach && (ball.x - at.x) * forward > -headRadius / 2;
    }

    /// The referee's drop: a whistle, the ball held still at `at`, then let go with `velocity`.
    Sequence dropBall(Vec3 at, Vec3 velocity) {
        if (Object* referee = scene().findByTag("GameController")) {
            playSfx(*referee, Clip{"whistle/start"});
        }
        Body& body = object().get<Body>();
        object().setPosition(at);
        body.setVelocity(Vec3{0});
        body.setKinematic(true);
        co_await seconds(dropHold);
        body.setKinematic(false);
        body.setVelocity(velocity);
    }

    float patience_ = feel().unpinAfter;
    float overHeads_ = 2 * headRadius + ballRadius + feel().unpinLift;
    float toss_ = feel().unpinToss;
    float drop_ = feel().unpinDrop;
    float from_ = 0;
    float held_ = 0;
};

/// The part of the kicking boot that strikes: it follows the shoe as the kick swings it, and meets only the ball.
void strikingBoot(Scene& scene, Object& owner, const art::Figure& figure, std::string name, float forward) {
    Object& boot = scene.add(std::move(name), figure.shoe.position());
    boot.add<Body>({.mass = 1, .gravity = false, .kinematic = true, .freeMovement = inPlane, .freeRotation = Vec3{0}});
    boot.add<Collider>({.shape = SphereShape{bootRadius},
                        .restitution = 1,
                        .friction = 0.8F,
                        .layer = layer::boot,
                        .meets = layer::ball,
                        .catchesRays = false});
    boot.add<FollowShoe>(figure.shoe, Ref<Object>(owner), Ref<art::FigureAnimator>(figure.animator), forward);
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

/// A slab `thickness` thick whose face runs from `from` to `to` in the play plane, the slab lying towards `behind`.
Object& slab(Scene& scene, std::string name, Vec2 from, Vec2 to, float thickness, Vec2 behind, float restitution) {
    const Vec2 along = to - from;
    const float angle = std::atan2(along.y, along.x);
    Vec2 normal{-along.y, along.x};
    normal = glm::normalize(normal) * (glm::dot(normal, behind) < 0 ? -1.0F : 1.0F);
    const Vec2 middle = (from + to) / 2.0F + normal * (thickness / 2);
    Object& object = wall(scene, std::move(name), {middle.x, middle.y, 0},
                          {glm::length(along) + thickness, thickness, worldDepth}, restitution);
    object.setRotation(glm::angleAxis(angle, Vec3{0, 0, 1}));
    return object;
}

/// Each goal's floor, from where a ball that touches it lies wholly over the line to the back of the net, counts as the
/// net does: a goal is the whole ball over the line, however slowly it rolled there. With a rise instead, the floor
/// climbs from the line to the back, and only the net counts.
void goalFloor(Scene& scene, float side) {
    const float mouth = feel().goalMouth;
    const float back = feel().goalBack;
    if (feel().goalRise > 0) {
        slab(scene, side < 0 ? "GoalFloorLeft" : "GoalFloorRight", {side * mouth, groundTop},
             {side * back, groundTop + feel().goalRise}, groundThickness, {0, -1}, 0.5F);
        return;
    }
    const float from = mouth + whollyOver;
    wall(scene, side < 0 ? "GoalFloorLeft" : "GoalFloorRight",
         {side * (from + back) / 2, groundTop - groundThickness / 2, 0}, {back - from, groundThickness, worldDepth},
         0.5F, 1, layer::goal)
        .setTag("Field");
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
    const float crossbar = feel().crossbar;
    const float back = feel().goalBack;
    const float mouth = feel().goalMouth;
    const float solidEnd = back + fieldThickness;
    scene.physics().setGravity({0, -feel().gravity, 0});
    wall(scene, "Ground", {0, groundTop - groundThickness / 2, 0}, {60, groundThickness, worldDepth}, 0.85F, 1)
        .setTag("jump");
    wall(scene, "Ceiling", {0, ceilingY + 1, 0}, {60, 2, worldDepth}, 0.7F);
    for (float side : {-1.0F, 1.0F}) {
        // Solid from the crossbar up to the ceiling, so that the only way in is through the mouth.
        const float solidWidth = solidEnd - mouth;
        wall(scene, side < 0 ? "GoalTopLeft" : "GoalTopRight",
             {side * (mouth + solidWidth / 2), (crossbar + ceilingY) / 2, 0},
             {solidWidth, ceilingY - crossbar, worldDepth}, 0.7F);
        wall(scene, side < 0 ? "FieldLeft" : "FieldRight",
             {side * (back + fieldThickness / 2), (groundTop + crossbar) / 2, 0},
             {fieldThickness, crossbar - groundTop, worldDepth}, 0, 0.6F, layer::goal)
            .setTag("Field");
        goalFloor(scene, side);
        // Nobody stands in a goal, where he would shield its net from every ball; a head on the line leans over it.
        Object& line = scene.add(side < 0 ? "GoalLineLeft" : "GoalLineRight",
                                 {side * (mouth + overTheLine + lineThickness / 2), (groundTop + crossbar) / 2, 0});
        line.add<Collider>({.shape = BoxShape{{lineThickness, crossbar - groundTop, worldDepth}},
                            .friction = 0,
                            .layer = layer::goalLine,
                            .meets = layer::player,
                            .catchesRays = false});
    }
    // A stud on the centre spot, painted so that a ball hopping over it hops for a reason.
    Object& pole = scene.add("MiddlePole", {0, groundTop - poleSunk, 0});
    pole.setTag("MiddlePole");
    pole.add<Collider>(
        {.shape = SphereShape{poleRadius}, .layer = layer::pole, .meets = layer::ball, .catchesRays = false});
    pole.add<Renderer>(MeshBuilder().color(art::palette::saffron).detail(20).sphere(poleRadius).mesh());
}

Object& buildBall(Scene& scene) {
    Object& ball = scene.add("Ball", {-3, 4, 0});
    ball.setTag("Ball");
    Body& body = ball.add<Body>({.mass = feel().ballMass,
                                 .drag = feel().ballDrag,
                                 .continuous = true,
                                 .freeMovement = inPlane,
                                 .freeRotation = spinInPlane,
                                 .maxSpeed = feel().ballTopSpeed});
    // Never asleep: a ball that comes to rest on top of the stud rolls off it, rather than waiting there.
    body.setSleepThreshold(0);
    ball.add<Collider>(
        {.shape = SphereShape{ballRadius},
         .restitution = feel().ballBounce,
         .friction = ballFriction,
         .layer = layer::ball,
         .meets = layer::world | layer::player | layer::pole | layer::goal | layer::trigger | layer::boot,
         .catchesRays = false});
    ball.add<AudioSource>();
    ball.add<RefereesDrop>();
    ball.addChild("look").add<Renderer>(art::ballMesh(), art::ballMaterial());

    auto& controller = ball.add<BallController>();
    controller.ballHitGround = Clip{"ball/net"};
    // The stud is rubber in the turf, not a post: the ball that drops on it at every kick-off bounces off it.
    controller.ballHitMiddlePole = Clip{"ball/bounce"};
    controller.ballHitHead = {Clip{"ball/head"}};
    controller.hitEffect = [](Object& parent) -> Object& { return art::makeHitEffect(parent); };
    controller.ballShadow = art::ballShadow(scene.root());
    controller.ceilingY = ceilingY;
    controller.outerX = feel().goalBack + ballRadius;

    ball.add<art::ContactSounds>(std::vector<art::ContactSounds::Rule>{
        // A strike of the boot is a kick; a ball that meets a body thuds only when it comes fast, and a dribble's soft
        // touches are heard as nothing but the ball's own bounces.
        {.layers = layer::boot, .clips = {Clip{"ball/kick"}, Clip{"ball/kick2"}, Clip{"ball/kick3"}}},
        {.layers = layer::player, .clips = {Clip{"ball/bounce"}}, .quietestSpeed = firmTouch},
        {.layers = layer::goal, .clips = {Clip{"whistle/goal"}}, .quietestSpeed = 0},
        {.layers = layer::world, .clips = {Clip{"ball/bounce"}}, .quietestSpeed = 2.5F},
    });
    return ball;
}

Players buildPlayers(Scene& scene, const Sides& sides, const MatchSetup& setup) {
    Object& player = scene.add("Player", {-5, 0.5F, 0});
    player.setTag("PlayerHead");
    const Ref<Body> playerRigid = playerBody(player, playerDrag);
    art::Figure human = art::buildFigure(player, sides.player, playerRigid);
    addLegs(player);
    addBumpers(player);
    auto& controller = player.add<PlayerController>();
    controller.startingX = -feel().startX;
    player.add<Grip>();
    player.add<OffTheHead>("CpuHead");
    controller.availableAvatars = statusImages(art::avatarFaces());
    controller.myHead = human.head;
    controller.myShoe = human.shoe;
    controller.child = human.root;
    strikingBoot(scene, player, human, "PlayerBoot", 1);
    shadowUnder(scene, player, 2.2F);

    Object& cpu = scene.add("Cpu", {5, 0.5F, 0});
    cpu.setTag("CpuHead");
    const Ref<Body> cpuRigid = playerBody(cpu, cpuDrag);
    art::Figure computer = art::buildFigure(cpu, sides.cpu, cpuRigid);
    addLegs(cpu);
    addBumpers(cpu);
    auto& opponent = cpu.add<CpuController>();
    opponent.startingX = feel().startX;
    opponent.cpuLevel = setup.level;
    opponent.availableAvatars = statusImages(art::opponentFaces());
    opponent.selectedCpuAvatar = (setup.stage - 1) % static_cast<int>(art::opponentFaces().size());
    opponent.myHead = computer.head;
    opponent.myShoe = computer.shoe;
    opponent.child = computer.root;
    opponent.target = computer.shoe;
    opponent.canTurnHead = true;
    // Side by side, the two big heads meet first; one whose soles are over the other's head goes over him.
    opponent.keepApart = 2 * headRadius;
    opponent.clearance = standingHeight;
    opponent.topSpeed = feel().cpuTopSpeed;
    opponent.landsWithin = feel().goalMouth + overTheLine - headRadius;
    cpu.add<OffTheHead>("PlayerHead");
    strikingBoot(scene, cpu, computer, "CpuBoot", -1);
    shadowUnder(scene, cpu, 2.2F);
    return {player, cpu};
}

} // namespace chaman::match_parts

namespace chaman::match_layout {

Feel& feel() {
    static Feel current;
    return current;
}

} // namespace chaman::match_layout
