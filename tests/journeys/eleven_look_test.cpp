#include "eleven/camera_script.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "scenes/eleven/eleven_teams.h"
#include "support/journey.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace chaman {
namespace {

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
        EXPECT_TRUE(journey.shows("بردی!")) << "and in words, the player's side won";
        EXPECT_TRUE(journey.shows("90:00")) << "the clock stops on the whistle";
        EXPECT_THAT(journey.buttons(), testing::UnorderedElementsAre("eleven.again", "eleven.teams", "exit"))
            << "the ways on, and nothing else to press";
        for (const std::string_view way : {"بازی دوباره", "تیم‌های دیگر", "منو"}) {
            EXPECT_TRUE(journey.shows(way)) << way;
        }
        EXPECT_THAT(smallTexts(journey), IsEmpty()) << "full time " << size;
        picture(journey, "eleven_full_time_" + size);
    }
}

/// The card that holds the goal's words: their rectangles together. None while no "گل!" is read.
std::optional<ScreenRect> goalCard(Journey& journey) {
    std::optional<ScreenRect> card;
    const Object* holder = nullptr;
    for (const ShownText& shown : journey.shownTexts()) {
        holder = shown.text == "گل!" && shown.object ? shown.object->parent() : holder;
    }
    for (const ShownText& shown : journey.shownTexts()) {
        if (holder == nullptr || !shown.object || shown.object->parent() != holder) {
            continue;
        }
        const ScreenRect r = shown.rect;
        const float left = card ? std::min(card->x, r.x) : r.x;
        const float top = card ? std::min(card->y, r.y) : r.y;
        const float right = card ? std::max(card->x + card->width, r.x + r.width) : r.x + r.width;
        const float bottom = card ? std::max(card->y + card->height, r.y + r.height) : r.y + r.height;
        card = ScreenRect{left, top, right - left, bottom - top};
    }
    return card;
}

/// A ball rolled into the goal at that end, with the keepers out of the way, once the camera has come to it.
void rollIntoGoal(Journey& journey, float end) {
    Object& ball = journey.find("Ball");
    ball.get<Sphere>().owner = nullptr;
    for (const std::string_view keeper : {"GoalKeeper", "GoalKeeper_Oponent"}) {
        journey.find(keeper).get<GoalKeeper_Script>().state = GoalKeeper_State::GOAL_KICK;
        journey.place(keeper, {20, 0, journey.find(keeper).position().z});
    }
    const Vec3 shotFrom{1.5F, 0.6F, end * 49};
    // The ball held before the goal until the camera has come to it as it follows the play, then rolled in.
    for (int frame = 0; frame < 150; ++frame) {
        journey.place("Ball", shotFrom);
        ball.get<Body>().setVelocity(Vec3{0});
        journey.runFrames(1);
    }
    ball.get<Body>().setVelocity({0, 0, end * 8});
}

// All through a goal's pause the ball in the net is in sight, clear of the card that says whose goal it is, at either
// end and at either size of screen.
TEST(ElevenLook, TheBallInTheNetShowsBesideTheGoalCard) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const float end : {1.0F, -1.0F}) {
            Journey journey(Driver::Settings{.width = width, .height = height});
            journey.load("TeamPicker");
            journey.press("eleven.play");
            auto* referee = refereeOf(journey.scene());
            tapPass(journey);
            journey.wait(1);
            ASSERT_EQ(referee->state, InGameState::PLAYING);
            rollIntoGoal(journey, end);
            Object& ball = journey.find("Ball");
            const std::string name = fmt::format("{}x{} at {}", width, height, end);
            for (int frame = 0; frame < 60 && referee->state != InGameState::GOAL; ++frame) {
                journey.runFrames(1);
            }
            ASSERT_EQ(referee->state, InGameState::GOAL) << name;
            for (int half = 0; half < 8; ++half) {
                journey.wait(0.5F);
                const std::optional<ScreenRect> card = goalCard(journey);
                ASSERT_TRUE(card) << name;
                constexpr float edge = 20; // the card's own margin round its words
                const ScreenRect around{card->x - edge, card->y - edge, card->width + 2 * edge,
                                        card->height + 2 * edge};
                // The ball, and the goalmouth round it up to the bar: the net it lies in.
                const Vec3 mouth{0, 0, end * 52};
                const std::optional<Vec2> seen = journey.screenPoint(ball);
                ASSERT_TRUE(seen) << name;
                EXPECT_TRUE(seen->x > 0 && seen->x < static_cast<float>(width) && seen->y > 0 &&
                            seen->y < static_cast<float>(height))
                    << name << ": the ball at " << seen->x << ", " << seen->y;
                EXPECT_FALSE(around.contains(*seen)) << name << ": the ball at " << seen->x << ", " << seen->y
                                                     << " under the card after " << half * 0.5F << " s";
                const Camera& lens = *Camera::main(journey.scene());
                for (const Vec3& point :
                     {mouth + Vec3{0, 2.44F, 0}, mouth + Vec3{3.66F, 2.44F, 0}, mouth + Vec3{-3.66F, 2.44F, 0}}) {
                    const Vec3 at = lens.toScreen(point);
                    EXPECT_FALSE(around.contains({at.x, at.y})) << name << ": the bar under the card";
                }
            }
        }
    }
}

