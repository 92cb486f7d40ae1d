#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven/tags.h"
#include "eleven_sight.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/ui/screen_overlay.h"
#include "platform/ui/screen_picture.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>

namespace chaman {
namespace {

constexpr std::string_view kickOffPrompt = "برای شروع بازی با «پاس / تکل» یا Z پاس بده";
constexpr std::string_view throwInPrompt = "پرتاب اوت: با چپ و راست نشانه بگیر و با Z پرتاب کن";
constexpr std::string_view cornerPrompt = "کرنر: با چپ و راست نشانه بگیر و با Z بزن";

/// The real match, past the home side's kick-off.
class ElevenPlay {
public:
    explicit ElevenPlay(Driver::Settings settings = {}) : journey(std::move(settings)) {
        journey.load("TeamPicker");
        journey.press("eleven.play");
        referee = refereeOf(journey.scene());
        sphere = &journey.find("Ball").get<Sphere>();
    }

    void tap(Key key) {
        journey.key(key, true);
        journey.runFrames(2);
        journey.key(key, false);
    }

    void kickOff() {
        tap(Key::z);
        journey.wait(1);
    }

    /// The ball at a point, loose, at that speed, last touched by the away side.
    void ballAt(Vec3 at, Vec3 velocity = Vec3{0}) {
        sphere->owner = nullptr;
        referee->lastTouched = journey.find("OponentTeam");
        journey.place("Ball", at);
        sphere->body().setVelocity(velocity);
    }

    Vec3 onScreen(Vec3 point) { return Camera::main(journey.scene())->toScreen(point); }

