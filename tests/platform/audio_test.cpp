/*
 * Checks the game's Audio service: one-shots within a frame, clip lengths, a missing clip, and
 * pause and volume across a scene reload. Starts are observed through takeStarted(), which empties
 * its list on each call. Clip lengths are compared with figures read straight from the Ogg pages
 * by a small parser here, so the service is not measured against its own answer.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/host/assets.h"

#include "support/test_game.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An Ogg file's length as its pages tell it: the sample count of the last page over the rate in the first.
double lengthFromPages(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44 = 44100.
    // The cast to unsigned char keeps bytes above 127 from turning negative, and at() throws if
    // the file is too short.
    const auto little = [&bytes](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
        }
        return value;
    };
    constexpr std::size_t pageHeader = 27;
    constexpr std::size_t rateInHeader = 12; // after the packet type, "vorbis", the version and the channel count
    // The last byte of the fixed header counts the segment table, which has one byte per segment
    // and comes before the packet. With one segment the packet starts at 27 + 1 = 28.
    const std::size_t firstPacket = pageHeader + static_cast<unsigned char>(bytes.at(pageHeader - 1));
    const auto rate = static_cast<double>(little(firstPacket + rateInHeader, 4));
    // In the last page the sample count follows the four letters, a version byte and a flag byte,
    // hence 6. A count of 88200 at a rate of 44100 makes 2 s, provided the file holds one stream
    // counted from zero.
    const auto granule = static_cast<double>(little(bytes.rfind("OggS") + 6, 8));
    return granule / rate;
}

TEST(Audio, TheSameOneShotTwiceInAFramePlaysOnce) {
    TestGame game;
    Audio& audio = game.audio();
    // Eleven calls with no frame between them count as one start.
    for (int handler = 0; handler < 11; ++handler) {
        audio.playOnce(Clip{"ui/click"});
    }
    audio.playOnce(Clip{"ui/coin"});
    EXPECT_THAT(audio.takeStarted(), ElementsAre("ui/click", "ui/coin"));
    EXPECT_THAT(audio.takeStarted(), IsEmpty());

    // Only a new frame lets the same clip start again.
    game.runFrame();
    audio.playOnce(Clip{"ui/click"});
    EXPECT_THAT(audio.takeStarted(), ElementsAre("ui/click"));
}

TEST(Audio, KnowsTheLengthOfAClipFromItsOggAndPlaysItForThatManyFrames) {
    for (const char* name : {"ui/click", "whistle/end", "music/menu"}) {
        SCOPED_TRACE(name);
        TestGame game;
        const Clip clip{name};
        const double seconds = lengthFromPages(assetPath(std::string("sounds/") + name + ".ogg"));
        ASSERT_GT(seconds, 0);
        EXPECT_NEAR(game.audio().length(clip), seconds, 1e-4);

        auto& source = game.add().add<AudioSource>({.clip = clip});
        game.runFrame();
        source.play();
        // A clip of 0.51 s is 30.6 frames, so it still plays after 30 and has ended after 31.
        const int frames = static_cast<int>(std::ceil(seconds * Clock::framesPerSecond));
        game.runFrames(frames - 1);
        EXPECT_TRUE(source.playing());
        game.runFrame();
        EXPECT_FALSE(source.playing());
    }
}

TEST(Audio, AClipThatDoesNotExistIsAFaultAndNothingLong) {
    TestGame game;
    // One fault covers the length, the one-shot and the looping source together: the same missing
    // clip is reported once.
    game.expectFaults(1);
    const Clip missing{"crowd/nobody"};
    EXPECT_EQ(game.audio().length(missing), 0);
    game.audio().playOnce(missing);
    // With neither a file nor a length, even loop and playsWhenActive do not make the source count
    // as playing.
    auto& source = game.add().add<AudioSource>({.clip = missing, .loop = true, .playsWhenActive = true});
    game.runFrame();
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(game.audio().takeStarted(), IsEmpty());
    EXPECT_EQ(game.audio().length(Clip{}), 0); // an empty clip is silence, not a fault
}

TEST(Audio, PauseAndVolumeOutliveTheSceneAndPauseHoldsWhatPlays) {
    TestGame game;
    Audio& audio = game.audio();
    audio.setVolume(0.4F);
    audio.setPaused(true);
    // Replaces the scene; the Audio belongs to the game and keeps its settings.
    game.reload();
    EXPECT_TRUE(audio.paused());
    EXPECT_FLOAT_EQ(audio.volume(), 0.4F);

    auto& source = game.add().add<AudioSource>({.clip = Clip{"ui/click"}, .playsWhenActive = true});
    game.runFrames(30); // far longer than the click
    // While paused, a started source counts as playing but its time stands still.
    EXPECT_TRUE(source.playing());
    audio.playOnce(Clip{"ui/coin"}); // counted, never heard
    EXPECT_THAT(audio.takeStarted(), ElementsAre("ui/click", "ui/coin"));

    audio.setPaused(false);
    // The click now runs out, so the pause held its time and did not end it.
    game.runFrames(30);
    EXPECT_FALSE(source.playing());
}

} // namespace
} // namespace chaman