// The picker's page has the top bar of every menu page: the player's name, coins and gems along the top, beside its
// title, reached from the menu or opened first, before any page that loads the wallet.
TEST(ElevenLook, ThePickerShowsTheNameAndTheWalletAlongTheTop) {
    for (const bool fromMenu : {true, false}) {
        Journey journey;
        if (fromMenu) {
            journey.startAsNewPlayer("Ali");
            journey.press("menu.eleven");
        } else {
            journey.store().setString("user_name", "Ali");
            journey.set("MoneyAmount", 1234);
            journey.set("GemAmount", 56);
            journey.load("TeamPicker");
        }
        const std::vector<std::string> wanted{"بازی یازده نفره", "Ali", std::to_string(journey.get("MoneyAmount")),
                                              std::to_string(journey.get("GemAmount"))};
        const ScreenRect back = journey.where("back");
        for (const std::string& text : wanted) {
            const std::vector<ShownText> shown = journey.shownTexts();
            const auto found = std::ranges::find_if(shown, [&text](const ShownText& t) { return t.text == text; });
            ASSERT_NE(found, shown.end()) << text << (fromMenu ? " from the menu" : " opened first");
            EXPECT_GT(found->rect.y + found->rect.height / 2, back.y) << text << " along the top, by the back button";
        }
    }
}

// Whatever two sides play, each keeper wears a kit of his own, unlike both sides' shirts and unlike the other keeper's.
TEST(ElevenLook, EachKeeperWearsAKitOfHisOwn) {
    for (const ElevenTeam& home : elevenTeams()) {
        for (const ElevenTeam& away : elevenTeams()) {
            if (kitsLookAlike(home, away)) {
                continue;
            }
            const std::array<art::Kit, 2> keepers = keeperKits(home.shirt, away.shirt);
            const std::string pair = fmt::format("{} against {}", home.name, away.name);
            EXPECT_FALSE(shirtsLookAlike(keepers[0].shirt, keepers[1].shirt)) << pair;
            for (const art::Kit& keeper : keepers) {
                EXPECT_FALSE(shirtsLookAlike(keeper.shirt, home.shirt)) << pair;
                EXPECT_FALSE(shirtsLookAlike(keeper.shirt, away.shirt)) << pair;
            }
        }
    }
    Journey journey;
    journey.load("TeamPicker");
    journey.press("eleven.home.Yellow");
    journey.press("eleven.play");
    const auto torso = [&journey](std::string_view keeper) {
        const Object* part = journey.find(keeper).findDescendant("torso");
        return part ? part->get<Renderer>().material() : nullptr;
    };
    ASSERT_NE(torso("GoalKeeper"), nullptr);
    EXPECT_NE(torso("GoalKeeper"), torso("GoalKeeper_Oponent")) << "the match dresses them so";
}

TEST(ElevenLook, TwoSidesInOneKitAreRefusedUntilTheVisitorsChangeIt) {
    Journey journey;
    journey.load("TeamPicker");
    EXPECT_TRUE(journey.canPress("eleven.play")) << "blue against green";
    journey.press("eleven.away.Blue");
    EXPECT_FALSE(journey.canPress("eleven.play"));
    EXPECT_TRUE(journey.shows("شبیه هم")) << "it says why";
    // Large enough to read at a glance, in two lines of some 26 pixels on the picker's screen, and clear of the
    // button it refuses.
    const std::vector<ShownText> texts = journey.shownTexts();
    const auto shown = [&texts](std::string_view part) {
        const auto it =
            std::ranges::find_if(texts, [part](const ShownText& t) { return t.text.find(part) != std::string::npos; });
        return it == texts.end() ? ScreenRect{} : it->rect;
    };
    const ScreenRect warning = shown("شبیه هم");
    EXPECT_GE(warning.height, 2 * 26.0F);
    EXPECT_FALSE(warning.overlaps(shown("شروع بازی")));
    journey.press("eleven.away.Red");
    EXPECT_FALSE(journey.shows("شبیه هم"));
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
        EXPECT_EQ(journey.shows("شبیه هم"), !pair.plays) << pair.home << " against " << pair.away;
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
