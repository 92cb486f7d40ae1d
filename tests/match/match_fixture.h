/*
 * Builds a small match inside a TestGame and gives tests direct handles to its objects. The
 * constructor lays the ground and goals, then makes the ball, both players and last the
 * controller, which is wired to the ball, labels, panels and images made for it. The game owns
 * these objects and MiniMatch only points at them, so a fixture must not be used once its scene is
 * gone. GoalStarter is a separate component that lets a test run the controller's goal sequence
 * without a ball crossing a line.
 */
#pragma once

#include "match/ball_controller.h"
#include "match/cpu_controller.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge.h"
#include "support/test_game.h"

namespace chaman {

/// A bare pitch with everything that the match's rules need: turf, both goals' "Field" faces, a ball, both players,
/// the controller with its labels and three panels. Nothing is drawn.
class MiniMatch {
public:
    // Full extents, not halves: with goals centred at 14.2 on either side, the inner faces are at
    // 12.2.
    static constexpr Vec3 fieldSize{4, 4, 10};

    explicit MiniMatch(TestGame& game, cpuLevels level = cpuLevels::easy) : game_(game) {
        Object& ground = game.add("Ground", {0, -3, 0});
        ground.setTag("jump");
        // Four high and centred at -3, so the playing surface is at y = -1. Heights in the tests
        // follow from this: a ball of radius 0.5 rests at -0.5, and a player's capsule of height
        // 2.4 has its centre at 0.2.
        ground.add<Collider>({.shape = BoxShape{{60, 4, 10}}, .restitution = 0.85F, .friction = 1});
        for (float side : {-1.0F, 1.0F}) {
            game.add("Field", {side * 14.2F, 1, 0}).setTag("Field");
        }
        // Looks the goals up by tag, so a "Field" that a test put into the scene beforehand gets a
        // collider as well.
        for (Object* field : game.scene()->findAllByTag("Field")) {
            field->add<Collider>({.shape = BoxShape{fieldSize}});
        }
        ball = &makeBall();
        player = &makePlayer();
        cpu = &makeCpu(level);
        // Has to come after makeBall, because the controller's settings dereference `ball`.
        controller = &makeController();
    }

    static Picture face(std::string name) {
        // The picture itself is empty; the differing names are what let tests tell one face from
        // another.
        return Picture::svg(std::move(name), [] { return std::string("<svg/>"); });
    }
    static std::vector<StatusImage> faces(int count, const std::string& who) {
        std::vector<StatusImage> all;
        all.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // For "player" and 0 this gives player0 as the normal face and player0hit as the
            // struck one.
            all.push_back({face(who + std::to_string(i)), face(who + std::to_string(i) + "hit")});
        }
        return all;
    }
    static const Picture& texture(const Object& head) { return head.get<Renderer>().material()->texture; }

    GameControllerState& state() { return game_.state<GameControllerState>(); }
    Body& ballBody() { return ball->get<Body>(); }
    std::string label(const Object& hud) { return hud.get<TextMesh>().text(); }

    // These pointers are all set by the constructor and don't own what they point at.
    Object* ball;
    Object* player;
    Object* cpu;
    GameController* controller;
    Object* playerHead;
    Object* cpuHead;
    Object* hudPlayer;
    Object* hudCpu;
    Object* hudTime;
    // Index 0 is the panel for a win, 1 for a loss and 2 for a draw, matching child1 to child3 and
    // statusImages.
    std::array<Animator*, 3> panels{};
    Object* block;
    Object* block2;
    Object* finishImage;

private:
    Object& makeBall() {
        Object& made = game_.add("Ball", {-3, 4, 0});
        made.setTag("Ball");
        // Movement is free in x and y only and rotation only about z, which keeps the game in one
        // plane. The speed is capped at 15.
        made.add<Body>({.mass = 0.15F,
                        .drag = 0.1F,
                        .continuous = true,
                        .freeMovement = {1, 1, 0},
                        .freeRotation = {0, 0, 1},
                        .maxSpeed = 15});
        made.add<Collider>({.shape = SphereShape{0.5F}, .restitution = 1, .friction = 0.4F});
        made.add<AudioSource>();
        auto& rule = made.add<BallController>();
        rule.ballHitHead = {Clip{"ball/head"}};
        return made;
    }

