#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace chaman {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

void tap(Journey& journey, Key key) {
    journey.key(key, true);
    journey.runFrames(2);
    journey.key(key, false);
    journey.runFrames(1);
}

std::vector<std::string> heard(Journey& journey) {
    return journey.game().audio().takeStarted();
}

InGameState_Script& startMatch(Journey& journey) {
    journey.load("TeamPicker");
    journey.press("eleven.play");
    auto* referee = refereeOf(journey.scene());
    EXPECT_NE(referee, nullptr);
    return *referee;
}

InGameState_Script& kickOff(Journey& journey) {
    InGameState_Script& referee = startMatch(journey);
    tap(journey, Key::z);
    journey.wait(1);
    return referee;
}

void playOn(Journey& journey, InGameState_Script& referee) {
    for (int second = 0; second < 15 && referee.state != InGameState::PLAYING; ++second) {
        journey.wait(1);
    }
    ASSERT_EQ(referee.state, InGameState::PLAYING);
}

// From the kick-off to full time the match is heard: the crowd, the whistle at each kick-off, for a ball out, at the
// goal, at half-time and at full time, the boots on the ball, the net, the cheers and the home end's song, and the
// commentator at the kick-off and the goal; and all through the goal's pause the screen says whose goal it was.
TEST(ElevenHeard, EveryMomentOfTheMatchIsHeardAndAGoalIsShown) {
    Journey journey;
    InGameState_Script& referee = kickOff(journey);
    const std::vector<std::string> atKickOff = heard(journey);
    EXPECT_THAT(atKickOff, IsSupersetOf({"crowd/bed", "whistle/start", "ball/kick", "commentary/1/kick_off"}))
        << "the kick-off pass";
    EXPECT_THAT(atKickOff, Contains(testing::StartsWith("chant/"))) << "the home end sings";

    referee.lastTouched = journey.find("OponentTeam");
    journey.place("Ball", {-35.5F, 0.2F, 5});
    journey.wait(0.2F);
    ASSERT_EQ(referee.state, InGameState::THROW_IN);
    EXPECT_THAT(heard(journey), Contains("whistle/start")) << "out over the sideline";
    for (int second = 0; second < 12 && referee.state != InGameState::PLAYING; ++second) {
        if (referee.waitsForUser()) {
            tap(journey, Key::z);
        }
        journey.wait(1);
    }
    ASSERT_EQ(referee.state, InGameState::PLAYING);
    EXPECT_THAT(heard(journey), Contains(testing::StartsWith("ball/kick"))) << "the throw";

    journey.place("Ball", {0, 0.3F, 53.2F});
    journey.wait(0.5F);
    ASSERT_EQ(referee.state, InGameState::GOAL);
    const std::vector<std::string> atGoal = heard(journey);
    EXPECT_THAT(atGoal, IsSupersetOf({"whistle/goal", "ball/net", "crowd/cheer"}));
    EXPECT_THAT(atGoal, Contains(testing::AnyOf("commentary/1/goal", "commentary/1/what_a_goal")));
    for (int second = 0; second < 3; ++second) {
        EXPECT_TRUE(journey.shows("گل!")) << "after " << second << " s of the pause";
        EXPECT_TRUE(journey.shows("آبی")) << "whose goal";
        journey.wait(1);
    }
    playOn(journey, referee);
    EXPECT_FALSE(journey.shows("گل!")) << "gone with the pause";
    const std::vector<std::string> afterGoal = heard(journey);
    EXPECT_THAT(afterGoal, Contains("whistle/start")) << "the other side's kick-off";
    EXPECT_THAT(afterGoal, Contains(testing::StartsWith("chant/"))) << "the home end sings its goal";

    referee.scorerTime->timeMatch = InGameState_Script::halfTime * 60 - 1;
    journey.wait(1);
    ASSERT_TRUE(referee.atHalfTime());
    EXPECT_THAT(heard(journey), IsSupersetOf({"whistle/end", "crowd/applause"}));
    journey.wait(InGameState_Script::halfTimeBreak + 0.5F);
    tap(journey, Key::z);
    journey.wait(1);
    EXPECT_THAT(heard(journey), Contains("whistle/start")) << "the second half";

    referee.scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
    journey.wait(1);
    ASSERT_TRUE(referee.finished());
    ASSERT_EQ(referee.score_local, 1);
    const std::vector<std::string> atFullTime = heard(journey);
    EXPECT_THAT(atFullTime, Contains("whistle/end"));
    EXPECT_THAT(atFullTime, Contains("crowd/cheer")) << "the home crowd cheers a win";
    EXPECT_THAT(atFullTime, Not(Contains("crowd/ooh")));
}

