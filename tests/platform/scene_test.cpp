/*
 * Pins down the order and timing that components can rely on: creation, start, updates,
 * destruction, sequences, clock steps and scene changes, and also how objects are placed and
 * found. Many tests add components that write into a list, run a counted number of frames and
 * compare the list. A frame lasts a sixtieth of a second, so waits turn into exact frame counts. A
 * list that onDestroy writes to has to be declared before the game, as the components refer to it
 * to the end.
 */
#include "platform/scene/scene.h"

#include "support/test_game.h"

namespace chaman {
namespace {

using testing::ElementsAre;

/// Writes down each of its callbacks as "name:callback".
class Diary : public Component {
public:
    explicit Diary(std::vector<std::string>& lines) : lines_(lines) {}

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* callback) { lines_.push_back(object().name() + ":" + callback); }

    std::vector<std::string>& lines_;
};

TEST(Scene, CreatesEverythingBeforeStartingAndRunsComponentsInTheOrderAdded) {
    std::vector<std::string> lines; // outlives the game, whose last scene writes to it as it ends
    TestGame game;
    struct Maker : Component {
        std::vector<std::string>* lines;
        void onCreate() override { lines->push_back("maker:create"); }
    };
    Object& a = game.add("a");
    Object& b = game.add("b");
    Object& hidden = game.add("hidden").hide();
    // The diaries are added in the order a, hidden, b, while the objects were made as a, b,
    // hidden. The updates below follow the diaries.
    a.add<Diary>(lines);
    hidden.add<Diary>(lines);
    b.add<Diary>(lines);
    // Waking ahead of the frame must not double anything: each shown diary still gets one create
    // and one start.
    game.scene()->wake();
    game.runFrame();
    EXPECT_THAT(lines,
                ElementsAre("a:create", "b:create", "a:start", "b:start", "a:update", "b:update", "a:late", "b:late"));

    lines.clear();
    // The first show brings the create and start that were held back; the updates then take the
    // place given by the order of adding.
    hidden.show();
    game.runFrame();
    EXPECT_THAT(lines, ElementsAre("hidden:create", "hidden:start", "a:update", "hidden:update", "b:update", "a:late",
                                   "hidden:late", "b:late"));
}

TEST(Scene, InactiveObjectsGetNoUpdatesButKeepTheirState) {
    std::vector<std::string> lines; // outlives the game, whose last scene writes to it as it ends
    TestGame game;
    Object& parent = game.add("parent");
    Object& child = parent.addChild("child");
    child.add<Diary>(lines);
    game.runFrame();
    parent.hide();
    lines.clear();
    game.runFrames(3);
    EXPECT_TRUE(lines.empty());
    // shown() is the object's own switch, while active() also depends on its parent.
    EXPECT_TRUE(child.shown());
    EXPECT_FALSE(child.active());
}

TEST(Scene, DestroyHidesAtOnceAndDestroysAtTheEndOfTheFrame) {
    std::vector<std::string> lines; // outlives the game, whose last scene writes to it as it ends
    TestGame game;
    Object& doomed = game.add("doomed");
    doomed.addChild("child").add<Diary>(lines);
    Ref<Object> ref = doomed;
    game.runFrame();
    doomed.destroy();
    // Between destroy() and the end of the next frame the object is inactive but still there, so
    // the reference holds.
    EXPECT_FALSE(doomed.active());
    EXPECT_TRUE(ref);
    lines.clear();
    game.runFrame();
    EXPECT_THAT(lines, ElementsAre("child:destroy"));
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, MissingReference);
}

TEST(Scene, AThrowingComponentIsLoggedOnceAndTheOthersGoOn) {
    std::vector<std::string> lines;
    TestGame game;
    game.expectFaults(1);
    struct Faulty : Component {
        void onUpdate() override { throw std::runtime_error("broken"); }
    };
    game.add("bad").add<Faulty>();
    game.add("good").add<Diary>(lines);
    game.runFrames(3);
    // Three frames but one fault: a component that keeps throwing is not reported again. The
    // diary, added after it, still gets all three updates.
    EXPECT_EQ(game.log().faults().size(), 1U);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "good:update"), 3);
}