    Object& head(Object& body) {
        Object& made = body.addChild("head", {0, 0.4F, 0});
        made.add<Hinge>({});
        // The mesh has no geometry, but the renderer brings the material whose texture shows the
        // current face.
        made.add<Renderer>(std::make_shared<Mesh>(Geometry{}));
        return made;
    }

    Object& makePlayer() {
        Object& made = game_.add("Player");
        made.setTag("PlayerHead");
        // No free rotation, so a collision can push the player but never tip it over.
        made.add<Body>({.mass = 30, .drag = 0.7F, .freeMovement = {1, 1, 0}, .freeRotation = Vec3{0}});
        made.add<Collider>({.shape = CapsuleShape{.radius = 0.9F, .height = 2.4F}, .friction = 0});
        playerHead = &head(made);
        Object& body = made.addChild("body");
        // Tests find this animator through the child's name, "body", to read the running booleans.
        body.add<Animator>();
        auto& rule = made.add<PlayerController>();
        rule.availableAvatars = faces(3, "player");
        rule.myHead = *playerHead;
        rule.child = body;
        return made;
    }

    Object& makeCpu(cpuLevels level) {
        Object& made = game_.add("Cpu");
        made.setTag("CpuHead");
        made.add<Body>({.mass = 30, .drag = 0.7F, .freeMovement = {1, 1, 0}, .freeRotation = Vec3{0}});
        made.add<Collider>({.shape = CapsuleShape{.radius = 0.9F, .height = 2.4F}, .friction = 0});
        cpuHead = &head(made);
        Object& body = made.addChild("body");
        body.add<Animator>();
        auto& rule = made.add<CpuController>();
        // Set while building, before the first frame runs the component.
        rule.cpuLevel = level;
        rule.availableAvatars = faces(2, "cpu");
        rule.myHead = *cpuHead;
        rule.child = body;
        rule.target = made;
        return made;
    }

    Object& hud(const char* name) {
        Object& made = game_.add(name);
        made.add<TextMesh>("", TextStyle{});
        return made;
    }

    GameController& makeController() {
        Object& holder = game_.add("GameController");
        holder.setTag("GameController");
        holder.add<AudioSource>();
        auto& rule = holder.add<GameController>();
        rule.startWistle = Clip{"whistle/start"};
        rule.endWistle = Clip{"whistle/end"};
        rule.goalLanded = {Clip{"crowd/cheer"}};
        rule.goalReceived = {Clip{"crowd/groan"}};
        // An empty object named "banner" is enough: tests only search the scene for that name to
        // learn whether the banner is up.
        rule.goalPlane = [](Object& parent) -> Object& { return parent.addChild("banner"); };
        rule.ball = *ball;
        hudPlayer = &hud("playerGoals");
        hudCpu = &hud("cpuGoals");
        hudTime = &hud("time");
        rule.hudPlayerGoals = *hudPlayer;
        rule.hudCpuGoals = *hudCpu;
        rule.hudGameTime = *hudTime;
        // Each panel's animator is kept in `panels` while the panel object goes to the rule, so
        // index i here and child i + 1 there are the same panel.
        for (std::size_t i = 0; i < panels.size(); ++i) {
            Object& panel = game_.add("panel" + std::to_string(i));
            panels[i] = &panel.add<Animator>();
            (i == 0 ? rule.child1 : i == 1 ? rule.child2 : rule.child3) = panel;
        }
        rule.statusImages = {face("won"), face("lost"), face("drawn")};
        finishImage = &game_.add("finishImage");
        finishImage->add<Renderer>(std::make_shared<Mesh>(Geometry{}));
        rule.gameFinishStatusImage = *finishImage;
        block = &game_.add("block");
        block2 = &game_.add("block2");
        // Starts opposite to `block`, so that the swap at the end of a match can be seen on both.
        block2->hide();
        rule.block = *block;
        rule.block2 = *block2;
        return rule;
    }

    TestGame& game_;
};

/// Runs a goal sequence of the controller on a component of its own, as the ball does.
class GoalStarter : public Component {
public:
    // The sequence runs on this component, not on the controller, so it depends on this object
    // staying alive until the sequence is done.
    void start(GameController& controller, int side) { run(controller.manageGoalEvent(side)); }
};

} // namespace chaman