/// What the match sounds in the seconds after the ball is set loose at a point, at a speed.
std::vector<std::string> heardAfter(Vec3 at, Vec3 velocity, float seconds, bool keeperAway = false) {
    Journey journey;
    InGameState_Script& referee = kickOff(journey);
    if (keeperAway) {
        journey.find("GoalKeeper_Oponent").hide();
    }
    Sphere& sphere = journey.find("Ball").get<Sphere>();
    journey.wait(1); // for the commentator's word on the kick-off to end
    sphere.owner = nullptr;
    referee.lastTouched = journey.find("OponentTeam");
    heard(journey);
    journey.place("Ball", at);
    sphere.body().setVelocity(velocity);
    journey.wait(seconds);
    return heard(journey);
}

// The ball is heard on what it meets: a keeper's gloves, the woodwork, a head, the turf; the commentator names a save,
// and a hard shot saved, a shot off the woodwork or one just wide makes the crowd gasp, where a ball rolled to the
// keeper or one far wide does not.
TEST(ElevenHeard, TheBallIsHeardOnWhatItMeetsAndTheCrowdGaspsAtANearThing) {
    struct Case {
        std::string_view what;
        Vec3 at;
        Vec3 velocity;
        bool keeperAway;
        std::vector<std::string> heard;
        std::vector<std::string> notHeard;
    };
    const std::vector<std::string> gasp{"crowd/ooh"};
    const Case cases[] = {
        {"rolled into the keeper's hands", {0.5F, 0.2F, -47}, Vec3{0}, false, {"ball/catch"}, gasp},
        {"a low shot at the keeper",
         {0.3F, 0.3F, -42},
         {0, 0, -16},
         false,
         {"ball/catch", "commentary/1/keeper_saves"},
         gasp},
        {"a hard low shot at the keeper",
         {0.3F, 0.3F, -38},
         {0, 0, -28},
         false,
         {"ball/catch", "crowd/ooh", "commentary/1/keeper_saves"},
         {}},
        {"a shot onto the post",
         {3.66F, 1, 44},
         {0, 0, 20},
         true,
         {"ball/post", "crowd/ooh", "commentary/1/hit_the_post"},
         {}},
        {"a shot onto the bar", {1, 2.5F, 50}, {0, 0, 20}, true, {"ball/post", "crowd/ooh"}, {}},
        {"a shot just wide", {5.5F, 0.5F, 44}, {0, 0, 20}, true, {"crowd/ooh", "commentary/1/so_close"}, {}},
        {"a shot far wide", {16, 0.5F, 44}, {0, 0, 20}, true, {}, gasp},
        {"a ball dropped on the turf", {-30, 5, 30}, Vec3{0}, false, {"ball/bounce"}, gasp},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> sounds = heardAfter(c.at, c.velocity, 1.5F, c.keeperAway);
        EXPECT_THAT(sounds, IsSupersetOf(c.heard)) << c.what;
        for (const std::string& clip : c.notHeard) {
            EXPECT_THAT(sounds, Not(Contains(clip))) << c.what;
        }
    }
}

