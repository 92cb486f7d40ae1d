/*
 * Checks which colliders touch, who is told, and what a callback may do to the world. Most tests
 * build a ground and a body, hang a Diary on the objects, let the game run and then read the diary
 * or the final positions. The diary keeps steps and contacts in one sequence, which is what lets a
 * test check that stays come once per step. The last test changes the world from inside
 * onContact() and then checks that the simulation carries on.
 */
#include "physics_fixture.h"

#include <functional>

namespace chaman {
namespace {

using namespace physics_test;
using testing::IsEmpty;

// Sets no restitution, unlike ballCollider, for tests in which the ball should come to rest and
// not bounce.
const Collider::Settings deadBall{.shape = SphereShape{ballRadius}};

/// Whether, after the first contact, each step brings exactly one more call: a stay.
bool staysEveryStepAfterContact(const std::vector<std::string>& lines, const std::string& other) {
    // Stops here if contact was never made or was made twice, as a ball that bounced off and
    // landed again would do.
    const auto contact = std::find(lines.begin(), lines.end(), "contact " + other);
    if (contact == lines.end() || std::count(lines.begin(), lines.end(), "contact " + other) != 1) {
        return false;
    }
    int steps = 0;
    // Walks the lines in pairs: "step", then "touching" with the other's tag. A missing, extra or
    // foreign line breaks the pairing and fails. The check of line + 1 comes before line[1] is
    // read, and also keeps += 2 from passing the end.
    for (auto line = contact + 1; line != lines.end(); line += 2, ++steps) {
        if (*line != "step" || line + 1 == lines.end() || line[1] != "touching " + other) {
            return false;
        }
    }
    // A handful of pairs could be chance, so a longer run is asked for.
    return steps > 10;
}

TEST(PhysicsContacts, EnterComesOnceToBothSidesAndStaysComeEveryStepAfter) {
    TestGame game;
    Object& ground = addGround(game);
    // Falls 0.3 m, which gives about 2.4 m/s on arrival.
    Object& ball = addBall(game, {0, groundTop + ballRadius + 0.3F, 0}, ballBody, deadBall);
    const Diary& groundDiary = ground.add<Diary>();
    const Diary& ballDiary = ball.add<Diary>();
    game.wait(1);

    EXPECT_TRUE(staysEveryStepAfterContact(ballDiary.lines, "jump")) << testing::PrintToString(ballDiary.lines);
    EXPECT_TRUE(staysEveryStepAfterContact(groundDiary.lines, "Ball")) << testing::PrintToString(groundDiary.lines);

    const Contact& seenByBall = ballDiary.contacts.front();
    EXPECT_EQ(&seenByBall.own, &ball.get<Collider>());
    EXPECT_EQ(&seenByBall.other, &ground.get<Collider>());
    // The normal points towards the side that is told: up for the ball, down for the ground.
    EXPECT_NEAR(glm::distance(seenByBall.normal, axis::up), 0, 1e-3);
    EXPECT_NEAR(seenByBall.point.y, groundTop, 0.1);
    // The velocity is the other's as seen from one's own side: 0 - (-2.4) is about +2.4 for the
    // ball, and the ground sees the same number negated.
    EXPECT_GT(seenByBall.relativeVelocity.y, 1); // the ground came up at the falling ball

    const Contact& seenByGround = groundDiary.contacts.front();
    EXPECT_EQ(&seenByGround.own, &ground.get<Collider>());
    EXPECT_EQ(&seenByGround.other, &ball.get<Collider>());
    EXPECT_NEAR(glm::distance(seenByGround.normal, -axis::up), 0, 1e-3);
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-5);
}

TEST(PhysicsContacts, CollidersMeetOnlyIfEachMeetsTheOthersLayer) {
    struct Case {
        const char* what;
        Layers groundMeets;
        Layers ballLayer;
        Layers ballMeets;
        bool rests;
    };
    // Layers are bit masks, so ~Layers{2} means every layer but that one. Either side's refusal is
    // enough to keep the pair apart.
    for (const Case& c : {Case{"all meet all", allLayers, 2, allLayers, true},
                          Case{"the ground does not meet the ball", ~Layers{2}, 2, allLayers, false},
                          Case{"the ball does not meet the ground", allLayers, 2, ~defaultLayer, false}}) {
        SCOPED_TRACE(c.what);
        TestGame game;
        Collider::Settings ground = groundCollider;
        ground.meets = c.groundMeets;
        const Diary& diary = addGround(game, ground).add<Diary>();
        Collider::Settings ball = deadBall;
        ball.layer = c.ballLayer;
        ball.meets = c.ballMeets;
        const Object& thrown = addBall(game, {0, 1, 0}, ballBody, ball);
        game.wait(1);
        // With nothing to stop it, the ball falls over 4 m in the second, well below the ground's
        // top.
        EXPECT_EQ(thrown.position().y > groundTop, c.rests);
        EXPECT_EQ(diary.calls().empty(), !c.rests);
    }
}

TEST(PhysicsContacts, ABodyOfSeveralCollidersMeetsPartByPartAndItsObjectHearsOfEach) {
    constexpr Layers shoes = 4;
    TestGame game;
    Collider::Settings ground = groundCollider;
    // The ground refuses the shoe's layer, while the legs, with no layer set, still meet it.
    ground.meets = ~shoes;
    addGround(game, ground);
    Object& player = game.add("player", {0, 1, 0});
    // Without free rotation the player stays upright, so the height of the legs can be foretold.
    player.add<Body>({.mass = 30, .freeRotation{0, 0, 0}});
    Object& legs = player.addChild("legs", {0, 0.3F, 0}).setTag("legs");
    legs.add<Collider>({.shape = CapsuleShape{0.9F, 2.4F}});
    // With the legs standing on y = -1, the player is at -0.1 and the shoe's centre at -1.3, below
    // the surface. A shoe that met the ground would hold the player higher.
    Object& shoe = player.addChild("shoe", {0.5F, -1.2F, 0}).setTag("shoe");
    shoe.add<Collider>({.shape = SphereShape{0.4F}, .layer = shoes});
    const Diary& playerDiary = player.add<Diary>();
    const Diary& legsDiary = legs.add<Diary>();
    const Diary& shoeDiary = shoe.add<Diary>();
    game.wait(1.5F);

    // The legs stand on the ground; the shoe sinks into it.
    EXPECT_NEAR(legs.position().y - 1.2F, groundTop, 0.05);
    EXPECT_THAT(legsDiary.calls(), testing::Contains("contact jump"));
    // A contact is told both to the collider's own object and to the object with the body above
    // it; own still names the collider that touched.
    EXPECT_EQ(playerDiary.calls(), legsDiary.calls());
    EXPECT_EQ(&playerDiary.contacts.front().own, &legs.get<Collider>());
    EXPECT_THAT(shoeDiary.calls(), IsEmpty());
}

TEST(PhysicsContacts, AColliderGivenANewParentBelongsToTheBodyAboveIt) {
    TestGame game;
    addGround(game);
    // Held without gravity until the foot is attached; locked rotation then stops it tipping over
    // the foot, which is 2 m to the side.
    Object& ball = addBall(game, {0, 3, 0}, {.gravity = false, .freeRotation{0, 0, 0}}, deadBall);
    Object& foot = game.add("foot", {2, 2, 0});
    foot.add<Collider>({.shape = BoxShape{}});
    game.runFrames(2);
    // The foot keeps its place in the world, so it hangs at 2 - 3 = -1 from the ball. It has no
    // body of its own and from now on moves with the ball's.
    foot.setParent(ball);
    ball.get<Body>().setGravity(true);
    game.wait(1.5F);
    // The ball stands on its foot, a metre below it.
    EXPECT_NEAR(ball.position().y, groundTop + 0.5F + 1, 0.05);
}

TEST(PhysicsContacts, OnlyAPairWithADynamicBodyTouches) {
    TestGame game;
    addGround(game);
    // The capsule's lower end is at 0.2 - 1.2 = -1, right at the ground's top, and the held ball
    // overlaps it, so distance is not what prevents a contact.
    Object& player = game.add("player", {0, 0.2F, 0}).setTag("player");
    player.add<Body>({.gravity = false, .kinematic = true});
    player.add<Collider>({.shape = CapsuleShape{0.9F, 2.4F}});
    const Diary& diary = player.add<Diary>();
    Object& heldBall = addBall(game, {0.5F, 0.5F, 0}, {.gravity = false, .kinematic = true});
    heldBall.setTag("held");
    game.wait(0.5F);
    EXPECT_THAT(diary.calls(), IsEmpty()); // neither the ground nor the held ball

    // One dynamic side is enough. Gravity stays off, so the overlap alone brings the contact.
    heldBall.get<Body>().setKinematic(false);
    game.wait(0.2F);
    EXPECT_THAT(diary.calls(), testing::Contains("contact held"));
}

TEST(PhysicsContacts, ACallbackMayTeleportDestroyHideOrChangeWhatTouches) {
    struct Touched : Component {
        std::function<void(Object& ball, Object& ground)> act;
        Object* ground = nullptr;
        bool* acted = nullptr; ///< Outlives a ball that destroys itself.
        void onContact(const Contact&) override {
            // The flag is set before act runs, so the ball acts once even if acting brings further
            // contacts.
            if (!*acted) {
                *acted = true;
                act(object(), *ground);
            }
        }
    };
    struct Case {
        const char* what;
        std::function<void(Object& ball, Object& ground)> act;
        std::function<void(const Object& ball, const Object& witness)> check;
    };
    const float rest = groundTop + ballRadius;
    static constexpr float after = 0.5F;
    const std::vector<Case> cases{
        {"teleport",
         [](Object& ball, Object&) {
             ball.setPosition({0, 5, 0});
         },
         [](const Object& ball, const Object&) { EXPECT_NEAR(ball.position().y, 5 - 9.81F * after * after / 2, 0.2); }},
        {"become kinematic", [](Object& ball, Object&) { ball.get<Body>().setKinematic(true); },
         [&](const Object& ball, const Object&) {
             EXPECT_NEAR(ball.position().y, rest, 0.3);
             EXPECT_EQ(ball.get<Body>().velocity(), Vec3{0});
         }},
        {"destroy itself", [](Object& ball, Object&) { ball.destroy(); }, nullptr},
        {"hide the ground", [](Object&, Object& ground) { ground.hide(); },
         [&](const Object& ball, const Object& witness) {
             // Half a second of falling is about 1.2 m. The witness must fall too, so hiding the
             // ground frees what rests on it as well.
             EXPECT_LT(ball.position().y, rest - 1);
             EXPECT_LT(witness.position().y, rest - 1);
         }},
        {"grow a collider",
         [](Object& ball, Object&) {
             ball.addChild().add<Collider>({.shape = BoxShape{{3, 3, 3}}});
         },
         [&](const Object& ball, const Object&) { EXPECT_NEAR(ball.position().y, groundTop + 1.5F, 0.1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame game;
        // Only the shape is given, leaving out groundCollider's restitution and friction.
        Object& ground = addGround(game, {.shape = BoxShape{{60, groundThickness, 10}}});
        Object& ball = addBall(game, {0, rest + 0.5F, 0}, ballBody, deadBall);
        bool acted = false;
        Touched& touched = ball.add<Touched>();
        touched.act = c.act;
        touched.ground = &ground;
        touched.acted = &acted;
        // Stands 3 m aside and is not touched by act, to show what happens to the rest of the
        // world.
        const Object& witness = addBall(game, {3, rest + 0.5F, 0}, ballBody, deadBall);
        // A fall of half a metre takes about 0.32 s, so one second of frames is ample; the limit
        // keeps a missing contact from looping forever.
        for (int frame = 0; !acted && frame < Clock::framesPerSecond; ++frame) {
            game.runFrame();
        }
        ASSERT_TRUE(acted);
        game.wait(after);
        // The case that destroys the ball has no check, since the reference to the ball must not
        // be used after that.
        if (c.check) {
            c.check(ball, witness);
        } else {
            EXPECT_NEAR(witness.position().y, rest, 0.05) << "the rest of the world goes on";
        }
    }
}

} // namespace
} // namespace chaman
