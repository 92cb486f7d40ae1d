/*
 * Checks when an AudioSource counts as playing, through hiding, a change of clip, destruction and
 * a scene reload. The tests run once with an open device and once without, and expect the same
 * answers. playing() tells the present state, while takeStarted() hands over the names started
 * since it was last asked and empties that list, so a test interested only in later starts calls
 * it once beforehand.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"

#include "support/test_game.h"

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Clip crowd{"crowd/bed"};

/// Play must be the same with a sound card as without one; the tests run on SDL's dummy device.
class Source : public testing::TestWithParam<bool> {
protected:
    Source() {
        if (GetParam()) {
            EXPECT_TRUE(game.audio().openDevice());
        }
    }

    TestGame game;
};

TEST_P(Source, OnAHiddenObjectPlaysNothing) {
    Object& hidden = game.add().hide();
    auto& source = hidden.add<AudioSource>({.clip = crowd, .loop = true, .playsWhenActive = true});
    game.runFrame();
    // Both ways to start are tried: playsWhenActive on the first frame, and this direct call.
    source.play();
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(game.audio().takeStarted(), IsEmpty());
}

TEST_P(Source, ALoopFollowsItsObjectAndRestartsOnlyIfItPlaysWhenActive) {
    for (const bool playsWhenActive : {true, false}) {
        SCOPED_TRACE(playsWhenActive);
        // Both rounds share one game, so the reload clears away the objects of the round before.
        game.reload();
        Object& stand = game.add("stand");
        Object& speaker = stand.addChild("speaker");
        auto& source = speaker.add<AudioSource>({.clip = crowd, .loop = true, .playsWhenActive = playsWhenActive});
        game.runFrame();
        // Without playsWhenActive nothing starts by itself; this brings both rounds to the same
        // playing state.
        if (!playsWhenActive) {
            source.play();
        }
        game.runFrames(1000); // longer than the clip: a loop goes on
        EXPECT_TRUE(source.playing());

        stand.hide(); // an ancestor is enough
        // Asked before another frame runs: hiding silences the source at once.
        EXPECT_FALSE(source.playing());
        game.runFrame();
        // The result is dropped on purpose, so that the count below holds only what showing the
        // stand starts.
        game.audio().takeStarted();
        stand.show();
        game.runFrame();
        EXPECT_EQ(source.playing(), playsWhenActive);
        EXPECT_EQ(game.audio().takeStarted().size(), playsWhenActive ? 1U : 0U);
    }
}

TEST_P(Source, SettingAClipStopsItAndPlayStartsAgainFromTheStart) {
    Object& object = game.add();
    auto& source = object.add<AudioSource>({.clip = Clip{"whistle/start"}});
    game.runFrame();
    source.play();
    EXPECT_TRUE(source.playing());
    source.setClip(Clip{"whistle/end"});
    EXPECT_FALSE(source.playing());

    // Played again near its end, a clip lasts its whole length once more.
    const int frames = static_cast<int>(std::ceil(game.audio().length(source.clip()) * Clock::framesPerSecond));
    source.play();
    // Stops two frames short of the end. If the next play did not go back to the start, the clip
    // would run out during the frames that follow.
    game.runFrames(frames - 2);
    source.play();
    game.runFrames(frames - 1);
    EXPECT_TRUE(source.playing());
    game.runFrame();
    EXPECT_FALSE(source.playing());
    // Playing again a clip that already plays counts as a new start, so the second whistle is
    // listed twice.
    EXPECT_THAT(game.audio().takeStarted(), ElementsAre("whistle/start", "whistle/end", "whistle/end"));
}

TEST_P(Source, StopsWithItsObjectAndItsScene) {
    Object& object = game.add();
    auto& source = object.add<AudioSource>({.clip = crowd, .loop = true, .playsWhenActive = true});
    game.add().add<AudioSource>({.clip = crowd, .loop = true, .playsWhenActive = true});
    game.runFrame();
    object.destroy();
    // Read before the next frame, so the sound has to stop with destroy itself.
    EXPECT_FALSE(source.playing());
    game.runFrame();
    game.reload(); // the other source goes with its scene, after the scene's services
    game.runFrame();
    // Does not play by itself, so the checks below show that play and stop still work after the
    // reload.
    auto& fresh = game.add().add<AudioSource>({.clip = crowd, .loop = true});
    game.runFrame();
    fresh.play();
    EXPECT_TRUE(fresh.playing());
    fresh.stop();
    EXPECT_FALSE(fresh.playing());
}

INSTANTIATE_TEST_SUITE_P(Audio, Source, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Device" : "Silent"; });

} // namespace
} // namespace chaman
