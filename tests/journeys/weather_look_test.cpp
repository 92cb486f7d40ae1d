#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "support/journey.h"

#include <cmath>

namespace chaman {
namespace {

struct Seen {
    float brightest = 0; ///< The most ambient light that any frame had, over the first frame's.
    float lean = 0;      ///< How far the drops lean from upright, in degrees.
};

/// Five seconds of the quick match under a weather item.
Seen underWeather(int item) {
    Journey game;
    game.set("Weather", item);
    game.load("Game");
    const float first = game.scene().state<Lighting>().ambient.r;
    Seen seen;
    for (int frame = 0; frame < 300; ++frame) {
        game.wait(1.0F / 60);
        seen.brightest = std::max(seen.brightest, game.scene().state<Lighting>().ambient.r / first);
    }
    const auto& drops = *game.find("rain").find<Renderer>()->instances();
    const Vec3 up = drops.front().place[1];
    seen.lean = std::acos(glm::normalize(up).y) * 180 / 3.14159265F;
    EXPECT_NEAR(game.scene().state<Lighting>().ambient.r, first, first * 0.01F) << "the light comes back";
    return seen;
}

TEST(WeatherLook, TheStormDrivesItsRainAslantAndFlashesWithLightningWhichTheRainDoesNot) {
    const Seen rain = underWeather(1);
    const Seen storm = underWeather(3);
    EXPECT_LT(rain.lean, 5);
    EXPECT_GT(storm.lean, 15);
    EXPECT_NEAR(rain.brightest, 1, 0.01F);
    EXPECT_GT(storm.brightest, 1.5F);
}

} // namespace
} // namespace chaman