    Journey journey;
    InGameState_Script* referee;
    Sphere* sphere;
};

// A goal is a ball that has crossed the line between the posts and under the bar: the side nets and the roof stop a
// ball from outside, and the net keeps the ball of a goal through the pause. The score is read off the board.
TEST(ElevenRestarts, OnlyABallOverTheLineBetweenThePostsAndUnderTheBarScores) {
    struct Shot {
        std::string_view what;
        Vec3 from;
        Vec3 velocity;
        bool goal;
    };
    const Shot shots[] = {
        {"wide of a post, at rest", {5, 0.3F, 53}, Vec3{0}, false},
        {"wide of a post, rolling at the side net", {7, 0.3F, 53.2F}, {-14, 0, 0}, false},
        {"over the bar, at rest", {1.5F, 3.2F, 52.6F}, Vec3{0}, false},
        {"over the bar, dropping beyond it", {1.5F, 3.4F, 51.5F}, {0, 0, 3}, false},
        {"between the posts under the bar, at rest", {1.5F, 1, 53}, Vec3{0}, true},
        {"struck in through the mouth", {2.5F, 0.5F, 42}, {0, 2, 26}, true},
        {"rolling slowly over the line", {1, 0.2F, 51.6F}, {0, 0, 2}, true},
    };
    for (const Shot& shot : shots) {
        ElevenPlay play;
        play.kickOff();
        play.journey.find("GoalKeeper_Oponent").hide();
        play.ballAt(shot.from, shot.velocity);
        const Object& ball = play.sphere->object();
        for (int frame = 0; frame < 180; ++frame) {
            play.journey.runFrames(1);
            if (play.referee->state == InGameState::GOAL) {
                ASSERT_GT(ball.position().z, 52) << shot.what << ": the net holds the ball through the pause";
            }
        }
        EXPECT_TRUE(play.journey.shows(shot.goal ? "1 - 0" : "0 - 0")) << shot.what;
    }
}

// A finger that lifts from a button while the joystick's finger, which landed after it, rests on the knob.
TEST(ElevenRestarts, AButtonLiftedWhileTheJoystickIsHeldStillActs) {
    for (const auto& [button, acted] :
         {std::pair{"shoot", Player_State::SHOOTING}, std::pair{"pass", Player_State::PASSING}}) {
        ElevenPlay play;
        play.kickOff();
        Object& receiver = play.referee->passed->object();
        auto& player = receiver.get<Player_Script>();
        play.sphere->owner = receiver;
        play.sphere->inputPlayer = receiver;
        player.state = Player_State::CONTROLLING;
        const Vec2 on = play.journey.find(button).get<ui::ScreenPicture>().rect.centre();
        const Vec2 knob = play.journey.find("joystick").get<ui::ScreenPicture>().rect.centre();
        play.journey.touch(1, Touch::Phase::began, on);
        play.journey.runFrames(10);
        play.journey.touch(2, Touch::Phase::began, knob);
        play.journey.runFrames(5);
        play.journey.touch(1, Touch::Phase::ended, on);
        bool done = false;
        for (int frame = 0; frame < 4 && !done; ++frame) {
            play.journey.runFrames(1);
            done = player.state == acted;
        }
        EXPECT_TRUE(done) << button;
        play.journey.touch(2, Touch::Phase::ended, knob);
    }
}

TEST(ElevenRestarts, AShotLetGoDuringTheKickOffWaitIsNotKeptForTheReceiver) {
    ElevenPlay play;
    play.journey.key(Key::x, true);
    play.journey.wait(0.3F);
    play.journey.key(Key::x, false);
    play.journey.wait(0.3F);
    play.tap(Key::z);
    // The pass comes off his chest: he runs on to it.
    play.journey.key(Key::right, true);
    auto& receiver = play.referee->passed->object().get<Player_Script>();
    bool received = false;
    for (int frame = 0; frame < 360; ++frame) {
        play.journey.runFrames(1);
        received = received || play.sphere->owner == &receiver.object();
        for (Object* player : play.journey.scene().findAllByTag("PlayerTeam1")) {
            ASSERT_NE(player->get<Player_Script>().state, Player_State::SHOOTING) << "frame " << frame;
        }
    }
    EXPECT_TRUE(received) << "the kick-off pass reached him";
}

// While the game waits for the player the screen says what to press; the camera comes near a throw-in's taker, a
// ring shows where a corner will come down, and the stick turns the aim steadily.
TEST(ElevenRestarts, ARestartThatWaitsForThePlayerSaysWhatToPressAndShowsItsTaker) {
    ElevenPlay play;
    EXPECT_TRUE(play.journey.shows(kickOffPrompt));
    play.kickOff();
    EXPECT_FALSE(play.journey.shows(kickOffPrompt));

    play.ballAt({-35.5F, 0.2F, 5});
    play.journey.wait(3);
    ASSERT_EQ(play.referee->state, InGameState::THROW_IN_CHASING);
    EXPECT_TRUE(play.journey.shows(throwInPrompt));
    const Vec3 taker = play.referee->candidateToThrowIn->position();
    const float tall = play.onScreen(taker + Vec3{0, 1.8F, 0}).y - play.onScreen(taker).y;
    EXPECT_GT(tall, 80) << "the far taker stands large enough to see, in pixels";
    play.tap(Key::z);
    play.journey.wait(2);
    EXPECT_FALSE(play.journey.shows(throwInPrompt));
    EXPECT_LT(std::abs(play.sphere->object().position().x), 34) << "thrown onto the pitch";

    play.referee->state = InGameState::PLAYING;
    play.ballAt({12, 0.2F, 53});
    play.journey.wait(2.5F);
    ASSERT_EQ(play.referee->state, InGameState::CORNER_CHASING);
    EXPECT_TRUE(play.journey.shows(cornerPrompt));
    const Object& mark = play.journey.find("Landing");
    ASSERT_TRUE(mark.shown());
    const Vec3 first = mark.position();
    play.journey.key(Key::left, true);
    play.journey.wait(0.5F);
    play.journey.key(Key::left, false);
    play.journey.runFrames(1);
    const Vec3 spot = play.sphere->object().position();
    const Vec3 aimed = mark.position();
    const float turned = glm::degrees(std::acos(glm::dot(normalized(first - spot), normalized(aimed - spot))));
    EXPECT_GT(turned, 5) << "the stick turns the aim";
    EXPECT_LT(turned, 30) << "and not in a flash";
    EXPECT_LT(std::abs(aimed.x), 34);
    EXPECT_LT(std::abs(aimed.z), 52) << "the aim lands on the pitch";
    play.tap(Key::z);
    const Object& ball = play.sphere->object();
    bool rose = false;
    for (int frame = 0; frame < 300; ++frame) {
        play.journey.runFrames(1);
        rose = rose || ball.position().y > 1;
        if (rose && ball.position().y < Sphere::radius + 0.1F) {
            break;
        }
    }
    ASSERT_TRUE(rose);
    EXPECT_LT(glm::length(Vec3{ball.position().x, 0, ball.position().z} - aimed), 2)
        << "the corner comes down on the ring";
}

// While play waits on the other side or on a keeper the screen says what goes on, from the whistle until the ball is
// played; a kick-off after a goal is no start of the game; while a shot is wound up it says that the arrows aim it.
TEST(ElevenRestarts, AWaitOnTheOtherSideOrAKeeperSaysWhatGoesOn) {
    struct Wait {
        std::string_view what;
        Vec3 at;
        bool homeTouched;
        std::string_view said;
    };
    const Wait waits[] = {
        {"their throw-in", {-35.5F, 0.2F, 5}, true, "پرتاب اوت حریف"},
        {"their corner", {12, 0.2F, -53}, true, "کرنر حریف"},
        {"their goal kick", {12, 0.2F, 53}, true, "ضربهٔ دروازهٔ حریف"},
        {"our goal kick",
         {12, 0.2F, -53},
         false,
         "ضربهٔ دروازه: دروازه‌بانت توپ را می‌زند"},
    };
    for (const Wait& wait : waits) {
        ElevenPlay play;
        play.kickOff();
        play.ballAt(wait.at);
        if (wait.homeTouched) {
            play.referee->lastTouched = play.journey.find("PlayerTeam1");
        }
        play.journey.wait(0.5F);
        EXPECT_TRUE(play.journey.shows(wait.said)) << wait.what << ", at the whistle";
        play.journey.wait(2);
        EXPECT_TRUE(play.journey.shows(wait.said)) << wait.what << ", while it is taken";
    }

    ElevenPlay play;
    play.kickOff();
    // A ball rolled to the player's keeper a little before his line.
    const Vec3 spot = play.journey.find("GoalKeeper").position();
    play.ballAt(spot + Vec3{0, 0.2F, 3}, {0, 0, -4});
    bool held = false;
    for (int frame = 0; frame < 120 && !held; ++frame) {
        play.journey.runFrames(1);
        held = play.referee->ballHeld();
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(play.journey.shows(
        "توپ در دست دروازه‌بان توست؛ چند لحظه دیگر آن را به بازی برمی‌گرداند"));

    // The other side scores: the player's kick-off that follows is no start of the game.
    ElevenPlay scored;
    scored.kickOff();
    scored.journey.find("GoalKeeper").hide();
    scored.ballAt({1, 1, -53});
    scored.journey.wait(1);
    ASSERT_EQ(scored.referee->state, InGameState::GOAL);
    scored.journey.wait(InGameState_Script::holdOff + InGameState_Script::goalPause + 1);
    ASSERT_TRUE(scored.referee->waitsForUser());
    EXPECT_TRUE(scored.journey.shows("ادامهٔ بازی از وسط زمین: با Z پاس بده"));
    EXPECT_FALSE(scored.journey.shows("برای شروع بازی")) << "a restart after a goal starts no game";

    scored.kickOff();
    Object& receiver = scored.referee->passed->object();
    scored.sphere->owner = receiver;
    scored.sphere->inputPlayer = receiver;
    receiver.get<Player_Script>().state = Player_State::CONTROLLING;
    scored.journey.key(Key::x, true);
    scored.journey.runFrames(6);
    EXPECT_TRUE(scored.journey.shows("شوت: با بالا و پایین گوشهٔ دروازه را نشانه بگیر"));
    scored.journey.key(Key::x, false);
}

// The player's throw-in goes to a team-mate: one comes to stand where it will come down, which a ring shows on the
// screen, with the other side's men clear of him, and he is the first to have the ball, from either touchline.
TEST(ElevenRestarts, TheUsersThrowInGoesToATeamMateWhereTheRingShowsItLands) {
    for (const Vec3& out : {Vec3{-35.5F, 0.2F, 5}, Vec3{35.5F, 0.2F, -30}, Vec3{-35.5F, 0.2F, 40}}) {
        ElevenPlay play;
        play.kickOff();
        play.ballAt(out);
        play.journey.wait(2.5F);
        ASSERT_EQ(play.referee->state, InGameState::THROW_IN_CHASING);
        const Object& mark = play.journey.find("Landing");
        ASSERT_TRUE(mark.shown()) << out.z;
        const std::optional<Vec2> ring = play.journey.screenPoint(mark);
        ASSERT_TRUE(ring);
        EXPECT_TRUE(ring->x > 0 && ring->x < 1280 && ring->y > 0 && ring->y < 720) << "the ring is on the screen";
        const Vec3 landing = mark.position();
        float mate = 1000;
        float other = 1000;
        for (const auto& [tag, nearest] : {std::pair{"PlayerTeam1", &mate}, std::pair{"OponentTeam", &other}}) {
            for (Object* man : play.journey.scene().findAllByTag(tag)) {
                if (man != play.referee->candidateToThrowIn.get()) {
                    *nearest = std::min(*nearest, glm::length(Vec3{man->position().x, 0, man->position().z} - landing));
                }
            }
        }
        EXPECT_LT(mate, 1.5F) << "a team-mate stands where it comes down, " << out.z;
        EXPECT_GT(other, 3) << "the other side gives him room, " << out.z;
        play.tap(Key::z);
        const Object* first = nullptr;
        for (int frame = 0; frame < 240 && !first; ++frame) {
            play.journey.runFrames(1);
            const Object* touched = play.referee->lastTouched.get();
            if (play.referee->state == InGameState::PLAYING && touched != play.referee->candidateToThrowIn.get()) {
                first = touched;
            }
        }
        ASSERT_NE(first, nullptr) << out.z;
        EXPECT_TRUE(isHomeSide(first)) << first->name() << " had it first, " << out.z;
    }
}

// A ball that goes out stays out until the restart: neither the boards nor the man who ran it out, turned back by the
// line, bring it back onto the pitch.
TEST(ElevenRestarts, ABallOutOfPlayStaysOutUntilTheRestart) {
    struct Out {
        std::string_view what;
        Vec3 from;
        Vec3 velocity;
        bool dribbled; ///< The player runs it out at his feet, the arrows held on.
    };
    const Out outs[] = {
        {"dribbled over the near touchline", {30, 0.2F, 45}, Vec3{0}, true},
        {"struck over the far touchline", {-32, 0.2F, -10}, {-16, 0, 0}, false},
        {"struck over the end line, wide", {20, 0.2F, 49}, {0, 0, 16}, false},
    };
    for (const Out& out : outs) {
        ElevenPlay play;
        play.kickOff();
        if (out.dribbled) {
            play.journey.wait(0.5F);
            play.journey.place("home 11", out.from + Vec3{0, -0.2F, -0.8F});
            play.journey.place("Ball", out.from);
            play.journey.wait(0.1F);
            play.journey.key(Key::down, true);
            play.journey.key(Key::right, true);
        } else {
            play.ballAt(out.from, out.velocity);
        }
        const Vec2 half = play.referee->pitchHalf;
        bool wentOut = false;
        float backIn = 0;
        for (int frame = 0; frame < 240 && play.referee->state != InGameState::THROW_IN_CHASING; ++frame) {
            play.journey.runFrames(1);
            const Vec3 at = play.sphere->object().position();
            const float beyond = std::max(std::abs(at.x) - half.x, std::abs(at.z) - half.y);
            wentOut = wentOut || play.referee->state != InGameState::PLAYING;
            if (wentOut && play.referee->timeToChangeState >= 0) {
                backIn = std::max(backIn, -beyond);
            }
        }
        play.journey.key(Key::down, false);
        play.journey.key(Key::right, false);
        ASSERT_TRUE(wentOut) << out.what;
        EXPECT_LT(backIn, 0.5F) << out.what << ": the ball came back onto the pitch";
    }
}

// A press acts when it is made: the player's corner and throw-in leave the taker soon after Z, with no run-up first.
TEST(ElevenRestarts, ThePlayersCornerAndThrowInLeaveSoonAfterThePress) {
    for (const auto& [what, out, waiting] :
         {std::tuple{"corner", Vec3{12, 0.2F, 53}, InGameState::CORNER_CHASING},
          std::tuple{"throw-in", Vec3{-35.5F, 0.2F, 5}, InGameState::THROW_IN_CHASING}}) {
        ElevenPlay play;
        play.kickOff();
        play.ballAt(out);
        play.journey.wait(2.5F);
        ASSERT_EQ(play.referee->state, waiting) << what;
        play.tap(Key::z);
        float left = 0;
        while (left < 2 && play.sphere->body().kinematic()) {
            play.journey.runFrames(1);
            left += 1.0F / 60;
        }
        EXPECT_LT(left, 0.7F) << "the " << what << " left the taker, in seconds";
    }
}

// On a touch screen the prompts name the button that the player sees, and the keys' names are put away; a key of the
// match brings them back. Each prompt fits the screen at both sizes.
TEST(ElevenRestarts, OnATouchScreenThePromptsNameTheButtonThePlayerSees) {
    constexpr std::string_view touchKickOff = "برای شروع بازی «پاس / تکل» را بزن";
    constexpr std::string_view touchThrowIn = "پرتاب اوت: با دسته نشانه بگیر و با «پاس / تکل» پرتاب کن";
    for (const int width : {1280, 1920}) {
        ElevenPlay play(Driver::Settings{.width = width, .height = width * 9 / 16});
        const auto tapAt = [&play](Vec2 pixel) {
            play.journey.touch(1, Touch::Phase::began, pixel);
            play.journey.runFrames(2);
            play.journey.touch(1, Touch::Phase::ended, pixel);
            play.journey.runFrames(2);
        };
        const auto fits = [&play, width](std::string_view prompt) {
            for (const ShownText& text : play.journey.shownTexts()) {
                if (text.text == prompt) {
                    return text.rect.x > 0 && text.rect.x + text.rect.width < static_cast<float>(width);
                }
            }
            return false;
        };
        tapAt({static_cast<float>(width) / 2, static_cast<float>(width) * 0.4F});
        EXPECT_TRUE(fits(touchKickOff)) << width;
        const std::vector<std::string> shown = play.journey.labels();
        for (const std::string_view key : {"Z", "X", "یا کلیدهای جهت‌نما"}) {
            EXPECT_THAT(shown, testing::Not(testing::Contains(key))) << width;
        }
        tapAt(play.journey.where("pass").centre());
        play.journey.wait(1);
        EXPECT_EQ(play.referee->state, InGameState::PLAYING) << "the button took the kick-off, " << width;

        play.ballAt({-35.5F, 0.2F, 5});
        play.journey.wait(3);
        ASSERT_EQ(play.referee->state, InGameState::THROW_IN_CHASING);
        EXPECT_TRUE(fits(touchThrowIn)) << width;
        play.tap(Key::left);
        EXPECT_TRUE(fits(throwInPrompt)) << "back on the keys, " << width;
        EXPECT_TRUE(play.journey.shows("یا کلیدهای جهت‌نما"));

        // The mouse held on the stick, as a finger would be, is a touch player's too.
        Input& input = play.journey.game().input();
        input.reportMouseMove(play.journey.where("joystick").centre());
        input.reportMouseButton(true);
        play.journey.runFrames(2);
        input.reportMouseButton(false);
        play.journey.runFrames(2);
        EXPECT_TRUE(fits(touchThrowIn)) << "by the mouse, " << width;
    }
}

TEST(ElevenRestarts, HalfTimeShowsBrieflyAndTheMarkerPointsWhereThePlayerSteers) {
    ElevenPlay play;
    play.kickOff();
    play.journey.key(Key::right, true);
    play.journey.wait(0.6F);
    const Object& marker = play.journey.find("PlayerSelected");
    const Vec3 from = play.onScreen(marker.position());
    const Vec3 to = play.onScreen(marker.position() + marker.forward());
    play.journey.key(Key::right, false);
    EXPECT_GT(to.x - from.x, 2 * std::abs(to.y - from.y)) << "the arrow points right on the screen";

    // Far from the middle when the whistle goes: the break is still watched from over the halfway line, and the
    // controls are put away until play goes on.
    play.ballAt({-20, 0.2F, 40});
    play.journey.wait(1.5F);
    play.referee->scorerTime->timeMatch = InGameState_Script::halfTime * 60 - 1;
    play.journey.wait(1);
    EXPECT_TRUE(play.journey.shows("پایان نیمهٔ اول"));
    EXPECT_TRUE(play.journey.shows("45:00")) << "the clock stops on the whistle";
    const Vec2 middle{640, 360};
    const std::optional<Vec2> spot = play.journey.screenPoint(play.journey.find("camera focus"));
    ASSERT_TRUE(spot);
    EXPECT_LT(glm::length(*spot - middle), 40) << "the view looks at the middle of the pitch";
    for (const std::string_view control : {"pass", "shoot", "joystick"}) {
        EXPECT_THAT(play.journey.buttons(), testing::Not(testing::Contains(control))) << "at half-time";
    }
    play.journey.wait(InGameState_Script::halfTimeBreak);
    EXPECT_FALSE(play.journey.shows("پایان نیمهٔ اول"));
    EXPECT_THAT(play.journey.buttons(), testing::IsSupersetOf({"pass", "shoot", "joystick"})) << "after the break";
    EXPECT_EQ(play.referee->state, InGameState::PLAYING) << "the away side has kicked off the second half";
}

// At each kick-off the ball lies on the spot and the side not kicking off stands outside the circle; the home side's
// kick-off pass is met by its receiver, with the stick let go, before the other side can walk in and take it.
TEST(ElevenRestarts, KickOffsStandClearOfTheCircleAndTheReceiverRunsOntoThePass) {
    static constexpr float circle = 9.15F;
    ElevenPlay play;
    const auto standClear = [&play](std::string_view side, std::string_view when) {
        for (Object* player : play.journey.scene().findAllByTag(side)) {
            const Vec3 at = player->position();
            EXPECT_GT(glm::length(Vec2{at.x, at.z}), circle) << player->name() << ", " << when;
        }
    };
    play.journey.wait(0.5F);
    const Vec3 ball = play.sphere->object().position();
    EXPECT_LT(glm::length(Vec2{ball.x, ball.z}), 0.05F) << "the ball on the spot";
    standClear(eleven_tag::awayPlayer, "the home kick-off");
    // The taker and the mate he plays it to stand in their own half, the taker beside the ball.
    for (const Player_Script* man : {play.referee->passer.get(), play.referee->passed.get()}) {
        EXPECT_LE(man->object().position().z, 0) << man->object().name() << " in the other side's half";
    }
    EXPECT_LT(glm::length(play.referee->passer->object().position() - ball), 1.2F);
    play.tap(Key::z);
    bool met = false;
    for (int frame = 0; frame < 120 && !met; ++frame) {
        play.journey.runFrames(1);
        met = isHomeSide(play.sphere->owner.get()) && play.sphere->owner.get() != &play.referee->passer->object();
        ASSERT_FALSE(isAwaySide(play.sphere->owner.get())) << "taken by the other side at frame " << frame;
    }
    EXPECT_TRUE(met) << "the receiver has the ball within two seconds";

    // After a home goal, wherever the players stood, the away side kicks off with the home side out of the circle.
    for (Object* player : play.journey.scene().findAllByTag(eleven_tag::homePlayer)) {
        play.journey.place(player->name(), {player->position().x * 0.1F, 0, 2});
    }
    play.ballAt({0, 0.3F, 53.2F});
    play.journey.runFrames(10);
    ASSERT_EQ(play.referee->state, InGameState::GOAL);
    for (int frame = 0; frame < 600 && play.referee->state != InGameState::PLAYING; ++frame) {
        play.journey.runFrames(1);
    }
    ASSERT_EQ(play.referee->state, InGameState::PLAYING) << "the away side has kicked off";
    standClear(eleven_tag::homePlayer, "the away kick-off");
    EXPECT_GE(play.referee->passer_oponent->object().position().z, -0.5F) << "the away taker in his own half";
}

// Once play runs, the team-mates the player does not steer follow it up the pitch instead of standing where the
// kick-off or a throw-in left them.
TEST(ElevenRestarts, ThePlayersTeamMatesFollowPlayAfterAKickOffAndAThrowIn) {
    ElevenPlay play;
    const auto followed = [&play](std::string_view when) {
        std::map<std::string, Vec3> stood;
        for (Object* player : play.journey.scene().findAllByTag(eleven_tag::homePlayer)) {
            stood[std::string(player->name())] = player->position();
        }
        play.ballAt({10, 0.2F, 30});
        play.journey.wait(4);
        int moved = 0;
        for (Object* player : play.journey.scene().findAllByTag(eleven_tag::homePlayer)) {
            const Vec3 was = stood[std::string(player->name())];
            moved += player->position().z > was.z + 3 ? 1 : 0;
            const Player_State state = player->get<Player_Script>().state;
            EXPECT_NE(state, Player_State::RESTING) << player->name() << " " << when;
            EXPECT_NE(state, Player_State::PREPARE_TO_KICK_OFF) << player->name() << " " << when;
        }
        EXPECT_GE(moved, 6) << "team-mates who came up the pitch " << when;
    };
    play.kickOff();
    followed("after the kick-off");
    play.ballAt({-35.5F, 0.2F, -30});
    play.journey.wait(3);
    ASSERT_EQ(play.referee->state, InGameState::THROW_IN_CHASING);
    play.tap(Key::z);
    play.journey.wait(1.5F);
    ASSERT_EQ(play.referee->state, InGameState::PLAYING);
    followed("after a throw-in");
}

// At a corner the side taking it has men in the box before the goal to aim at, and the side defending it has its
// defenders there, whichever end it is.
TEST(ElevenRestarts, PlayersGoUpIntoTheBoxForCorners) {
    for (const bool home : {true, false}) {
        ElevenPlay play;
        play.kickOff();
        const float end = home ? 1.0F : -1.0F;
        play.ballAt({12, 0.2F, end * 53});
        play.referee->lastTouched = play.journey.find(home ? "OponentTeam" : "PlayerTeam1");
        play.journey.wait(2.5F);
        ASSERT_EQ(play.referee->state, InGameState::CORNER_CHASING) << home;
        const auto inTheBox = [&](std::string_view side) {
            int count = 0;
            for (Object* player : play.journey.scene().findAllByTag(side)) {
                const Vec3 at = player->position();
                const float fromLine = 52 - end * at.z;
                const bool before = std::abs(at.x) < 13 && fromLine > 2 && fromLine < 14;
                count += before && player != play.referee->candidateToThrowIn.get() ? 1 : 0;
            }
            return count;
        };
        const std::string_view taking = home ? eleven_tag::homePlayer : eleven_tag::awayPlayer;
        const std::string_view defending = home ? eleven_tag::awayPlayer : eleven_tag::homePlayer;
        EXPECT_GE(inTheBox(taking), 4) << (home ? "home" : "away") << " corner: men to aim at";
        EXPECT_GE(inTheBox(defending), 2) << (home ? "home" : "away") << " corner: men marking them";
    }
}

/// The posts' feet and tops and the middles of both goal lines.
std::vector<Vec3> goalmouths() {
    std::vector<Vec3> points;
    for (const float z : {-52.0F, 52.0F}) {
        for (const float x : {-3.66F, 0.0F, 3.66F}) {
            points.emplace_back(x, 0, z);
            points.emplace_back(x, 2.44F, z);
        }
    }
    return points;
}

// The stick and the buttons lie over the bottom corners of the picture: the ball and both goalmouths never show under
// them, neither for a ball lying near a goal on either side of the pitch nor for one struck fast towards a goal, in a
// window of any shape.
TEST(ElevenRestarts, TheBallAndTheGoalsNeverShowUnderTheControls) {
    struct Case {
        Vec3 from;
        Vec3 velocity;
    };
    const Case cases[] = {{{0, 0.2F, -5}, {0, 1, -28}}, {{20, 0.2F, -44}, Vec3{0}}, {{-25, 0.2F, -47}, Vec3{0}},
                          {{0, 0.2F, 5}, {6, 1, 28}},   {{22, 0.2F, 42}, Vec3{0}},  {{0, 0.3F, 34}, {2.7F, 6, 30}}};
    const std::pair<int, int> windows[] = {{1104, 621}, {1280, 720}, {1920, 1080}, {1024, 768}, {720, 1280}};
    for (const auto& [width, height] : windows) {
        for (const Case& c : cases) {
            ElevenPlay play(Driver::Settings{.width = width, .height = height});
            play.kickOff();
            play.ballAt(c.from, c.velocity);
            std::vector<Vec3> points = goalmouths();
            for (int frame = 0; frame < 150 && play.referee->state == InGameState::PLAYING; ++frame) {
                play.journey.runFrames(1);
                points.push_back(play.sphere->object().position());
                for (const std::string_view control : {"joystick base", "pass", "shoot"}) {
                    const ui::PixelRect rect = play.journey.find(control).get<ui::ScreenPicture>().rect;
                    for (const Vec3& point : points) {
                        const Vec3 seen = play.onScreen(point);
                        ASSERT_FALSE(seen.z > 0 && rect.contains({seen.x, seen.y}))
                            << "frame " << frame << ": " << point.x << ", " << point.y << ", " << point.z << " under "
                            << control << ", the ball from " << c.from.z << ", " << width << "x" << height;
                    }
                }
                points.pop_back();
            }
        }
    }
}

/// How high above the bottom of the picture the lowest solid board shows, as a share of the picture's height: the
/// top edges of the boards that are drawn solid, each a metre long, wherever they stand in front of the view and
/// within it. A board drawn faint lets the play show through.
float lowestBoard(Journey& journey) {
    const Camera& lens = *Camera::main(journey.scene());
    const Letterbox picture = Letterbox::in(journey.game().input().screenSize());
    float lowest = 1;
    for (const auto& line : journey.find("boards").children()) {
        const Renderer* drawn = line->find<Renderer>();
        if (!line->shown() || !drawn || drawn->material()->blend != Blend::opaque) {
            continue;
        }
        const std::string& name = line->name();
        const bool end = name.ends_with("end boards");
        const float out = name == "far boards" || name == "home end boards" ? -1 : 1;
        for (float along = end ? -38 : -57; along <= -along; along += 1) {
            const Vec3 top = end ? Vec3{along, 1, out * 58} : Vec3{out * 39, 1, along};
            const Vec3 seen = lens.toScreen(top);
            const Vec2 at = Vec2{seen.x, seen.y} - picture.origin;
            if (seen.z > 0 && at.x > 0 && at.x < picture.size.x && at.y > 0 && at.y < picture.size.y) {
                lowest = std::min(lowest, at.y / picture.size.y);
            }
        }
    }
    return lowest;
}

// Where the view stands behind a taker or over play by the near touchline, outside the boards, no board comes
// between it and the play to fill the bottom of the picture under the stick and the buttons: at both sides' corners
// at either end and either corner, at a throw-in on either touchline, and in play along the near one.
TEST(ElevenRestarts, NoBoardFillsTheBottomOfTheView) {
    struct Case {
        std::string_view what;
        Vec3 at;
        bool homeTouched;
    };
    const Case cases[] = {{"their corner, near", {20, 0.2F, -53.5F}, true},
                          {"their corner, far", {-20, 0.2F, -53.5F}, true},
                          {"our corner, near", {20, 0.2F, 53.5F}, false},
                          {"our corner, far", {-20, 0.2F, 53.5F}, false},
                          {"their throw-in, near", {35.5F, 0.2F, 10}, true},
                          {"our throw-in, far", {-35.5F, 0.2F, -10}, false},
                          {"play by the near touchline", {31, 0.2F, 0}, false},
                          {"play by the near touchline, near a goal", {31, 0.2F, 40}, false}};
    for (const auto& [width, height] : {std::pair{1104, 621}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const Case& c : cases) {
            ElevenPlay play(Driver::Settings{.width = width, .height = height});
            play.kickOff();
            play.ballAt(c.at);
            if (c.homeTouched) {
                play.referee->lastTouched = play.journey.find("PlayerTeam1");
            }
            const ui::PixelRect stick = play.journey.find("joystick base").get<ui::ScreenPicture>().rect;
            const Letterbox picture = Letterbox::in(play.journey.game().input().screenSize());
            const float stickTop = (stick.corner.y + stick.size.y - picture.origin.y) / picture.size.y;
            float lowest = 1;
            for (int frame = 0; frame < 300; ++frame) {
                play.journey.runFrames(1);
                lowest = std::min(lowest, lowestBoard(play.journey));
            }
            EXPECT_GT(lowest, stickTop) << c.what << ", " << width << "x" << height;
        }
    }
}

/// The men whose feet or head show under the controls just now.
std::set<std::string> menUnderTheControls(Journey& journey) {
    const std::vector<ui::PixelRect> covers = elevenControlCovers(journey);
    const Camera& lens = *Camera::main(journey.scene());
    std::set<std::string> under;
    for (const std::string_view tag : {"PlayerTeam1", "OponentTeam", "GoalKeeper", "GoalKeeper_Oponent"}) {
        for (Object* man : journey.scene().findAllByTag(tag)) {
            for (const float up : {0.0F, 1.8F}) {
                const Vec3 seen = lens.toScreen(man->position() + Vec3{0, up, 0});
                if (seen.z > 0 && std::ranges::any_of(covers, [&](const ui::PixelRect& c) {
                        return c.contains({seen.x, seen.y});
                    })) {
                    under.insert(man->name());
                }
            }
        }
    }
    return under;
}

// While a restart waits, for the player or for the other side, nobody stands under the controls: at the kick-offs of
// both sides, at the corners, throw-ins and goal kicks of both, on either side of the pitch, in windows of three
// shapes.
TEST(ElevenRestarts, NobodyStandsUnderTheControlsWhileARestartWaits) {
    using State = InGameState;
    struct Case {
        std::string_view what;
        std::optional<Vec3> out; ///< Where the ball goes out; none for the first kick-off.
        bool homeTouched;
    };
    const Case cases[] = {{"our kick-off", std::nullopt, false},
                          {"their kick-off", Vec3{1, 1, 53}, true},
                          {"our corner, near", Vec3{20, 0.2F, 53.5F}, false},
                          {"our corner, far", Vec3{-20, 0.2F, 53.5F}, false},
                          {"their corner, near", Vec3{20, 0.2F, -53.5F}, true},
                          {"their corner, far", Vec3{-20, 0.2F, -53.5F}, true},
                          {"our throw-in, near", Vec3{35.5F, 0.2F, 10}, false},
                          {"our throw-in, far", Vec3{-35.5F, 0.2F, -10}, false},
                          {"their throw-in, near", Vec3{35.5F, 0.2F, -10}, true},
                          {"their throw-in, far", Vec3{-35.5F, 0.2F, 10}, true},
                          {"our goal kick", Vec3{12, 0.2F, -53.5F}, false},
                          {"their goal kick", Vec3{12, 0.2F, 53.5F}, true}};
    const std::set<State> waiting{State::PREPARE_TO_KICK_OFF, State::THROW_IN_CHASING, State::THROW_IN_DOING,
                                  State::CORNER_CHASING,      State::CORNER_DOING,     State::GOAL_KICK_RUNNING};
    for (const auto& [width, height] : {std::pair{1104, 621}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const Case& c : cases) {
            ElevenPlay play(Driver::Settings{.width = width, .height = height});
            if (c.out) {
                play.kickOff();
                play.ballAt(*c.out);
                if (c.homeTouched) {
                    play.referee->lastTouched = play.journey.find("PlayerTeam1");
                }
            }
            std::set<std::string> under;
            int settled = 0;
            for (int frame = 0; frame < 60 * 9; ++frame) {
                play.journey.runFrames(1);
                settled = waiting.contains(play.referee->state) ? settled + 1 : 0;
                if (settled > 45) {
                    under.merge(menUnderTheControls(play.journey));
                }
            }
            EXPECT_THAT(under, testing::IsEmpty()) << c.what << ", " << width << "x" << height;
        }
    }
}

/// Where the card of a goal stands on the screen: its word and the scorer's name under it, with the card's edge
/// round them.
std::optional<ScreenRect> goalCard(Journey& journey) {
    constexpr float edge = 20;
    const std::vector<ShownText> shown = journey.shownTexts();
    const auto title = std::ranges::find_if(shown, [](const ShownText& text) { return text.text == "گل!"; });
    if (title == shown.end()) {
        return std::nullopt;
    }
    float low = title->rect.y;
    float high = title->rect.y + title->rect.height;
    for (const ShownText& text : shown) {
        const bool across =
            text.rect.x < title->rect.x + title->rect.width && text.rect.x + text.rect.width > title->rect.x;
        if (across && text.rect.y + text.rect.height <= title->rect.y && text.rect.y > title->rect.y - 120) {
            low = std::min(low, text.rect.y);
        }
    }
    return ScreenRect{title->rect.x - edge * 3, low - edge, title->rect.width + edge * 6, high - low + 2 * edge};
}

// The card that says «گل!» leaves the goal mouth and the ball in the net in sight through the goal's pause, for a
// shot struck in straight, from either side or lifted under the bar, in windows of two shapes.
TEST(ElevenRestarts, TheGoalCardLeavesTheGoalMouthInSight) {
    struct Case {
        Vec3 from;
        Vec3 velocity;
    };
    const Case cases[] = {{{2.5F, 0.5F, 42}, {0, 2, 26}},  {{5, 0.3F, 48}, {-4, 0.5F, 10}},
                          {{-5, 0.3F, 48}, {4, 0.5F, 10}}, {{1, 0.3F, 44}, {0, 4, 14}},
                          {{0, 0.3F, 20}, {2.5F, 2, 30}},  {{0, 0.2F, 20}, Vec3{0}}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const Case& c : cases) {
            ElevenPlay play(Driver::Settings{.width = width, .height = height});
            play.kickOff();
            play.journey.wait(0.5F);
            play.journey.find("GoalKeeper_Oponent").hide();
            if (c.velocity == Vec3{0}) {
                // The player's own long shot, placed into the corner with the arrow held.
                play.journey.place("home 11", c.from + Vec3{0, -0.2F, -0.8F});
                play.journey.place("Ball", c.from);
                play.journey.key(Key::right, true);
                play.journey.key(Key::x, true);
                play.journey.wait(0.3F);
                play.journey.key(Key::x, false);
                play.journey.key(Key::right, false);
            } else {
                play.ballAt(c.from, c.velocity);
            }
            play.journey.wait(0.2F);
            for (int frame = 0; frame < 240 && play.referee->state != InGameState::GOAL; ++frame) {
                play.journey.runFrames(1);
            }
            ASSERT_EQ(play.referee->state, InGameState::GOAL) << c.from.x << ", " << c.velocity.y;
            std::vector<Vec3> points;
            for (const Vec3& point : goalmouths()) {
                if (point.z > 0) {
                    points.push_back(point);
                }
            }
            for (int frame = 0; frame < 120; frame += 10) {
                play.journey.runFrames(10);
                points.push_back(play.sphere->object().position());
                const std::optional<ScreenRect> card = goalCard(play.journey);
                ASSERT_TRUE(card) << "the card shows through the pause";
                for (const Vec3& point : points) {
                    const Vec3 seen = play.onScreen(point);
                    EXPECT_FALSE(seen.z > 0 && seen.x > card->x && seen.x < card->x + card->width && seen.y > card->y &&
                                 seen.y < card->y + card->height)
                        << point.x << ", " << point.y << " under the card, the shot from " << c.from.x << ", "
                        << c.from.z << ", " << width;
                }
                points.pop_back();
            }
        }
    }
}

// A ball out of play runs on to the advertising boards and stops at them, low or in the air, along a side and behind
// a goal; it never passes through them.
TEST(ElevenRestarts, TheBoardsStopABallThatHasGoneOut) {
    // The middles of the boards, which are 0.3 thick.
    constexpr float boardsX = 39;
    constexpr float boardsZ = 58;
    struct Case {
        Vec3 from;
        Vec3 velocity;
    };
    for (const Case& c : {Case{{30, 0.2F, 0}, {25, 0, 3}}, Case{{-30, 0.2F, 20}, {-20, 8, 0}},
                          Case{{15, 0.2F, 48}, {2, 0, 26}}, Case{{-20, 0.2F, -48}, {0, 9, -22}}}) {
        ElevenPlay play;
        play.kickOff();
        play.ballAt(c.from, c.velocity);
        float farthestX = 0;
        float farthestZ = 0;
        for (int frame = 0; frame < 120; ++frame) {
            play.journey.runFrames(1);
            const Vec3 at = play.sphere->object().position();
            farthestX = std::max(farthestX, std::abs(at.x) + Sphere::radius);
            farthestZ = std::max(farthestZ, std::abs(at.z) + Sphere::radius);
        }
        EXPECT_LT(farthestX, boardsX) << "from " << c.from.x << ", " << c.from.z;
        EXPECT_LT(farthestZ, boardsZ) << "from " << c.from.x << ", " << c.from.z;
    }
}

// Once the whistle has gone for a ball over the line, a man who reaches it neither takes it nor counts as its last
// touch: the restart is the one the crossing gave, taken where the ball went out.
TEST(ElevenRestarts, NobodyPlaysTheBallAfterTheWhistle) {
    for (const std::string_view who : {"away 5", "home 5"}) {
        ElevenPlay play;
        play.kickOff();
        play.ballAt({15, Sphere::radius, 51.6F}, {0, 0, 3}); // the away side's, over its own end line
        for (int frame = 0; frame < 60 && play.referee->state == InGameState::PLAYING; ++frame) {
            play.journey.runFrames(1);
        }
        ASSERT_EQ(play.referee->state, InGameState::CORNER) << who;
        Object* lastTouch = play.referee->lastTouched.get();
        for (int frame = 0; frame < 60; ++frame) {
            play.journey.place(who, play.sphere->object().position() - Vec3{0, Sphere::radius, 0.4F});
            play.journey.runFrames(1);
            EXPECT_EQ(play.sphere->owner.get(), nullptr) << who;
        }
        EXPECT_EQ(play.referee->lastTouched.get(), lastTouch) << who;
        play.journey.wait(InGameState_Script::holdOff);
        EXPECT_GE(play.referee->state, InGameState::CORNER_CHASING) << who << ": a corner to the home side";
        EXPECT_LE(play.referee->state, InGameState::CORNER_DONE) << who;
    }
}

// A man set down by the ball during the kick-off pass shoves it hard: it still comes down inside the boards and under
// their lid, and whatever restart follows is taken when the player is asked, so that the clock runs on.
TEST(ElevenRestarts, AShovedBallStaysInTheStadiumAndPlayGoesOn) {
    ElevenPlay play(Driver::Settings{.seed = 11});
    play.journey.key(Key::z, true);
    play.journey.wait(0.05F);
    play.journey.key(Key::z, false);
    play.journey.wait(0.6F);
    play.journey.place("PlayerTeam1", {0, 0, 41.4F});
    play.journey.place("Ball", {0, 0.2F, 42});
    play.journey.key(Key::right, true); // running on at it
    const Object& ball = play.sphere->object();
    const float clockFrom = play.referee->scorerTime->timeMatch;
    float highest = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        play.journey.runFrames(1);
        const Vec3 at = ball.position();
        highest = std::max(highest, at.y);
        ASSERT_TRUE(std::abs(at.x) < 39 && std::abs(at.z) < 58 && at.y < 30 && at.y > 0)
            << "frame " << frame << ": the ball at " << at.x << ", " << at.y << ", " << at.z;
        if (play.referee->waitsForUser()) {
            play.tap(Key::z);
        }
        if (frame == 60) {
            play.journey.key(Key::right, false);
        }
    }
    const bool held = play.journey.find("GoalKeeper").get<GoalKeeper_Script>().holds() ||
                      play.journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>().holds();
    EXPECT_TRUE(ball.position().y < 1 || held) << "it came down, from as high as " << highest;
    EXPECT_GT(play.referee->scorerTime->timeMatch - clockFrom, 60) << "the clock ran on, in game seconds";
}

// A shot goes at one strength however long shoot is held: the power bar shows full from the first frame of the hold,
// and only over the man with the ball, whom letting go would make shoot; without the ball nothing shows, and once
// shoot is let go nothing floats over him, unless he has tired and his stamina's gauge shows it.
TEST(ElevenRestarts, ThePowerBarShowsFullOnlyWhileLettingGoWouldShoot) {
    ElevenPlay play;
    play.kickOff();
    const auto& overlay = play.journey.find("overlay").get<ui::ScreenOverlay>();
    Object& man = play.referee->passed->object();
    auto& script = man.get<Player_Script>();
    for (const bool hasBall : {false, true}) {
        play.ballAt(man.position() + Vec3{hasBall ? 0.0F : 12, 0.2F, 0});
        play.sphere->owner = hasBall ? &man : nullptr;
        play.sphere->inputPlayer = man;
        script.barPosition = 0;
        play.journey.key(Key::x, true);
        play.journey.runFrames(2);
        EXPECT_EQ(overlay.drawn(), hasBall ? 1 : 0) << "the power bar, with the ball " << hasBall;
        EXPECT_EQ(script.barPosition, hasBall ? 63 : 0) << "with the ball " << hasBall;
        play.journey.key(Key::x, false);
        play.journey.runFrames(1);
        play.sphere->owner = hasBall ? &man : nullptr;
        play.sphere->inputPlayer = man;
        script.state = Player_State::CONTROLLING;
        play.journey.runFrames(1);
        EXPECT_EQ(overlay.drawn(), 0) << "no bare bar once shoot is let go, with the ball " << hasBall;
    }
    play.sphere->owner = man;
    script.stamina = 40;
    play.journey.runFrames(1);
    EXPECT_EQ(overlay.drawn(), 1) << "a tired man's stamina";
}

// From the edge of the box, a shot struck with the arrows held (straight at the goal, or leaning up or down) goes in
// between the posts and under the bar, at the side the player leans to, after a tap of the key as after a hold.
TEST(ElevenRestarts, AShotOnTheArrowsGoesAtTheGoalAndATapShootsToo) {
    constexpr float goalLine = 52;
    constexpr float post = 3.66F;
    constexpr float bar = 2.44F;
    struct Case {
        float fromX;
        std::vector<Key> keys;
        float hold;
        float side; ///< Which side of the middle it goes in at: -1, 1, or 0 for either.
    };
    const Case cases[] = {{0, {Key::right}, 0.05F, 0},
                          {0, {Key::right}, 0.6F, 0},
                          {0, {Key::right, Key::up}, 0.05F, -1},
                          {0, {Key::right, Key::down}, 0.6F, 1},
                          {-8, {Key::right, Key::down}, 0.3F, 1},
                          {8, {Key::right, Key::up}, 0.3F, -1},
                          {8, {Key::right}, 0.3F, 0}};
    for (const Case& c : cases) {
        ElevenPlay play;
        play.kickOff();
        auto& keeper = play.journey.find("GoalKeeper_Oponent").get<GoalKeeper_Script>();
        keeper.state = GoalKeeper_State::GOAL_KICK; // out of the way: the aim is tested, not the save
        play.journey.place("GoalKeeper_Oponent", {30, 0, 50});
        for (Object* other : play.journey.scene().findAllByTag("OponentTeam")) {
            other->setPosition({-30, 0, -40}); // far from the shot, so nobody tackles him as he winds up
        }
        Object& shooter = play.referee->passed->object();
        shooter.get<Player_Script>().state = Player_State::CONTROLLING;
        shooter.setRotation(lookRotation({0, 0, 1}));
        play.journey.place(shooter.name(), {c.fromX, 0, goalLine - 21});
        play.sphere->owner = shooter;
        play.sphere->inputPlayer = shooter;
        // He runs onto it towards the goal first, as a player does, and leans as he shoots.
        play.journey.key(Key::right, true);
        play.journey.runFrames(20);
        for (const Key key : c.keys) {
            play.journey.key(key, true);
        }
        play.journey.runFrames(2);
        play.journey.key(Key::x, true);
        play.journey.wait(c.hold);
        play.journey.key(Key::x, false);
        for (const Key key : c.keys) {
            play.journey.key(key, false);
        }
        std::optional<Vec3> crossed;
        Vec3 was = play.sphere->object().position();
        for (int frame = 0; frame < 120 && !crossed; ++frame) {
            play.journey.runFrames(1);
            const Vec3 at = play.sphere->object().position();
            if (at.z >= goalLine && was.z < goalLine) {
                crossed = was + (at - was) * ((goalLine - was.z) / (at.z - was.z));
            }
            was = at;
        }
        const std::string name = fmt::format("from {} with {} keys, held {}", c.fromX, c.keys.size(), c.hold);
        ASSERT_TRUE(crossed) << name << ": the ball stopped at " << was.x << ", " << was.z;
        EXPECT_LT(std::abs(crossed->x), post - Sphere::radius) << name;
        EXPECT_LT(crossed->y, bar - Sphere::radius) << name;
        if (c.side != 0) {
            EXPECT_GT(crossed->x * c.side, 0.5F) << name;
        }
    }
}

} // namespace
} // namespace chaman
