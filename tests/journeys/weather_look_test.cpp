#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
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
    bool bolt = false;   ///< A strike of lightning showed in the sky.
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
        const Object* bolt = game.scene().root().findDescendant("bolt");
        seen.bolt = seen.bolt || (bolt && bolt->active());
    }
    const auto& drops = *game.find("rain").find<Renderer>()->instances();
    const Vec3 up = drops.front().place[1];
    seen.lean = std::acos(glm::normalize(up).y) * 180 / 3.14159265F;
    EXPECT_NEAR(game.scene().state<Lighting>().ambient.r, first, first * 0.01F) << "the light comes back";
    return seen;
}

TEST(WeatherLook, TheStormDrivesItsRainAslantAndFlashesWithAStrikeOfLightningWhichTheRainDoesNot) {
    const Seen rain = underWeather(1);
    const Seen storm = underWeather(3);
    EXPECT_LT(rain.lean, 5);
    EXPECT_GT(storm.lean, 15);
    EXPECT_NEAR(rain.brightest, 1, 0.01F);
    EXPECT_GT(storm.brightest, 1.5F);
    EXPECT_FALSE(rain.bolt);
    EXPECT_TRUE(storm.bolt);
}

/// The weather's own clips started, in order and once each.
std::vector<std::string> weatherHeard(Journey& game) {
    std::vector<std::string> heard;
    for (const std::string& clip : game.game().audio().takeStarted()) {
        if (clip.starts_with("weather/") && std::ranges::find(heard, clip) == heard.end()) {
            heard.push_back(clip);
        }
    }
    return heard;
}

TEST(WeatherLook, RainIsHeardInTheMatchAndThePreviewAStormsHarderWithThunderAndSnowsSoftWind) {
    using Clips = std::vector<std::string>;
    const std::pair<int, Clips> cases[] = {
        {0, {}}, {1, {"weather/rain"}}, {2, {"weather/snow"}}, {3, {"weather/storm", "weather/thunder"}}};
    for (const auto& [item, clips] : cases) {
        Journey game;
        game.returning();
        game.set("Weather", item);
        game.load("Game");
        game.wait(5);
        EXPECT_EQ(weatherHeard(game), clips) << "in the match, weather " << item;
        // The shop's view of the ground sounds as it looks, and falls silent with the rest of the shop.
        game.load("Menu");
        game.press("menu.shop");
        game.press("shop.tab.Weather");
        game.wait(5);
        EXPECT_EQ(weatherHeard(game), clips) << "in the shop, weather " << item;
        if (!clips.empty()) {
            const Object* fall = game.scene().root().findDescendant("Weathers" + std::to_string(item));
            ASSERT_NE(fall, nullptr);
            const auto* sound = fall->findDescendant(item == 2 ? "snow" : "rain")->find<AudioSource>();
            EXPECT_TRUE(sound->playing());
            game.press("shop.tab.Ball");
            EXPECT_FALSE(sound->playing()) << "the ground's view is put away";
        }
    }
}

} // namespace
} // namespace chaman
