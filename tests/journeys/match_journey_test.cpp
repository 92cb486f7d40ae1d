// Whole matches of the real game, played through its controls.
#include "support/journey.h"

#include "match/game_controller_state.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"

#include <deque>

namespace chaman {
namespace {

constexpr int matchFrames = 300 * Clock::framesPerSecond;
/// Half a minute more than the clock, for the whistles and the panel.
constexpr int overtime = 30 * Clock::framesPerSecond;

/// A player on the keys who sees the pitch a fifth of a second late: it keeps well to the ball's left, so that its
/// pushes carry the ball towards the computer's goal, and jumps at balls that come in high. Over eight seeds it
/// won seven matches against `easy` and drew one.
class KeyBot {
public:
    explicit KeyBot(Journey& journey) : journey_(journey) {}

    void step() {
        seen_.push_back({journey_.find("Ball").position(), journey_.find("PlayerHead").position()});
        if (seen_.size() <= reactionFrames) {
            return;
        }
        const auto [ball, me] = seen_.front();
        seen_.pop_front();
        const float target = ball.x - behindBall;
        hold(Key::right, me.x < target - slack);
        hold(Key::left, me.x > target + slack);
        const bool near = std::abs(ball.x - me.x) < 2.5F;
        const bool high = ball.y > me.y + 0.8F && ball.y < me.y + 4.5F;
        // A ball that has got behind is hopped over rather than pushed towards the bot's own goal.
        const bool behind = ball.x < me.x - 0.3F && ball.y < me.y + 1.5F;
        hold(Key::space, near && (high || behind) && !holding(Key::space));
    }

    void letGo() {
        for (Key key : {Key::left, Key::right, Key::space}) {
            hold(key, false);
        }
    }

private:
    static constexpr std::size_t reactionFrames = 12;
    static constexpr float behindBall = 2.2F;
    static constexpr float slack = 0.25F;

    struct Sight {
        Vec3 ball;
        Vec3 me;
    };

