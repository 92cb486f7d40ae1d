#include "penalty/goal_determine.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/shoot.h"
#include "platform/physics/body.h"
#include "support/journey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace chaman {
namespace {

/// The shooting practice as a player opens it, with the verdicts counted.
struct Practice {
    Journey journey;
    int verdicts = 0;

    Practice() {
        journey.startAsNewPlayer();
        journey.press("menu.training");
        journey.press("training.shoot");
        journey.wait(1);
        GoalDetermine::shared(journey.game()).EventFinishShoot.subscribe(journey.scene().root(), [this](bool, Area) {
            ++verdicts;
        });
    }

    Vec2 onScreen(std::string_view name) { return *journey.screenPoint(journey.find(name)); }
    Shoot& ball() { return *Shoot::shared(journey.game()).share; }

    /// A swipe from the ball to `to`, in four moves `framesApart` frames apart, then the finger lifts.
    void swipe(Vec2 to, int framesApart) {
        const Vec2 from = onScreen("Ball");
        journey.touch(1, Touch::Phase::began, from);
        journey.runFrames(framesApart);
        for (int step = 1; step <= 4; ++step) {
            journey.touch(1, Touch::Phase::moved, from + (to - from) * (static_cast<float>(step) / 4));
            journey.runFrames(framesApart);
        }
        journey.touch(1, Touch::Phase::ended, to);
        journey.runFrames(1);
    }

