// How the one-against-one match sounds between the shots.
#include "support/journey.h"

#include "platform/audio/audio.h"

#include <algorithm>

namespace chaman {
namespace {

// While the computer dribbled, a kick and a header sounded every 0.3 s: 64 clips in 20 s with nobody at the keys.
TEST(MatchSounds, ADribbleSoundsLikeSoftTouchesNotShots) {
    Journey journey({.seed = 3});
    journey.load("Game");
    journey.game().audio().takeStarted();
    journey.wait(20);
    const std::vector<std::string> heard = journey.game().audio().takeStarted();
    const auto count = [&heard](std::string_view prefix) {
        return std::ranges::count_if(heard, [prefix](const std::string& clip) { return clip.starts_with(prefix); });
    };
    EXPECT_LT(count("ball/kick"), 12) << "each touch of a body sounded as a kick";
    EXPECT_LT(count("ball/kick") + count("ball/head"), 35);
}

} // namespace
} // namespace chaman
