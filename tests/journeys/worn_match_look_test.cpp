#include "platform/graphics/raster.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"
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

/// A second into a quick match, with the item of a ground category bought (its key is the letter and the item)
/// and worn.
void quickMatchWearing(Journey& game, std::string_view ownedLetter, std::string_view category, int item) {
    game.returning();
    game.set(std::string(ownedLetter) + std::to_string(item), 1);
    game.set(category, item);
    game.load("Menu");
    game.press("menu.quick");
    game.press("Button-Start");
    game.wait(1);
}

Pixels quickMatchIn(int ground) {
    Journey game;
    quickMatchWearing(game, "s", "Stadium", ground);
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

/// The farthest from the camera, along the view, that anything drawn of the screen's furniture stands.
float furthestFurniture(const Object& object) {
    float farthest = object.active() && object.find<Renderer>() != nullptr ? object.position().z : -1e9F;
    for (const auto& child : object.children()) {
        farthest = std::max(farthest, furthestFurniture(*child));
    }
    return farthest;
}

// Rain, snow and the storm's streaks fall behind the score, the clock and the buttons, and still in front of the
// players, so that the weather is over the pitch and not over what the player reads and presses.
TEST(WornWeatherLook, FallsBehindTheScreensFurnitureAndInFrontOfThePlayers) {
    for (int weather = 1; weather <= 3; ++weather) {
        SCOPED_TRACE(weather);
        Journey game;
        quickMatchWearing(game, "w", "Weather", weather);
        const float furniture = furthestFurniture(game.find("ScreenLayer"));
        Object& fall = game.find(weather == 2 ? "snow" : "rain");
        float nearestDrop = 1e9F;
        for (const Renderer::Instance& drop : *fall.get<Renderer>().instances()) {
            nearestDrop = std::min(nearestDrop, fall.toWorld(Vec3{drop.place[3]}).z);
        }
        EXPECT_GT(nearestDrop, furniture);
        EXPECT_LT(nearestDrop, game.find("Player").position().z);
    }
}

} // namespace
} // namespace chaman