// A shot at the keeper is heard for what he did with it: one he catches is a catch and a save, one he turns away or
// out of play is a save but no catch nor a near miss, and one he gets a touch to that goes in all the same is neither.
TEST(ElevenHeard, TheCommentatorCallsASaveOnlyForAShotThatStaysOut) {
    struct Case {
        std::string_view what;
        Vec2 offHim; // across and up, from his feet
        bool goal;
        std::vector<std::string> heard;
        std::vector<std::string> notHeard;
    };
    const Case cases[] = {
        {"caught", {0.3F, 0.3F}, false, {"ball/catch", "commentary/1/keeper_saves"}, {}},
        {"turned away", {0.2F, 1}, false, {"commentary/1/keeper_saves"}, {"ball/catch"}},
        {"turned out", {0.4F, 1.6F}, false, {"commentary/1/keeper_saves"}, {"ball/catch", "commentary/1/so_close"}},
        {"touched, and in", {0.6F, 1}, true, {"commentary/1/goal"}, {"ball/catch", "commentary/1/keeper_saves"}},
    };
    for (const Case& c : cases) {
        Journey journey;
        InGameState_Script& referee = kickOff(journey);
        Sphere& sphere = journey.find("Ball").get<Sphere>();
        journey.wait(1);
        sphere.owner = nullptr;
        referee.lastTouched = journey.find("OponentTeam");
        Object& keeper = journey.find("GoalKeeper_Oponent");
        const Vec3 him = keeper.position();
        heard(journey);
        journey.place("Ball", {him.x + c.offHim.x, c.offHim.y, him.z - 1.5F});
        sphere.body().setVelocity({0, 0, 28});
        journey.wait(1.5F);
        ASSERT_EQ(referee.lastTouched, &keeper) << c.what << ": he never touched it";
        ASSERT_EQ(referee.state == InGameState::GOAL, c.goal) << c.what;
        const std::vector<std::string> sounds = heard(journey);
        EXPECT_THAT(sounds, IsSupersetOf(c.heard)) << c.what;
        for (const std::string& clip : c.notHeard) {
            EXPECT_THAT(sounds, Not(Contains(clip))) << c.what;
        }
    }
}

// A ball that drops on a man's head is a header, heard as one and not as a kick.
TEST(ElevenHeard, AHeaderIsHeard) {
    Journey journey;
    InGameState_Script& referee = kickOff(journey);
    Object& man = journey.find("away 5");
    man.get<Player_Script>().state = Player_State::MOVE_AUTOMATIC;
    Sphere& sphere = journey.find("Ball").get<Sphere>();
    sphere.owner = nullptr;
    referee.lastTouched = man;
    heard(journey);
    journey.place("Ball", man.position() + Vec3{0, 2.4F, 0});
    sphere.body().setVelocity({0, -5, 0});
    journey.runFrames(10);
    const std::vector<std::string> sounds = heard(journey);
    EXPECT_THAT(sounds, Contains("ball/head"));
}

// At full time the home crowd answers the result: a cheer for a win, a groan for a loss, and for a draw, goals or
// none, applause for both sides, neither glad nor sorry.
TEST(ElevenHeard, TheCrowdAtFullTimeAnswersTheResult) {
    struct Case {
        int home;
        int away;
        std::string_view answer;
    };
    const std::vector<std::string> answers{"crowd/cheer", "crowd/groan", "crowd/ooh", "crowd/applause"};
    for (const Case& c : {Case{2, 1, "crowd/cheer"}, Case{0, 1, "crowd/groan"}, Case{1, 1, "crowd/applause"},
                          Case{0, 0, "crowd/applause"}}) {
        Journey journey;
        InGameState_Script& referee = kickOff(journey);
        referee.scorerTime->timeMatch = InGameState_Script::halfTime * 60 - 1;
        journey.wait(InGameState_Script::halfTimeBreak + 1.5F);
        tap(journey, Key::z);
        journey.wait(1);
        referee.score_local = c.home;
        referee.score_visiting = c.away;
        heard(journey);
        referee.scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
        journey.wait(1);
        ASSERT_TRUE(referee.finished()) << c.home << " - " << c.away;
        std::vector<std::string> crowd;
        std::ranges::copy_if(heard(journey), std::back_inserter(crowd),
                             [&answers](const std::string& clip) { return std::ranges::count(answers, clip) > 0; });
        EXPECT_THAT(crowd, testing::ElementsAre(std::string(c.answer))) << c.home << " - " << c.away;
    }
}