TEST(Scene, ObjectsMayBeMadeAndDestroyedFromInsideCallbacks) {
    std::vector<std::string> lines; // outlives the game, whose last scene writes to it as it ends
    TestGame game;
    struct Spawner : Component {
        std::vector<std::string>* lines;
        int frames = 0;
        void onUpdate() override {
            Object& made = object().addChild("made" + std::to_string(++frames));
            made.add<Diary>(*lines);
            // In the second frame the front child is made1, which has started but not yet updated,
            // since the spawner's update runs first.
            if (frames == 2) {
                object().children().front()->destroy();
            }
        }
    };
    game.add("spawner").add<Spawner>().lines = &lines;
    // made3 appears in the last frame and would start in a fourth, so it leaves no lines.
    game.runFrames(3);
    // Made in one frame's update, each starts in the next; the first is hidden before its first update.
    EXPECT_THAT(lines, ElementsAre("made1:create", "made1:start", "made1:destroy", "made2:create", "made2:start",
                                   "made2:update", "made2:late"));
}

// Sequences.

class Sequencer : public Component {
public:
    std::vector<std::string> marks;

    Sequence twoWaits() {
        marks.emplace_back("begun");
        co_await seconds(0.5F);
        marks.emplace_back("half");
        co_await nextFrame();
        marks.emplace_back("next");
    }

    Sequence stopsItself() {
        marks.emplace_back("before");
        co_await nextFrame();
        stopSequences();
        // The stop has to take hold at this wait at the latest, so that the mark after it is not
        // reached.
        co_await nextFrame();
        marks.emplace_back("never");
    }
};

TEST(Sequence, RunsAtOnceToItsFirstWaitThenWaitsGameSeconds) {
    TestGame game;
    auto& sequencer = game.add().add<Sequencer>();
    game.runFrame();
    sequencer.run(sequencer.twoWaits());
    EXPECT_THAT(sequencer.marks, ElementsAre("begun"));
    // Half a second is 30 frames: 29 are too few, the next one resumes the sequence, and
    // nextFrame() costs one more.
    game.runFrames(29);
    EXPECT_THAT(sequencer.marks, ElementsAre("begun"));
    game.runFrame();
    EXPECT_THAT(sequencer.marks, ElementsAre("begun", "half"));
    game.runFrame();
    EXPECT_THAT(sequencer.marks, ElementsAre("begun", "half", "next"));
}

TEST(Sequence, StandsStillWhileTimeIsStoppedOrItsObjectIsHidden) {
    TestGame game;
    Object& object = game.add();
    auto& sequencer = object.add<Sequencer>();
    game.runFrame();
    sequencer.run(sequencer.twoWaits());
    game.scene()->clock().setScale(0);
    game.runFrames(120);
    game.scene()->clock().setScale(1);
    object.hide();
    game.runFrames(120);
    EXPECT_THAT(sequencer.marks, ElementsAre("begun"));
    object.show();
    // Two frames are enough for both marks, so the half second ran out while the object was
    // hidden: hiding holds back the resumption, not the clock.
    game.runFrames(2);
    EXPECT_THAT(sequencer.marks, ElementsAre("begun", "half", "next"));
}

TEST(Sequence, EndsWhenStoppedFromInsideOrWhenItsOwnerIsDestroyed) {
    TestGame game;
    Object& object = game.add();
    auto& sequencer = object.add<Sequencer>();
    game.runFrame();
    sequencer.run(sequencer.stopsItself());
    game.runFrames(5);
    EXPECT_THAT(sequencer.marks, ElementsAre("before"));

    bool called = false;
    sequencer.after(0.1F, [&called] { called = true; });
    object.destroy();
    // The delay is 6 frames, so 20 would have brought the call if the owner's end had not dropped
    // it.
    game.runFrames(20);
    EXPECT_FALSE(called);
}

TEST(Sequence, DelayedCallsComeAfterTheirDelay) {
    TestGame game;
    auto& sequencer = game.add().add<Sequencer>();
    game.runFrame();
    int calls = 0;
    sequencer.after(0.25F, [&calls] { ++calls; });
    // 0.25 seconds are 15 frames, so the call is due in the one after these 14.
    game.runFrames(14);
    EXPECT_EQ(calls, 0);
    game.runFrame();
    EXPECT_EQ(calls, 1);
}

// The clock.

