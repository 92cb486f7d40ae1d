// The components around play: pause, the countdown sign, the small effects and the choice of competition.
#include "match/count_up.h"
#include "match/counter_controller.h"
#include "match/game_controller_state.h"
#include "match/heart_beat_animation_effect.h"
#include "match/match_setup.h"
#include "match/pause_manager.h"
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "support/test_game.h"

namespace chaman {
namespace {

// Press and release each get a frame of their own. Reported within one frame, the press could be
// lost to a component that compares the key's state between frames.
void tap(TestGame& game, Key key) {
    game.input().reportKey(key, true);
    game.runFrames(1);
    game.input().reportKey(key, false);
    game.runFrames(1);
}

TEST(PauseManager, PTogglesOnPressEscapeOnReleaseAndResumeRestoresTheScale) {
    TestGame game;
    auto& pause = game.add("pause").add<PauseManager>();
    game.runFrames(1);
    // Neither 0 nor 1, so that a resume which simply went back to full speed would fail below.
    game.scene()->clock().setScale(0.5F);

    game.input().reportKey(Key::p, true);
    game.runFrames(1);
    EXPECT_TRUE(pause.isPaused());
    EXPECT_EQ(game.scene()->clock().scale(), 0);
    // Letting go of P must not toggle again, or a single keystroke would pause and resume at once.
    game.input().reportKey(Key::p, false);
    game.runFrames(1);
    EXPECT_TRUE(pause.isPaused());

    // Escape works the other way round: holding it down changes nothing, and the pause ends in the
    // frame that sees the release.
    game.input().reportKey(Key::escape, true);
    game.runFrames(1);
    EXPECT_TRUE(pause.isPaused());
    game.input().reportKey(Key::escape, false);
    game.runFrames(1);
    EXPECT_FALSE(pause.isPaused());
    EXPECT_EQ(game.scene()->clock().scale(), 0.5F);
    EXPECT_EQ(game.audio().volume(), 1);
    EXPECT_THAT(game.log().take(), testing::ElementsAre("Game is Paused...", "Unpause"));

    // The first tap pauses and the second resumes, so P alone works in both directions.
    tap(game, Key::p);
    tap(game, Key::p);
    EXPECT_FALSE(pause.isPaused());
}

TEST(PauseManager, RLoadsTheSceneAgainWhilePausedOnceThePauseHasBeenRead) {
    TestGame game;
    auto& pause = game.add("pause").add<PauseManager>();
    game.runFrames(1);
    tap(game, Key::p);
    // Comes only two frames after the press of P, too early to count.
    tap(game, Key::r);
    EXPECT_TRUE(pause.isPaused()) << "an R hard on the pause's heels is a slip";
    // The wait runs out although the clock's scale is 0 during a pause, so it cannot depend on
    // scaled time.
    game.runFrames(30);
    game.input().reportKey(Key::r, true);
    game.runFrame();
    // The reload replaces the scene and its clock, so the pause's scale of 0 is not carried over.
    // The old pause component is no longer asked, as it went with its scene.
    EXPECT_EQ(game.scene()->clock().scale(), 1) << "a new scene starts at full speed";
}

TEST(CounterController, ShowsItsThreeNumbersWithinAFortiethOfASecondAndGoes) {
    TestGame game;
    Object& sign = game.add("sign");
    // The counter shows its numbers through this renderer's material, so the sign needs one even
    // with an empty mesh.
    sign.add<Renderer>(std::make_shared<Mesh>(Geometry{}));
    auto& counter = sign.add<CounterController>();
    for (const char* name : {"three", "two", "one"}) {
        counter.number.push_back(Picture::svg(name, [] { return std::string("<svg/>"); }));
    }
    std::vector<std::string> shown;
    // Six frames are an upper limit; the loop ends sooner once the sign has removed itself.
    for (int frame = 0; frame < 6 && game.scene()->root().findDescendant("sign") != nullptr; ++frame) {
        game.runFrames(1);
        // Looked up again after each frame, because the sign may have been destroyed in it and the
        // earlier reference would then be dangling.
        if (const Object* still = game.scene()->root().findDescendant("sign")) {
            const std::string& key = still->get<Renderer>().material()->texture.key();
            // A number that stays for several frames is noted once, so the list holds the order of
            // the numbers and not their duration.
            if (shown.empty() || shown.back() != key) {
                shown.push_back(key);
            }
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("three", "two", "one"));
    EXPECT_EQ(game.scene()->root().findDescendant("sign"), nullptr);
}

TEST(CountUp, CountsTwoAFrameAsMinutesAndSeconds) {
    // The last two digits are the seconds and all before them the minutes: 1234 reads 12:34 and
    // 123456 reads 1234:56. Minutes are padded to two digits but may grow longer.
    for (const auto& [value, text] :
         {std::pair{0, "00:00"}, {2, "00:02"}, {100, "01:00"}, {1234, "12:34"}, {123456, "1234:56"}}) {
        EXPECT_EQ(CountUp::format(value), text);
    }
    TestGame game;
    Object& holder = game.add("count");
    auto& label = holder.add<TextMesh>("", TextStyle{});
    holder.add<CountUp>().countcownText = label;
    game.runFrames(1);
    EXPECT_EQ(label.text(), "00:02");
    // With the frame above this makes 50 frames, and 50 × 2 = 100 reads as 01:00.
    game.runFrames(49);
    EXPECT_EQ(label.text(), "01:00");
}

TEST(HeartBeatAnimationEffect, GrowsByAFifthAndShrinksBackAboutEverySecond) {
    TestGame game;
    Object& beating = game.add("button");
    beating.add<HeartBeatAnimationEffect>();
    float largest = 1;
    int beats = 0;
    bool grown = false;
    // Five seconds' worth of frames, in which four whole beats are expected.
    for (int frame = 0; frame < 5 * Clock::framesPerSecond; ++frame) {
        game.runFrames(1);
        const float x = beating.localScale().x;
        largest = std::max(largest, x);
        // A beat counts on rising past 1.15, and the next can count only after the scale has
        // fallen below 1.01. The gap between the two limits keeps one beat from being counted in
        // several frames.
        if (x > 1.15F && !grown) {
            grown = true;
            ++beats;
        }
        if (x < 1.01F) {
            grown = false;
        }
    }
    EXPECT_NEAR(largest, 1.2F, 0.01F);
    EXPECT_EQ(beats, 4);
    // The beat leaves the depth alone and must not touch z.
    EXPECT_EQ(beating.localScale().z, 1);
}

TEST(MatchSetup, TheStoreNamesTheCompetitionItsStageAndTheComputersStrength) {
    struct Case {
        int objects;
        const char* stageKey;
        int stage;
        MatchKind competition;
        cpuLevels level;
    };
    // Strength rises with the stage: league round 3 gives the first level, 28 the second and 30
    // the third. The big prize is recognised by its stage key, here with Objects at 0 or 2. Its
    // stage 10 is past the nine there are, so the setup falls back to a quick match at the first
    // level.
    const Case cases[] = {
        {0, "", 0, MatchKind::quickMatch, levelsByStrength[0]},
        {6, "", 0, MatchKind::friendly, levelsByStrength[0]},
        {9, "ghahremaniingame", 3, MatchKind::league, levelsByStrength[0]},
        {9, "ghahremaniingame", 28, MatchKind::league, levelsByStrength[1]},
        {9, "ghahremaniingame", 30, MatchKind::league, levelsByStrength[2]},
        {10, "jamhazfiingame", 1, MatchKind::domesticCup, levelsByStrength[0]},
        {11, "afcingame", 3, MatchKind::asianClubCup, levelsByStrength[1]},
        {11, "afcingame", 4, MatchKind::asianClubCup, levelsByStrength[2]},
        {13, "asianationalingame", 2, MatchKind::asianCup, levelsByStrength[0]},
        {2, "jayzebozorgingame", 2, MatchKind::bigPrize, levelsByStrength[0]},
        {0, "jayzebozorgingame", 6, MatchKind::bigPrize, levelsByStrength[1]},
        {0, "jayzebozorgingame", 9, MatchKind::bigPrize, levelsByStrength[2]},
        {0, "jayzebozorgingame", 10, MatchKind::quickMatch, levelsByStrength[0]},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.objects << " " << each.stageKey << " " << each.stage);
        // A new store for each case, since a stage key left by an earlier one could decide the
        // competition of the next.
        Store store;
        store.setInt("Objects", each.objects);
        // An empty key marks a case without a stage, for which nothing but Objects is stored.
        if (*each.stageKey != 0) {
            store.setInt(each.stageKey, each.stage);
        }
        const MatchSetup setup = readMatchSetup(store);
        EXPECT_EQ(setup.kind, each.competition);
        EXPECT_EQ(setup.level, each.level);
    }
}

} // namespace
} // namespace chaman