    bool holding(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    void hold(Key key, bool down) {
        if (holding(key) != down) {
            held_[static_cast<std::size_t>(key)] = down;
            journey_.key(key, down);
        }
    }

    Journey& journey_;
    std::deque<Sight> seen_;
    std::array<bool, static_cast<std::size_t>(Key::other) + 1> held_{};
};

const GameControllerState& match(Journey& journey) {
    return journey.game().state<GameControllerState>();
}

void playOut(Journey& journey, KeyBot* bot) {
    for (int frame = 0; frame < matchFrames + overtime && !match(journey).gameIsFinished; ++frame) {
        if (bot != nullptr) {
            bot->step();
        }
        journey.runFrames(1);
    }
    if (bot != nullptr) {
        bot->letGo();
    }
    journey.wait(1);
}

TEST(MatchJourney, ASimpleBotOnTheKeysBeatsTheEasyComputer) {
    Journey journey({.seed = 3});
    journey.load("Game");
    KeyBot bot(journey);
    playOut(journey, &bot);
    ASSERT_TRUE(match(journey).gameIsFinished);
    EXPECT_GT(match(journey).playerGoals, match(journey).cpuGoals);
    EXPECT_TRUE(journey.shows("بردی!"));
    EXPECT_THAT(journey.game().log().take(), testing::Contains("Player Wins"));
}

TEST(MatchJourney, APlayerWhoDoesNothingLoses) {
    Journey journey({.seed = 3});
    journey.load("Game");
    playOut(journey, nullptr);
    EXPECT_GT(match(journey).cpuGoals, match(journey).playerGoals);
    EXPECT_TRUE(journey.shows("باختی"));
    // The panel's one button takes the keyboard too.
    journey.key(Key::enter, true);
    journey.runFrames(2);
    journey.key(Key::enter, false);
    journey.runFrames(2);
    EXPECT_EQ(journey.scene().name(), "Menu");
}

TEST(MatchJourney, EachResultSlidesInItsOwnPanelAndLeadsBackToTheMenu) {
    struct Case {
        int player;
        int cpu;
        const char* verdict;
        const char* title;
    };
    for (const Case& each : {Case{2, 1, "Player Wins", "بردی!"}, Case{0, 3, "CPU Wins", "باختی"},
                             Case{1, 1, "Draw!", "مساوی"}, Case{0, 0, "Draw!", "مساوی"}}) {
        SCOPED_TRACE(each.verdict);
        Journey journey;
        journey.load("Game");
        EXPECT_EQ(journey.playMatch(each.player, each.cpu), each.verdict);
        EXPECT_TRUE(journey.shows(each.title));
        EXPECT_THAT(journey.buttons(), testing::ElementsAre("result.next"));
        journey.press("result.next");
        EXPECT_EQ(journey.scene().name(), "Menu");
    }
}

TEST(MatchJourney, TheStartMenuChoosesAFaceAndStartsTheQuickMatch) {
    Journey journey;
    journey.set("selectedAvatar", 4);
    journey.load("StartMenu");
    EXPECT_EQ(journey.get("selectedAvatar"), 0);
    journey.press("Button-Prev");
    EXPECT_EQ(journey.get("selectedAvatar"), 5);
    journey.press("Button-Next");
    journey.press("Button-Next");
    EXPECT_EQ(journey.get("selectedAvatar"), 1);
    journey.press("Button-Start");
    journey.wait(1);
    EXPECT_EQ(journey.scene().name(), "Game");
    EXPECT_EQ(journey.get("selectedAvatar"), 1);

    journey.load("StartMenu");
    journey.press("back");
    EXPECT_EQ(journey.scene().name(), "Menu");
}

TEST(MatchJourney, PauseStopsTheClockAndItsButtonsResumeRestartOrLeave) {
    Journey journey;
    journey.load("Game");
    journey.wait(2);
    journey.press("Button-Pause");
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    const double before = journey.scene().clock().sinceLoad();
    journey.wait(2);
    EXPECT_EQ(journey.scene().clock().sinceLoad(), before);
    journey.press("Btn-Resume");
    EXPECT_EQ(journey.scene().clock().scale(), 1);

    journey.key(Key::p, true);
    journey.runFrames(1);
    journey.key(Key::p, false);
    journey.runFrames(1);
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    journey.press("Btn-Menu");
    EXPECT_EQ(journey.scene().name(), "Menu");
    EXPECT_EQ(journey.scene().clock().scale(), 1);
}

TEST(MatchJourney, TwoFingersMoveAndJumpAtOnceAndTheMouseHoldsAButton) {
    Journey journey;
    journey.load("Game");
    journey.wait(2);
    const auto pixelOf = [&journey](std::string_view name) {
        const Vec3 at = Camera::main(journey.scene())->toScreen(journey.find(name).position());
        return Vec2{at.x, at.y};
    };
    const float startX = journey.find("PlayerHead").position().x;
    journey.touch(1, Touch::Phase::began, pixelOf("Button-Left"));
    journey.touch(2, Touch::Phase::began, pixelOf("Button-Jump"));
    journey.wait(0.5F);
    const Vec3 moved = journey.find("PlayerHead").position();
    EXPECT_LT(moved.x, startX - 0.3F);
    EXPECT_GT(moved.y, 1);
    journey.touch(1, Touch::Phase::ended, pixelOf("Button-Left"));
    journey.touch(2, Touch::Phase::ended, pixelOf("Button-Jump"));
    journey.wait(2);

    const float before = journey.find("PlayerHead").position().x;
    journey.game().input().reportMouseMove(pixelOf("Button-Right"));
    journey.game().input().reportMouseButton(true);
    journey.wait(0.5F);
    journey.game().input().reportMouseButton(false);
    journey.runFrames(1);
    EXPECT_GT(journey.find("PlayerHead").position().x, before + 0.3F);
}

TEST(MatchJourney, PaidContinuesAndCompetitionsGetTheMatchToo) {
    for (const char* scene : {"GameFWJANAN", "GameFWJA"}) {
        SCOPED_TRACE(scene);
        Journey journey;
        journey.set("Objects", 11);
        journey.set("afcingame", 3);
        journey.load(scene);
        EXPECT_EQ(journey.playMatch(0, 2), "CPU Wins");
    }
}

} // namespace
} // namespace chaman