// The arrow and Escape ask before giving up a match, and the match stands still while they ask; at full time Return
// plays the same two sides again and Escape leaves for the menu.
TEST(ElevenHeard, LeavingAsksFirstAndFullTimeGoesOnByKey) {
    for (const Key way : {Key::escape, Key::enter}) {
        Journey journey;
        InGameState_Script& referee = startMatch(journey);
        tap(journey, Key::escape);
        journey.wait(0.5F);
        tap(journey, Key::z);
        journey.wait(1);
        EXPECT_EQ(referee.state, InGameState::PREPARE_TO_KICK_OFF) << "Z under the question kicks nothing off";
        tap(journey, Key::escape);
        journey.wait(0.5F);
        EXPECT_EQ(referee.state, InGameState::PREPARE_TO_KICK_OFF) << "nor after it";
        tap(journey, Key::z);
        journey.wait(1);
        ASSERT_EQ(referee.state, InGameState::PLAYING);
        for (const auto leave : {+[](Journey& j) { tap(j, Key::escape); }, +[](Journey& j) { j.press("exit"); }}) {
            leave(journey);
            journey.wait(0.5F);
            EXPECT_EQ(journey.scene().name(), "Football_match") << "it asks first";
            EXPECT_TRUE(journey.shows("بازی را نیمه‌کاره رها می‌کنی؟"));
            EXPECT_THAT(journey.buttons(), Not(Contains("exit"))) << "under the question";
            const float clock = referee.scorerTime->timeMatch;
            journey.wait(2);
            EXPECT_EQ(referee.scorerTime->timeMatch, clock) << "the match waits for the answer";
            tap(journey, Key::escape);
            journey.wait(0.5F);
            EXPECT_FALSE(journey.shows("بازی را نیمه‌کاره رها می‌کنی؟")) << "Escape says no";
            journey.wait(1);
            EXPECT_GT(referee.scorerTime->timeMatch, clock) << "and play goes on";
        }

        referee.scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
        referee.bFirstHalf = 2;
        journey.wait(2);
        ASSERT_TRUE(referee.finished());
        tap(journey, way);
        journey.wait(1);
        EXPECT_EQ(journey.scene().name(), way == Key::escape ? "Menu" : "Football_match");
        if (way == Key::enter) {
            const InGameState_Script* again = refereeOf(journey.scene());
            ASSERT_NE(again, nullptr);
            EXPECT_FALSE(again->finished()) << "a new match";
        }
    }
}

// At full time the match's own keys press the panel as Return does, playing the same sides again, but a Z pressed
// to pass just as the whistle went, or again a second later, does not: it waits for the player to read the result.
TEST(ElevenHeard, ZAndXPressTheFullTimePanelOnceItIsSeen) {
    for (const Key key : {Key::z, Key::x}) {
        Journey journey;
        InGameState_Script& referee = kickOff(journey);
        referee.scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
        referee.bFirstHalf = 2;
        for (int frame = 0; frame < 120 && !referee.finished(); ++frame) {
            journey.runFrames(1);
        }
        ASSERT_TRUE(referee.finished());
        for (const float after : {0.2F, 1.2F}) {
            journey.wait(after - (after > 1 ? 0.2F : 0));
            tap(journey, key);
            journey.runFrames(10);
            EXPECT_TRUE(refereeOf(journey.scene())->finished())
                << "still the match that ended " << after << " s on, by " << static_cast<int>(key);
            EXPECT_TRUE(journey.shows("بازی دوباره"));
        }
        journey.wait(1);
        tap(journey, key);
        journey.wait(1);
        const InGameState_Script* again = refereeOf(journey.scene());
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->finished()) << "a new match, by " << static_cast<int>(key);
    }
}

