#include "eleven/camera_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "scenes/eleven/eleven_teams.h"
#include "support/journey.h"

#include <filesystem>
#include <fmt/format.h>

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every text in view that is drawn smaller than a child can read, once it has shrunk to fit: "00:00 at 12.5".
std::vector<std::string> smallTexts(Journey& journey) {
    constexpr float smallest = 20;
    constexpr float slack = 0.25F;
    static TextLayouter layouter;
    std::vector<std::string> small;
    for (const ui::Placed& placed : journey.scene().canvas().layout()) {
        const auto* label = placed.object->find<ui::Label>();
        if (label == nullptr || !label->running() || label->text().empty() || placed.opacity <= 0 ||
            placed.rect.intersection(placed.clip).empty()) {
            continue;
        }
        const float size = layouter.layout(label->text(), label->style, placed.rect.size / placed.scale)->size;
        if (size * placed.scale < smallest - slack) {
            small.push_back(fmt::format("{} at {:.1f}", label->text(), size * placed.scale));
        }
    }
    return small;
}

/// Into build/screenshots, for a person to look at, where this machine can draw.
void picture(Journey& journey, std::string_view name) {
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    try {
        journey.shot(folder / fmt::format("{}.png", name));
    } catch (const std::runtime_error&) {
        // Without a way to draw, the rest of the test still stands.
    }
}

void tapPass(Journey& journey) {
    journey.key(Key::z, true);
    journey.runFrames(2);
    journey.key(Key::z, false);
}

// The picker, the match, a corner, a goal and full time, at the smallest and at a large screen: every text large enough
// to read, the buttons saying what they do, and at full time the score with the way out as the one thing to press.
TEST(ElevenLook, EveryScreenReadsAndFullTimeShowsTheScoreAndTheWayOut) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        Journey journey(Driver::Settings{.width = width, .height = height});
        journey.load("TeamPicker");
        EXPECT_THAT(smallTexts(journey), IsEmpty()) << "picker " << size;
        picture(journey, "eleven_picker_" + size);
        journey.press("eleven.play");
        EXPECT_THAT(smallTexts(journey), IsEmpty()) << "match " << size;
        EXPECT_TRUE(journey.shows("شوت")) << size;
        EXPECT_TRUE(journey.shows("پاس")) << size;
        picture(journey, "eleven_match_" + size);

        auto* referee = refereeOf(journey.scene());
        ASSERT_NE(referee, nullptr);
        tapPass(journey);
        journey.wait(1);
        ASSERT_EQ(referee->state, InGameState::PLAYING);
        // Out over the away end line off an away player: the home side's corner, seen from behind the taker.
        Object& ball = journey.find("Ball");
        ball.get<Sphere>().owner = nullptr;
        referee->lastTouched = journey.find("OponentTeam");
        journey.place("Ball", {12, 0.5F, 56});
        journey.wait(3);
        ASSERT_EQ(referee->state, InGameState::CORNER_CHASING) << size;
        EXPECT_THAT(smallTexts(journey), IsEmpty()) << "corner " << size;
        picture(journey, "eleven_corner_" + size);
        tapPass(journey);
        for (int second = 0; second < 10 && referee->state != InGameState::PLAYING; ++second) {
            journey.wait(1);
        }
        ASSERT_EQ(referee->state, InGameState::PLAYING) << size;

        // A shot rolling in past the keeper, with the camera already on it as it would be after following the play.
        ball.get<Sphere>().owner = nullptr;
        const Vec3 shotFrom{2.2F, 0.6F, 50.6F};
        journey.place("Ball", shotFrom);
        ball.get<Body>().setVelocity({0, 0, 5});
        Object& camera = journey.find("MainCamera");
        camera.setPosition(shotFrom + camera.get<Camera_Script>().targetOffsetPos);
        camera.lookAt(shotFrom);
        journey.wait(0.8F);
        ASSERT_EQ(referee->state, InGameState::GOAL) << size;
        EXPECT_EQ(referee->score_local, 1);
        picture(journey, "eleven_goal_" + size);

        journey.wait(InGameState_Script::goalPause + 0.5F);
        referee->scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
        referee->bFirstHalf = 2;
        tapPass(journey);
        journey.wait(2);
        ASSERT_TRUE(referee->finished()) << size;
        EXPECT_TRUE(journey.shows("پایان بازی"));
        EXPECT_TRUE(journey.shows("1 - 0")) << "the final score";
        EXPECT_TRUE(journey.shows("90:00")) << "the clock stops on the whistle";
        EXPECT_THAT(journey.buttons(), ElementsAre("exit")) << "the way out, and nothing else to press";
        EXPECT_THAT(smallTexts(journey), IsEmpty()) << "full time " << size;
        picture(journey, "eleven_full_time_" + size);
    }
}

TEST(ElevenLook, TwoSidesInOneKitAreRefusedUntilTheVisitorsChangeIt) {
    Journey journey;
    journey.load("TeamPicker");
    EXPECT_TRUE(journey.canPress("eleven.play")) << "blue against green";
    journey.press("eleven.away.Blue");
    EXPECT_FALSE(journey.canPress("eleven.play"));
    EXPECT_TRUE(journey.shows("هم‌رنگ")) << "it says why";
    journey.press("eleven.away.Red");
    EXPECT_FALSE(journey.shows("هم‌رنگ"));
    journey.press("eleven.play");
    EXPECT_EQ(journey.scene().name(), "Football_match");
}

// Kits that a player would take for one another are refused as one kit is, and the pairs that looked alike before
// (a white side mostly in navy, a black side striped in yellow) now play.
TEST(ElevenLook, KitsMuchAlikeAreRefusedAndTheRestPlay) {
    struct Pair {
        std::string_view home;
        std::string_view away;
        bool plays;
    };
    for (const Pair& pair :
         {Pair{"White", "Blue", true}, Pair{"Black", "Yellow", true}, Pair{"Yellow", "Orange", false},
          Pair{"Red", "Orange", false}, Pair{"Blue", "Purple", false}, Pair{"Green", "White", true},
          Pair{"Purple", "Black", true}}) {
        Journey journey;
        journey.load("TeamPicker");
        journey.press(fmt::format("eleven.home.{}", pair.home));
        journey.press(fmt::format("eleven.away.{}", pair.away));
        EXPECT_EQ(journey.canPress("eleven.play"), pair.plays) << pair.home << " against " << pair.away;
        EXPECT_EQ(journey.shows("هم‌رنگ"), !pair.plays) << pair.home << " against " << pair.away;
    }
    // A team called white looks white: its shirt, its shorts and its socks, with only a collar in another colour.
    const art::Kit white = elevenKit(*elevenTeam("White"));
    for (const Color part : {white.shirt, white.shorts, white.socks}) {
        EXPECT_GT(std::min({part.r, part.g, part.b}), 0.9F);
    }
    EXPECT_EQ(white.pattern, art::KitPattern::plain);
}

} // namespace
} // namespace chaman
