#include "platform/graphics/raster.h"
#include "support/journey.h"
#include "support/look_alike.h"

#include <string>

namespace chaman {
namespace {

/// The rows of the screen between the score at its top and the far stands' crowd, across the whole width, where a
/// ground's roof is seen in a match at 1280 x 720.
Pixels underTheScore(const Pixels& whole) {
    constexpr int from = 100;
    constexpr int to = 150;
    Pixels strip{.size = {whole.size.x, to - from}};
    const auto row = static_cast<std::ptrdiff_t>(whole.size.x) * 4;
    strip.rgba.assign(whole.rgba.begin() + from * row, whole.rgba.begin() + to * row);
    return strip;
}

Pixels quickMatchIn(int ground) {
    Journey game;
    game.returning();
    game.set("s" + std::to_string(ground), 1);
    game.set("Stadium", ground);
    game.load("Menu");
    game.press("menu.quick");
    game.press("Button-Start");
    game.wait(1);
    return underTheScore(game.drawn());
}

// A bought ground's roof shows below the score and the team names, not only behind them: under the score the
// picture differs plainly from the free ground's.
TEST(WornGroundLook, EachBoughtRoofIsSeenBelowTheScore) {
    const Pixels free = quickMatchIn(0);
    for (int ground = 1; ground <= 5; ++ground) {
        const float differs = plainDifference(quickMatchIn(ground), free);
        EXPECT_GT(differs, 0.3F) << "ground " << ground;
    }
}

} // namespace
} // namespace chaman