// The question before leaving is answered by the keys as well: asked by Escape, it shows the ring on staying, the
// arrows move it, and Return, Z or X press it; once it is answered the arrows steer again.
TEST(ElevenHeard, TheKeysAnswerTheQuestionBeforeLeaving) {
    constexpr std::string_view question = "بازی را نیمه‌کاره رها می‌کنی؟";
    const auto focused = [](Journey& journey) {
        const ui::Button* focus = journey.scene().canvas().focus();
        return focus ? focus->object().name() : std::string{};
    };
    for (const Key press : {Key::enter, Key::z, Key::x}) {
        Journey journey;
        InGameState_Script& referee = kickOff(journey);
        tap(journey, Key::escape);
        journey.wait(1.5F);
        ASSERT_TRUE(journey.shows(question));
        EXPECT_EQ(focused(journey), "confirm.no") << "the ring starts on staying";
        tap(journey, press);
        journey.wait(0.5F);
        EXPECT_FALSE(journey.shows(question)) << "stays, by " << static_cast<int>(press);
        const float clock = referee.scorerTime->timeMatch;
        journey.wait(1);
        EXPECT_GT(referee.scorerTime->timeMatch, clock) << "play goes on";
        tap(journey, Key::right);
        EXPECT_EQ(focused(journey), "confirm.no") << "the arrows steer again, and move no ring";

        tap(journey, Key::escape);
        journey.wait(1.5F);
        tap(journey, Key::right);
        EXPECT_EQ(focused(journey), "confirm.yes");
        tap(journey, press);
        journey.wait(1);
        EXPECT_EQ(journey.scene().name(), "Menu") << "leaves, by " << static_cast<int>(press);
    }
}

/// A match of these two sides, at its full time.
InGameState_Script& atFullTime(Journey& journey, std::string_view home, std::string_view away) {
    journey.load("TeamPicker");
    journey.press(fmt::format("eleven.home.{}", home));
    journey.press(fmt::format("eleven.away.{}", away));
    journey.press("eleven.play");
    InGameState_Script& referee = *refereeOf(journey.scene());
    tap(journey, Key::z);
    referee.scorerTime->timeMatch = InGameState_Script::fullTime * 60 - 1;
    referee.bFirstHalf = 2;
    journey.wait(2);
    EXPECT_TRUE(referee.finished());
    return referee;
}

// The result panel offers the ways a player expects, by mouse or touch as by keys: the same two sides again, a new
// pick of sides, or the menu.
TEST(ElevenHeard, FullTimeOffersTheSameSidesAgainANewPickOrTheMenu) {
    for (const bool byTouch : {false, true}) {
        Journey journey;
        atFullTime(journey, "Red", "Yellow");
        EXPECT_THAT(journey.buttons(), testing::UnorderedElementsAre("eleven.again", "eleven.teams", "exit"));
        const auto use = [&](std::string_view name) {
            if (!byTouch) {
                journey.press(name);
                return;
            }
            const ScreenRect at = journey.where(name);
            const Vec2 middle{at.x + at.width / 2, at.y + at.height / 2};
            journey.touch(1, Touch::Phase::began, middle);
            journey.runFrames(2);
            journey.touch(1, Touch::Phase::ended, middle);
            journey.runFrames(2);
        };
        use("eleven.again");
        journey.wait(1);
        ASSERT_EQ(journey.scene().name(), "Football_match");
        const InGameState_Script* again = refereeOf(journey.scene());
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->finished());
        EXPECT_EQ(again->score_local + again->score_visiting, 0);
        EXPECT_TRUE(journey.shows("قرمز") && journey.shows("زرد")) << "the same two sides";

        atFullTime(journey, "Red", "Yellow");
        use("eleven.teams");
        journey.wait(1);
        EXPECT_EQ(journey.scene().name(), "TeamPicker");
        EXPECT_THAT(journey.buttons(), Contains("eleven.play"));
    }
    // Return presses where the keys stand, and so do the match's own keys.
    for (const Key press : {Key::enter, Key::z, Key::x}) {
        Journey journey;
        atFullTime(journey, "Red", "Yellow");
        tap(journey, Key::left); // the first arrow shows where the keys stand: on playing again
        tap(journey, Key::left);
        tap(journey, press);
        journey.wait(1);
        EXPECT_EQ(journey.scene().name(), "TeamPicker")
            << "the arrows lead from playing again to a new pick, pressed by " << static_cast<int>(press);
    }
}

} // namespace
} // namespace chaman
