/*
 * Checks which trigger callbacks a zone and its visitors receive, and in what order. Helpers build
 * a zone two units wide around the origin and small kinematic movers, and a Diary on either side
 * gathers the calls as text such as "enter mover". The number of stays depends on how long the two
 * overlap, so repeats are folded before the lists are compared.
 */
#include "physics_fixture.h"

#include <functional>

namespace chaman {
namespace {

using namespace physics_test;
using testing::ElementsAre;

/// The calls with repeated stays folded into one, and how many stays there were.
std::pair<std::vector<std::string>, int> folded(const std::vector<std::string>& calls) {
    std::vector<std::string> kept;
    int stays = 0;
    for (const std::string& call : calls) {
        const bool stay = call.starts_with("stay");
        stays += stay ? 1 : 0;
        // Only neighbouring repeats merge: enter, stay, stay, exit becomes enter, stay, exit with
        // a count of 2, while a stay after some other call is kept and so still shows. The empty
        // check has to come before back().
        if (!stay || kept.empty() || kept.back() != call) {
            kept.push_back(call);
        }
    }
    return {kept, stays};
}

Object& addZone(TestGame& game) {
    Object& zone = game.add("zone").setTag("zone");
    zone.add<Collider>({.shape = BoxShape{{2, 2, 2}}, .trigger = true});
    return zone;
}

/// A kinematic body with a small sphere, tagged.
Object& addMover(TestGame& game, const std::string& tag, Vec3 at, bool trigger = false) {
    Object& mover = game.add(tag, at).setTag(tag);
    mover.add<Body>({.gravity = false, .kinematic = true});
    mover.add<Collider>({.shape = SphereShape{0.3F}, .trigger = trigger});
    return mover;
}

TEST(PhysicsTriggers, ReportEnterStayAndExitWithTheCollidersOwnTagToBothSides) {
    struct Case {
        const char* what;
        const char* tag; ///< Of the collider that the zone sees.
        /// Makes what goes in; returns the object whose diary hears the zone.
        std::function<Object&(TestGame&)> make;
        /// Moves it in and out over 60 frames.
        std::function<void(Object&, int frame)> play;
        // False where the visitor leaves by being hidden; the zone is expected to hear the exit in
        // every case.
        bool hearsExit;
    };
    // Runs from x = -3 to 2.9. The zone ends at 1 and a mover's radius is 0.3, so they overlap
    // while x is between -1.3 and 1.3, about frames 18 to 42.
    const auto slide = [](Object& object, int frame) { object.setPosition({-3 + 0.1F * frame, 0, 0}); };
    const std::vector<Case> cases{
        {"a kinematic mover", "mover",
         [](TestGame& game) -> Object& {
             return addMover(game, "mover", {-3, 0, 0});
         },
         slide, true},
        {"a child collider of a body", "foot",
         [](TestGame& game) -> Object& {
             Object& runner = game.add("runner", {-3, 0, 0}).setTag("runner");
             // Six units a second is 0.1 a frame, the pace of slide. The body's object is tagged
             // runner, so a report of foot shows that the tag comes from the collider's object.
             runner.add<Body>({.gravity = false}).setVelocity({6, 0, 0});
             runner.addChild("foot", {0, -0.5F, 0}).setTag("foot").add<Collider>({.shape = SphereShape{0.3F}});
             return runner;
         },
         [](Object&, int) {}, true},
        {"a collider shown inside and hidden", "shown",
         [](TestGame& game) -> Object& {
             return addMover(game, "shown", {0, 0, 0}).hide();
         },
         [](Object& object, int frame) { object.setShown(frame >= 10 && frame < 40); }, false},
        {"a collider made inside", "made", [](TestGame& game) -> Object& { return game.add("made").setTag("made"); },
         [](Object& object, int frame) {
             if (frame == 10) {
                 object.add<Body>({.kinematic = true});
                 object.add<Collider>({.shape = BoxShape{}});
             }
             object.setShown(frame < 40);
         },
         false},
        {"a trigger", "sensor",
         [](TestGame& game) -> Object& {
             return addMover(game, "sensor", {-3, 0, 0}, true);
         },
         slide, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame game;
        const Diary& zone = addZone(game).add<Diary>();
        Object& visitor = c.make(game);
        const Diary& visitorDiary = visitor.add<Diary>();
        for (int frame = 0; frame < 60; ++frame) {
            c.play(visitor, frame);
            game.runFrame();
        }
        const std::string tag = c.tag;
        const auto [seen, stays] = folded(zone.calls());
        EXPECT_THAT(seen, ElementsAre("enter " + tag, "stay " + tag, "exit " + tag));
        // The slide gives some 25 frames of overlap, roughly 20 steps, so five is a loose lower
        // bound.
        EXPECT_GE(stays, 5);
        std::vector<std::string> expected{"enter zone", "stay zone", "exit zone"};
        if (!c.hearsExit) {
            expected.pop_back(); // it was hidden: nobody was listening
        }
        EXPECT_EQ(folded(visitorDiary.calls()).first, expected);
    }
}

TEST(PhysicsTriggers, IgnoreTheirOwnBodyAndPairsWithNoBody) {
    TestGame game;
    Object& zone = addZone(game);
    const Diary& diary = zone.add<Diary>();
    // Overlaps the zone, but neither of the two has a body.
    zone.addChild("scenery").setTag("scenery").add<Collider>({.shape = BoxShape{}});
    Object& carrier = addMover(game, "carrier", {5, 0, 0});
    // Overlaps the carrier's own sphere, which belongs to the same body. It spans x from 4 to 6,
    // clear of the other zone, which ends at 1.
    carrier.addChild("own zone").add<Collider>({.shape = BoxShape{{2, 2, 2}}, .trigger = true});
    const Diary& carrierDiary = carrier.add<Diary>();
    game.wait(0.3F);
    EXPECT_THAT(diary.calls(), testing::IsEmpty());
    EXPECT_THAT(carrierDiary.calls(), testing::IsEmpty());
}

TEST(PhysicsTriggers, ACapsuleThatSwitchesItsAxisInsideStaysInside) {
    TestGame game;
    const Diary& zone = addZone(game).add<Diary>();
    Object& player = game.add("player").setTag("player");
    player.add<Body>({.gravity = false, .kinematic = true});
    Collider& capsule = player.add<Collider>({.shape = CapsuleShape{0.3F, 1.5F}});
    game.wait(0.2F);
    // Replaces the shape while the two overlap; an exit or a second enter in the list below would
    // mean that the contact was dropped and made anew.
    capsule.setShape(CapsuleShape{0.3F, 1.5F, CapsuleShape::Axis::z});
    game.wait(0.2F);
    EXPECT_THAT(folded(zone.calls()).first, ElementsAre("enter player", "stay player"));
    EXPECT_NEAR(capsule.bounds().size().z, 1.5F, 1e-4);
}

TEST(PhysicsTriggers, TellTheComponentsInTheOrderTheyWereAdded) {
    struct Named : Component {
        std::vector<std::string>* calls = nullptr;
        std::string name;
        void onTriggerEnter(Collider& other) override { calls->push_back(name + " " + other.object().tag()); }
    };
    // Declared before the game so that it is destroyed after it, as the components keep a pointer
    // to it.
    std::vector<std::string> calls;
    TestGame game;
    Object& zone = addZone(game);
    for (const char* name : {"first", "second", "third"}) {
        Named& named = zone.add<Named>();
        named.calls = &calls;
        named.name = name;
    }
    // Comes last: an enter before the loop has set calls would go through a null pointer.
    addMover(game, "mover", {0, 0, 0});
    game.wait(0.1F);
    EXPECT_THAT(calls, ElementsAre("first mover", "second mover", "third mover"));
}

} // namespace
} // namespace chaman