    /// Where the ball crosses the goal line, and what the screen then says.
    struct Outcome {
        Vec3 crossing{99};
        std::string word;
    };
    Outcome outcome() {
        Outcome out;
        const int before = verdicts;
        for (int frame = 0; frame < 600 && verdicts == before; ++frame) {
            const float z = ball().object().position().z;
            journey.runFrames(1);
            const Vec3 now = ball().object().position();
            if (z < 0 && now.z >= 0) {
                out.crossing = now;
            }
        }
        journey.runFrames(2);
        const std::set<std::string> words{"گل!",       "گل تماشایی!", "دروازه‌بان گرفت",
                                          "بیرون رفت", "به تیر خورد", "به دیوار خورد"};
        for (const std::string& label : journey.labels()) {
            if (words.contains(label)) {
                out.word = label;
            }
        }
        return out;
    }
};

struct AimCase {
    const char* where;
    float across; ///< From the left post's screen point (0) to the right's (1).
    float up;     ///< Pixels above the posts' middles, which stand half-way up the goal.
    std::set<std::string> words;
};

TEST(PenaltyAim, ASwipeFromTheBallSendsItWhereTheSwipeEndsOnTheScreen) {
    const std::set<std::string> inTheMouth{"گل!", "گل تماشایی!", "دروازه‌بان گرفت"};
    for (const AimCase& c : {
             AimCase{"the middle of the mouth", 0.5F, 0, inTheMouth},
             AimCase{"half-way between the left post and the middle", 0.25F, 0, inTheMouth},
             AimCase{"near the right post, under the bar", 0.88F, 25, inTheMouth},
             AimCase{"well over the bar", 0.3F, 120, {"بیرون رفت"}},
             AimCase{"wide of the right post", 1.35F, 0, {"بیرون رفت"}},
         }) {
        Practice practice;
        const Vec2 left = practice.onScreen("PostLeft");
        const Vec2 right = practice.onScreen("PostRight");
        practice.swipe(left + (right - left) * c.across + Vec2{0, c.up}, 5);
        ASSERT_TRUE(practice.ball()._isShoot) << c.where;
        const Practice::Outcome out = practice.outcome();
        EXPECT_TRUE(c.words.contains(out.word)) << c.where << ": the screen said " << out.word;
        if (out.word == "گل!" || out.word == "گل تماشایی!") {
            EXPECT_LT(std::abs(out.crossing.x), 3.66F) << c.where;
            EXPECT_LT(out.crossing.y, 2.44F) << c.where;
        }
    }
}

TEST(PenaltyAim, ABriskerSwipeShootsHarderWithinTheSpeedsRangeAndStillGoesWhereItEnds) {
    // The same line from the ball to the left of the mouth, from a slow drag to a flick.
    std::vector<float> speeds;
    for (const int framesApart : {12, 5, 2, 1}) {
        Practice practice;
        // The weakest keeper, who leaves the corner to the ball.
        GoalKeeperLevel::shared(practice.journey.game()).share->setLevel(0);
        const Vec2 left = practice.onScreen("PostLeft");
        const Vec2 right = practice.onScreen("PostRight");
        practice.swipe(left + (right - left) * 0.15F, framesApart);
        ASSERT_TRUE(practice.ball()._isShoot) << framesApart;
        speeds.push_back(practice.ball()._kickSpeed);
        const float along = practice.ball()._ball->velocity().z;
        EXPECT_NEAR(along, speeds.back(), 0.5F) << "the ball flies at the kick's speed";
        const Practice::Outcome out = practice.outcome();
        EXPECT_EQ(out.word, "گل!") << framesApart << " frames apart";
        EXPECT_LT(std::abs(out.crossing.x + 2.55F), 0.4F) << framesApart << " frames apart";
    }
    EXPECT_TRUE(std::ranges::is_sorted(speeds))
        << speeds[0] << " " << speeds[1] << " " << speeds[2] << " " << speeds[3];
    EXPECT_GT(speeds.back(), speeds.front() + 4) << "a flick is clearly harder than a slow drag";
    for (const float speed : speeds) {
        EXPECT_GE(speed, 18);
        EXPECT_LE(speed, 30);
    }
}

TEST(PenaltyAim, TheShotSpeedSetOnTheCardStaysForTheNextTurnsWhereverTheBallStands) {
    Practice practice;
    Journey& journey = practice.journey;
    journey.press("tuning.open");
    const ScreenRect track = journey.where("tuning.speed");
    const Vec2 knob{track.x + 18, track.y + track.height / 2};
    journey.touch(2, Touch::Phase::began, knob);
    journey.runFrames(1);
    journey.touch(2, Touch::Phase::moved, knob + Vec2{track.width, 0});
    journey.runFrames(1);
    journey.touch(2, Touch::Phase::ended, knob + Vec2{track.width, 0});
    journey.runFrames(2);
    ASSERT_THAT(journey.labels(), testing::Contains("30\u066b0 م/ث"));
    // A kick, the turn that follows by itself, a new spot by hand and one of the distance slider.
    const Vec2 left = practice.onScreen("PostLeft");
    const Vec2 right = practice.onScreen("PostRight");
    practice.swipe(left + (right - left) * 0.3F, 5);
    ASSERT_TRUE(practice.ball()._isShoot);
    practice.outcome();
    journey.wait(3);
    EXPECT_THAT(journey.labels(), testing::Contains("30\u066b0 م/ث")) << "after the kick's turn";
    journey.press("shoot.new");
    EXPECT_THAT(journey.labels(), testing::Contains("30\u066b0 م/ث")) << "at a new spot";
    const ScreenRect depth = journey.where("tuning.distance");
    journey.touch(2, Touch::Phase::began, {depth.x + depth.width / 2, depth.y + depth.height / 2});
    journey.runFrames(1);
    journey.touch(2, Touch::Phase::moved, {depth.x + 10, depth.y + depth.height / 2});
    journey.runFrames(1);
    journey.touch(2, Touch::Phase::ended, {depth.x + 10, depth.y + depth.height / 2});
    journey.runFrames(2);
    EXPECT_THAT(journey.labels(), testing::Contains("30\u066b0 م/ث")) << "with the ball moved nearer";
    EXPECT_FLOAT_EQ(practice.ball()._zVelocity, 30);
}

/// The card's speed is the ball's: a kick flies at the speed the card shows, whatever the swipe's pace once the
/// player has set one, and no other row of the card moves it.
TEST(PenaltyAim, TheCardsSpeedIsTheSpeedFlownAndNoOtherRowMovesIt) {
    const auto drag = [](Journey& journey, const char* slider, float share) {
        const ScreenRect track = journey.where(slider);
        const Vec2 at{track.x + track.width * share, track.y + track.height / 2};
        journey.touch(2, Touch::Phase::began, at);
        journey.runFrames(1);
        journey.touch(2, Touch::Phase::ended, at);
        journey.runFrames(2);
    };
    const auto shownSpeed = [](Journey& journey) {
        for (const std::string& label : journey.labels()) {
            if (label.ends_with(" م/ث")) {
                return label;
            }
        }
        return std::string();
    };
    Practice practice;
    Journey& journey = practice.journey;
    journey.press("shoot.random"); // The ball stays where the card puts it.
    journey.press("tuning.open");
    const std::string before = shownSpeed(journey);
    drag(journey, "tuning.distance", 0.95F);
    EXPECT_EQ(shownSpeed(journey), before) << "the distance row leaves the speed be";
    drag(journey, "tuning.side", 0.2F);
    EXPECT_EQ(shownSpeed(journey), before) << "the side row leaves the speed be";
    // From a flick to a slow drag, each flies at the card's speed.
    drag(journey, "tuning.speed", 0.25F);
    const std::string set = shownSpeed(journey);
    for (const int framesApart : {1, 12}) {
        const Vec2 left = practice.onScreen("PostLeft");
        const Vec2 right = practice.onScreen("PostRight");
        const Vec3 spot = practice.ball().object().position();
        practice.swipe(left + (right - left) * 0.4F, framesApart);
        ASSERT_TRUE(practice.ball()._isShoot) << framesApart;
        journey.runFrames(3);
        // Along the line from the spot to the goal's middle.
        const float flown = glm::dot(practice.ball()._ball->velocity(), glm::normalize(Vec3{-spot.x, 0, -spot.z}));
        EXPECT_NEAR(flown, practice.ball()._zVelocity, 0.05F) << framesApart << " frames apart";
        EXPECT_EQ(shownSpeed(journey), set) << framesApart << " frames apart";
        practice.outcome();
        journey.wait(3);
    }
}

TEST(PenaltyAim, AShotIntoTheWallIsSaidToHitTheWall) {
    Practice practice;
    practice.journey.press("shoot.wall");
    // At the chest of the wall's middle man.
    std::vector<Vec2> men;
    for (const auto& object : practice.journey.scene().root().children()) {
        if (object->name() == "WallMan" && object->shown()) {
            men.push_back(*practice.journey.screenPoint(*object));
        }
    }
    ASSERT_FALSE(men.empty());
    std::ranges::sort(men, {}, &Vec2::x);
    practice.swipe(men[men.size() / 2] + Vec2{0, 30}, 3);
    ASSERT_TRUE(practice.ball()._isShoot);
    EXPECT_EQ(practice.outcome().word, "به دیوار خورد");
}

} // namespace
} // namespace chaman
