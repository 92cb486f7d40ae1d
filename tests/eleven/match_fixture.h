/*
 * Builds a whole small match in the constructor, so that a test starts from a known scene and then
 * forces the referee, the clock or the men into the state it wants to see. The objects come first
 * and wire() links them last, since the scripts refer to one another. A test for open play calls
 * settle() and then playOn(): the wait in settle() runs the kick-off preparation, and only then is
 * the referee set to playing.
 */
#pragma once

#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace chaman::eleven_test {

/// A small match: two players and a keeper a side, the ball on a ground, the referee and the clock, built in the
/// order in which the real match runs them. Home attacks +z.
class MatchTest : public testing::Test {
protected:
    MatchTest() {
        // The box is 2 high and centred at y = -1, so its top lies at y = 0: the men stand there,
        // and the ball, set at the height of its radius, just touches it.
        game.add("ground", {0, -1, 0}).add<Collider>(Collider::Settings{.shape = BoxShape{{200, 2, 200}}});
        center = &game.add("center");
        ball = &game.add("ball", {0, Sphere::radius, 0});
        ball->setTag(eleven_tag::ball);
        ball->add<BallInput>();
        Object& camera = game.add("camera", {24, 15, 0});
        camera.setTag(eleven_tag::referee);
        camera.lookAt(Vec3{0});
        referee = &camera.add<InGameState_Script>();
        // On both sides index 0 is the man at x = -4 and index 1 the man at x = 4. wire() and the
        // tests pick men by these indices.
        for (const float x : {-4.0F, 4.0F}) {
            home.push_back(&addPlayer(eleven_tag::homePlayer, {x, 0, -10}, 1));
            away.push_back(&addPlayer(eleven_tag::awayPlayer, {x, 0, 10}, -1));
        }
        homeKeeper = &addKeeper(eleven_tag::homeKeeper, {0.1F, 0, -50.5F}, 1);
        awayKeeper = &addKeeper(eleven_tag::awayKeeper, {0.1F, 0, 50.5F}, -1);
        ball->add<Body>(Body::Settings{.mass = 6, .drag = 0.3F, .continuous = true});
        ball->add<Collider>(Collider::Settings{.shape = SphereShape{Sphere::radius}});
        sphere = &ball->add<Sphere>();
        // BallInput was added before the Sphere existed, so its reference can be set no earlier
        // than here.
        ball->get<BallInput>().sphere = *sphere;
        clock = &game.add("clock").add<ScorerTimeHUD>();
        wire();
    }

    // Neither lists the man in `home` or `away` nor wires him. Whoever adds one after the
    // constructor must set his `sphere` and `inGame` himself. `facing` is the z he looks along: 1
    // for home, -1 for away.
    Player_Script& addPlayer(std::string_view tag, Vec3 at, float facing, TypePlayer type = TypePlayer::MIDDLER) {
        Object& figure = game.add(std::string(tag), at);
        figure.setTag(tag);
        figure.setRotation(lookRotation({0, 0, facing}));
        addCapsule(figure);
        figure.add<ClipPlayer>(outfieldClips());
        auto& player = figure.add<Player_Script>();
        player.type = type;
        // A child of the figure, so the hand moves and turns with him. The tests compare a held
        // ball with its position.
        player.hand_bone = figure.addChild("hand", {0, 1.95F, 0.78F});
        return player;
    }

    GoalKeeper_Script& addKeeper(std::string_view tag, Vec3 at, float facing) {
        Object& figure = game.add(std::string(tag), at);
        figure.setTag(tag);
        figure.setRotation(lookRotation({0, 0, facing}));
        Collider& capsule = addCapsule(figure);
        figure.add<ClipPlayer>(keeperClips());
        auto& keeper = figure.add<GoalKeeper_Script>();
        keeper.hand_bone = figure.addChild("hand", {0, 1, 0.78F});
        keeper.capsuleCollider = capsule;
        keeper.centro_campo = *center;
        return keeper;
    }

    // Kinematic and without gravity, so the physics neither drops nor pushes the figure. The
    // capsule's centre is at half its height, which puts the object's position at the feet.
    static Collider& addCapsule(Object& figure) {
        figure.add<Body>(Body::Settings{.gravity = false, .kinematic = true});
        return figure.add<Collider>(
            Collider::Settings{.shape = CapsuleShape{.radius = 0.5F, .height = 1.8F}, .centre = {0, 0.9F, 0}});
    }

    // Takes two opposite corners in either order. From {-3.5, 0, 52.4} to {3.5, 2.3, 54} gives the
    // centre {0, 1.15, 53.2} and the size {7, 2.3, 1.6}.
    Object& addZone(std::string name, Vec3 from, Vec3 to) {
        Object& zone = game.add(std::move(name), (from + to) / 2.0F);
        zone.add<Collider>(Collider::Settings{.shape = BoxShape{glm::abs(to - from)}, .trigger = true});
        return zone;
    }

    void wire() {
        referee->sphere = *sphere;
        referee->center = *center;
        referee->scorerTime = *clock;
        referee->passer = *home[0];
        referee->passed = *home[1];
        referee->passer_oponent = *away[0];
        referee->passed_oponent = *away[1];
        for (auto* side : {&home, &away}) {
            for (Player_Script* player : *side) {
                player->sphere = *sphere;
                player->inGame = *referee;
            }
        }
        for (GoalKeeper_Script* keeper : {homeKeeper, awayKeeper}) {
            keeper->sphere = *sphere;
        }
    }

    /// Holds the pass key for one frame, as a tap does.
    void tapPass() {
        game.input().reportKey(Key::z, true);
        game.runFrame();
        // No frame runs after the release, so the scripts see the key up in the next frame that
        // the test runs.
        game.input().reportKey(Key::z, false);
    }

    /// Past the kick-off preparation, with every player selectable and the ball at nobody's feet.
    void settle() {
        game.wait(1.2F);
        // These two flags choose the side that kicks off. The owner is cleared too, as the
        // preparation gives the ball to the taker.
        referee->scoredbylocal = referee->scoredbyvisiting = false;
        sphere->owner = nullptr;
    }

    /// Play running, with the hold-off of the trigger that stopped it over.
    void playOn() {
        referee->state = InGameState::PLAYING;
        referee->timeToChangeState = -1;
    }

    Body& ballBody() const { return ball->get<Body>(); }

    TestGame game;
    Object* center;
    Object* ball;
    Sphere* sphere;
    InGameState_Script* referee;
    ScorerTimeHUD* clock;
    std::vector<Player_Script*> home;
    std::vector<Player_Script*> away;
    GoalKeeper_Script* homeKeeper;
    GoalKeeper_Script* awayKeeper;
};

} // namespace chaman::eleven_test