TEST(Clock, StepsFiftyTimesASecondAndSlowMotionStepsLess) {
    TestGame game;
    struct Counter : Component {
        int steps = 0;
        void onStep() override { ++steps; }
    };
    auto& counter = game.add().add<Counter>();
    game.wait(1);
    EXPECT_EQ(counter.steps, 50);

    counter.steps = 0;
    game.scene()->clock().setScale(0.1F);
    game.scene()->clock().setStep(0.008F);
    // Two seconds at a scale of 0.1 are 0.2 game seconds, and 0.2 / 0.008 = 25 steps.
    game.wait(2);
    EXPECT_EQ(counter.steps, 25);

    game.reload();
    EXPECT_EQ(game.scene()->clock().scale(), 1);
    EXPECT_EQ(game.scene()->clock().step(), Clock::defaultStep);
}

// Scene changes.

TEST(Game, TheLastRequestOfAFrameWinsAndAnUnknownSceneChangesNothing) {
    TestGame game;
    struct Requester : Component {
        void onUpdate() override {
            game().requestScene(scene_name::menu);
            game().requestScene(scene_name::trophy);
        }
    };
    game.add().add<Requester>();
    game.runFrame();
    EXPECT_EQ(game.scene()->name(), scene_name::trophy);

    game.expectFaults(1);
    // An unknown name is logged as a fault, not thrown, and leaves no request pending.
    game.requestScene("Nowhere");
    EXPECT_FALSE(game.sceneRequested());
    game.runFrame();
    EXPECT_EQ(game.scene()->name(), scene_name::trophy);
}

TEST(Game, StateLivesAcrossScenesAndSceneStateDoesNot) {
    TestGame game;
    game.state<int>() = 7;
    game.scene()->state<int>() = 3;
    game.reload();
    EXPECT_EQ(game.state<int>(), 7);
    // The new scene's int starts from 0; the 3 went with the old scene.
    EXPECT_EQ(game.scene()->state<int>(), 0);
}

// Objects.

TEST(Object, PlacesInTheWorldFollowTheParent) {
    TestGame game;
    Object& parent = game.add("parent", {10, 0, 0});
    parent.setLocalEuler({0, 90, 0}).setLocalScale(Vec3{2});
    Object& child = parent.addChild("child", {0, 0, 1});
    // The quarter turn takes the child's z offset of 1 to x, the parent's scale doubles it, and
    // the parent stands at 10: 10 + 2 = 12.
    EXPECT_NEAR(glm::distance(child.position(), Vec3{12, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.forward(), axis::right), 0, 1e-4);

    const unsigned revision = child.placeRevision();
    child.setPosition({0, 5, 0});
    EXPECT_NE(child.placeRevision(), revision);
    EXPECT_NEAR(glm::distance(child.position(), Vec3{0, 5, 0}), 0, 1e-4);

    Object& other = game.add("other", {0, 1, 0});
    child.setParent(other);
    // A new parent must not move the child in the world: with other at y = 1, its local y has to
    // become 4.
    EXPECT_NEAR(glm::distance(child.position(), Vec3{0, 5, 0}), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.forward(), axis::right), 0, 1e-4);
    EXPECT_EQ(child.parent(), &other);
}

TEST(Object, FindsByNameTagAndComponent) {
    TestGame game;
    Object& a = game.add("a");
    Object& deep = a.addChild("b").addChild("deep");
    deep.setTag("Ball");
    game.add("hidden").hide().setTag("Ball");
    deep.add<Sequencer>();
    EXPECT_EQ(a.findDescendant("deep"), &deep);
    EXPECT_EQ(game.scene()->findByTag("Ball"), &deep);
    // The hidden object has the tag too but is not counted.
    EXPECT_EQ(game.scene()->findAllByTag("Ball").size(), 1U);
    EXPECT_NE(a.findBelow<Sequencer>(), nullptr);
    // find() looks at the object itself, findBelow() at its descendants; get() throws where find()
    // gives null.
    EXPECT_EQ(a.find<Sequencer>(), nullptr);
    EXPECT_NE(deep.addChild("x").findAbove<Sequencer>(), nullptr);
    EXPECT_THROW(a.get<Sequencer>(), MissingReference);
}

} // namespace
} // namespace chaman
