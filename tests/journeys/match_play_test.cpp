// How the one-against-one match plays in the real scene: the kick, bodies that keep apart, and a decided result.
#include "support/journey.h"

#include "art/figure.h"
#include "art/goal_frame.h"
#include "match/cpu_controller.h"
#include "match/game_controller_state.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "playtest/key_bot.h"

#include <algorithm>
#include <cmath>

namespace chaman {
namespace {

/// A ball here touches the back of the computer's net: a goal for the player.
constexpr float intoTheNet = art::goalBackX - 0.45F;

const GameControllerState& match(Journey& journey) {
    return journey.game().state<GameControllerState>();
}

float screenX(Journey& journey, std::string_view name) {
    return Camera::main(journey.scene())->toScreen(journey.find(name).position()).x;
}

/// After the kick-off, with the ball still on the turf this far in front of one player's middle.
void ballAtFeet(Journey& journey, std::string_view who, float ahead) {
    journey.load("Game");
    journey.wait(3.5F);
    const float x = journey.find(who).position().x;
    journey.place("Ball", {x + ahead, -0.5F, 0});
    journey.runFrames(2);
}

TEST(MatchPlay, DStrikesABallAtThePlayersFeetTowardsTheComputersGoal) {
    for (const bool shoots : {false, true}) {
        SCOPED_TRACE(shoots ? "with D" : "without D");
        Journey journey({.seed = 2});
        ballAtFeet(journey, "PlayerHead", 0.8F);
        const float fromX = journey.find("Ball").position().x;
        const float fromPixel = screenX(journey, "Ball");
        if (shoots) {
            journey.key(Key::d, true);
            journey.runFrames(1);
            journey.key(Key::d, false);
        }
        // Until the ball meets the computer, who runs to it.
        float fastest = 0;
        float farthest = fromX;
        float farthestPixel = fromPixel;
        for (int frame = 0; frame < 24; ++frame) {
            journey.runFrames(1);
            fastest = std::max(fastest, journey.find("Ball").get<Body>().velocity().x);
            farthest = std::max(farthest, journey.find("Ball").position().x);
            farthestPixel = std::max(farthestPixel, screenX(journey, "Ball"));
        }
        if (shoots) {
            EXPECT_GT(fastest, 6) << "struck, not nudged";
            EXPECT_GT(farthest, fromX + 1);
            EXPECT_GT(farthestPixel, fromPixel + 40) << "to the right, where the computer's goal is";
        } else {
            EXPECT_LT(fastest, 1);
            EXPECT_LT(farthest, fromX + 0.2F);
        }
    }
}

TEST(MatchPlay, DReachesABallAShortStepInFrontAndLiftsItOffTheTurfAndUnderTheBar) {
    // A ball's height off the turf, and the bar less the ball's radius.
    constexpr float offTurf = 0.5F;
    constexpr float underBar = art::crossbarY - 0.5F;
    for (const float ahead : {0.9F, 1.1F}) {
        SCOPED_TRACE(ahead);
        Journey journey({.seed = 2});
        ballAtFeet(journey, "PlayerHead", ahead);
        // The computer stands aside, so that nothing but the kick sends the ball.
        journey.find("CpuHead").get<CpuController>().setEnabled(false);
        journey.place("CpuHead", {6, 0.2F, 0});
        journey.key(Key::d, true);
        journey.runFrames(1);
        journey.key(Key::d, false);
        float fastest = 0;
        float highest = -1;
        for (int frame = 0; frame < 40; ++frame) {
            journey.runFrames(1);
            fastest = std::max(fastest, journey.find("Ball").get<Body>().velocity().x);
            highest = std::max(highest, journey.find("Ball").position().y);
        }
        EXPECT_GT(fastest, 6) << "struck, not nudged";
        EXPECT_GT(highest, offTurf) << "a flat shot along the turf";
        EXPECT_LT(highest, underBar);
    }
}

TEST(MatchPlay, ABallMeetsAHeadWhereItIsDrawn) {
    Journey journey({.seed = 2});
    journey.load("Game");
    journey.wait(3.5F);
    const Vec3 head = journey.find("PlayerHead").position() + Vec3{0, 0.38F, 0};
    journey.place("Ball", {head.x, head.y + 2.5F, 0});
    float nearest = 10;
    for (int frame = 0; frame < 40; ++frame) {
        journey.runFrames(1);
        const Vec3 middle = journey.find("PlayerHead").position() + Vec3{0, 0.38F, 0};
        nearest = std::min(nearest, glm::distance(journey.find("Ball").position(), middle));
    }
    const float drawn = art::proportionsOf(art::Build::bigHeaded).headRadius;
    EXPECT_GT(nearest, drawn + 0.5F - 0.06F) << "the ball sank into the drawn face";
}

TEST(MatchPlay, ThePlayerIsAtFullSpeedWithinAFewStrides) {
    Journey journey({.seed = 2});
    journey.load("Game");
    journey.wait(3.5F);
    journey.place("PlayerHead", {-4, 0.2F, 0});
    journey.runFrames(10);
    journey.key(Key::right, true);
    journey.runFrames(10);
    const float speed = journey.find("PlayerHead").get<Body>().velocity().x;
    journey.key(Key::right, false);
    EXPECT_GT(speed, 5.4F) << "a sixth of a second into his run";
}

TEST(MatchPlay, NoRunAndKickFromTheRestartScoresAgainAndAgain) {
    Journey journey({.seed = 6});
    journey.load("Game");
    journey.wait(3.5F);
    int tries = 0;
    int scored = 0;
    for (; tries < 5; ++tries) {
        // A goal of the player's, then he runs to the same spot and kicks the ball as it comes down.
        journey.place("Ball", {intoTheNet, 1, 0});
        journey.runFrames(2);
        const int before = match(journey).playerGoals;
        while (match(journey).isGoalTransition) {
            journey.runFrames(1);
        }
        journey.key(Key::right, true);
        for (int frame = 0; frame < 120 && journey.find("PlayerHead").position().x < 2.2F; ++frame) {
            journey.runFrames(1);
        }
        journey.key(Key::right, false);
        for (int frame = 0; frame < 60 && journey.find("Ball").position().y > 0; ++frame) {
            journey.runFrames(1);
        }
        journey.key(Key::d, true);
        journey.runFrames(1);
        journey.key(Key::d, false);
        for (int frame = 0; frame < 4 * 60 && match(journey).playerGoals == before; ++frame) {
            journey.runFrames(1);
        }
        scored += match(journey).playerGoals > before ? 1 : 0;
        while (match(journey).isGoalTransition) {
            journey.runFrames(1);
        }
    }
    EXPECT_LT(scored, tries) << "the computer never had the ball";
}

TEST(MatchPlay, DLeavesABallJustBehindThePlayerInsteadOfFiringItAtHisOwnNet) {
    Journey journey({.seed = 5});
    ballAtFeet(journey, "PlayerHead", -0.8F);
    const float fromPixel = screenX(journey, "Ball");
    journey.key(Key::d, true);
    journey.runFrames(3);
    journey.key(Key::d, false);
    float fastestBack = 0;
    float nearestPixel = fromPixel;
    for (int frame = 0; frame < 30; ++frame) {
        journey.runFrames(1);
        fastestBack = std::min(fastestBack, journey.find("Ball").get<Body>().velocity().x);
        nearestPixel = std::min(nearestPixel, screenX(journey, "Ball"));
    }
    EXPECT_GT(fastestBack, -2) << "the backswing struck it";
    EXPECT_GT(nearestPixel, fromPixel - 20) << "it went left, towards the player's own goal";
    EXPECT_EQ(match(journey).cpuGoals, 0);
}

TEST(MatchPlay, TheComputersKickStrikesTheBallTowardsThePlayersGoal) {
    Journey journey({.seed = 2});
    ballAtFeet(journey, "CpuHead", -0.8F);
    const float fromPixel = screenX(journey, "Ball");
    float fastest = 0;
    float farthestPixel = fromPixel;
    for (int frame = 0; frame < 24; ++frame) {
        journey.runFrames(1);
        fastest = std::min(fastest, journey.find("Ball").get<Body>().velocity().x);
        farthestPixel = std::min(farthestPixel, screenX(journey, "Ball"));
    }
    EXPECT_LT(fastest, -6) << "struck, not nudged";
    EXPECT_LT(farthestPixel, fromPixel - 40) << "to the left, where the player's goal is";
}

/// How far apart along the pitch the two players stand while neither is over the other's head; far apart otherwise.
float apartOnTheTurf(Journey& journey) {
    // The players' height, soles to the top of the head, less a little.
    constexpr float overHisHead = 2.3F;
    const Vec3 cpu = journey.find("CpuHead").position();
    const Vec3 player = journey.find("PlayerHead").position();
    return std::abs(cpu.y - player.y) < overHisHead ? std::abs(cpu.x - player.x) : 10;
}

TEST(MatchPlay, TheFastestComputerStopsAtThePlayerInsteadOfRunningThroughHim) {
    Journey journey({.seed = 3});
    journey.set("jayzebozorgingame", 9); // The big prize's last stage: the computer that closes in fastest.
    journey.load("Game");
    journey.wait(3.5F);
    // The ball lies behind the player, so the computer's way to it goes through him.
    journey.place("PlayerHead", {-1, 0.2F, 0});
    journey.place("CpuHead", {4, 0.2F, 0});
    journey.place("Ball", {-4, -0.5F, 0});
    float closest = 10;
    for (int frame = 0; frame < 120; ++frame) {
        journey.runFrames(1);
        closest = std::min(closest, apartOnTheTurf(journey));
    }
    EXPECT_GT(closest, 1.2F) << "the two heads touch at 1.4 and no nearer";
}

// A player who stood between the computer and a loose ball held the match still: it stopped at him and waited there
// until the referee took the ball away. At every level it leaps over him to the ball.
TEST(MatchPlay, TheComputerLeapsOverAPlayerWhoStandsBetweenItAndTheBall) {
    // The big prize's first, middle and last stages bring the three levels.
    for (const int stage : {1, 6, 9}) {
        Journey journey({.seed = 16});
        journey.set("jayzebozorgingame", stage);
        journey.load("Game");
        SCOPED_TRACE(static_cast<int>(journey.find("CpuHead").get<CpuController>().cpuLevel));
        journey.wait(3.5F);
        journey.place("PlayerHead", {0, 0.2F, 0});
        journey.place("CpuHead", {4, 0.2F, 0});
        journey.place("Ball", {-3, 0.5F, 0});
        float closest = 10;
        int frames = 0;
        const auto pastHim = [&] {
            return journey.screenPoint(journey.find("CpuHead"))->x < journey.screenPoint(journey.find("PlayerHead"))->x;
        };
        for (; frames < 2 * 60 && !pastHim(); ++frames) {
            journey.runFrames(1);
            closest = std::min(closest, apartOnTheTurf(journey));
        }
        EXPECT_TRUE(pastHim()) << "still held up in front of him after 2 s";
        EXPECT_GT(closest, 1.4F) << "through him";
        // It comes down beyond him, clear of him, and plays the ball.
        float lowest = 10;
        for (int frame = 0; frame < 60; ++frame) {
            journey.runFrames(1);
            closest = std::min(closest, apartOnTheTurf(journey));
            lowest = std::min(lowest, journey.find("CpuHead").position().y);
        }
        EXPECT_GT(closest, 1.4F) << "landed on him";
        EXPECT_LT(lowest, 0.3F) << "never back on the turf";
        EXPECT_LT(journey.find("Ball").position().x, -3.2F) << "the ball played towards the player's goal";
    }
}

// Standing in the computer's way with the ball behind him, a player who leads could stop the match: the computer
// halts at him and nobody fetches the ball.
// A ball that rolled back out of the net, or lay behind the idle keeper in his goal mouth, was no goal: only the back
// of the net counted. Now the whole ball over the line is a goal, however it got there, and a part of it is none.
TEST(MatchPlay, AGoalIsTheWholeBallOverTheLine) {
    struct Case {
        Vec3 at;
        float rolling;
        bool goal;
    };
    const float line = art::goalMouthX;
    for (const Case& each : {Case{{line + 0.6F, -0.5F, 0}, 0, true}, Case{{line + 0.6F, -0.5F, 0}, -1.5F, true},
                             Case{{line + 1.2F, 1.5F, 0}, 0, true}, Case{{line + 0.3F, -0.5F, 0}, -1, false}}) {
        Journey journey({.seed = 3});
        journey.load("Game");
        journey.wait(3.5F);
        journey.place("CpuHead", {0, 0.2F, 0});
        journey.place("Ball", each.at);
        journey.find("Ball").get<Body>().setVelocity({each.rolling, 0, 0});
        journey.wait(0.8F);
        EXPECT_EQ(match(journey).playerGoals, each.goal ? 1 : 0) << each.at.x << " rolling " << each.rolling;
    }
}

TEST(MatchPlay, NobodyRidesOnTheOthersHead) {
    struct Case {
        const char* rider;
        const char* under;
        Vec3 ball; ///< Where the computer is drawn to stand, or in its net, where it stands still.
    };
    // The computer under a high ball, or chasing one at the player's feet; the player on it while it stands still.
    for (const Case& each :
         {Case{"CpuHead", "PlayerHead", {-3, 5.5F, 0}}, Case{"CpuHead", "PlayerHead", {-2.2F, -0.5F, 0}},
          Case{"PlayerHead", "CpuHead", {7.6F, 3.2F, 0}}}) {
        Journey journey({.seed = 3});
        journey.load("Game");
        journey.wait(3.5F);
        journey.place("Ball", each.ball);
        journey.place(each.under, {-3, 0.2F, 0});
        journey.place(each.rider, {-3, 1.85F, 0});
        journey.wait(1.5F);
        EXPECT_LT(journey.find(each.rider).position().y, 1) << each.rider << " still on the other's head";
    }
}

// Walked into at his own goal line, where he cannot step back, a player was squeezed up onto the other's shoulder and
// hung there, hopping, while the ball went in under him.
TEST(MatchPlay, NobodyIsPressedUpOntoTheOtherAtAGoalLine) {
    struct Case {
        const char* walker;
        Vec3 walkerAt;
        Vec3 standerAt;
        Vec3 ball;
        Key towards; ///< The key that the player holds, or `Key::other` for none.
    };
    const float line = art::goalMouthX - 0.8F;
    // The player runs into the computer at its line; the computer runs into him at his, for a ball behind him.
    for (const Case& each :
         {Case{"PlayerHead", {line - 1.6F, 0.2F, 0}, {line - 0.4F, 0.2F, 0}, {2.5F, -0.5F, 0}, Key::right},
          Case{"CpuHead", {-line + 1.6F, 0.2F, 0}, {-line, 0.2F, 0}, {-line - 0.9F, -0.5F, 0}, Key::other}}) {
        SCOPED_TRACE(each.walker);
        Journey journey({.seed = 3});
        journey.load("Game");
        journey.wait(4);
        const bool human = std::string_view(each.walker) == "PlayerHead";
        journey.place(human ? "PlayerHead" : "CpuHead", each.walkerAt);
        journey.place(human ? "CpuHead" : "PlayerHead", each.standerAt);
        journey.place("Ball", each.ball);
        if (each.towards != Key::other) {
            journey.key(each.towards, true);
        }
        journey.wait(2);
        float lowest[2] = {10, 10};
        for (int frame = 0; frame < 60; ++frame) {
            journey.runFrames(1);
            lowest[0] = std::min(lowest[0], journey.find("PlayerHead").position().y);
            lowest[1] = std::min(lowest[1], journey.find("CpuHead").position().y);
        }
        EXPECT_LT(lowest[0], 0.3F) << "the player never touched the turf in the last second";
        EXPECT_LT(lowest[1], 0.3F) << "the computer never touched the turf in the last second";
    }
}

TEST(MatchPlay, ABallThatNeitherFetchesComesBackOverTheCentreSpot) {
    Journey journey({.seed = 3});
    journey.load("Game");
    journey.wait(3.5F);
    // Behind the player's back by his goal line, where the computer cannot come down beyond him.
    journey.place("CpuHead", {1, 0.5F, 0});
    journey.place("PlayerHead", {-4.4F, 0.5F, 0});
    journey.place("Ball", {-5.4F, -0.5F, 0});
    journey.wait(2);
    ASSERT_NEAR(journey.find("Ball").position().x, -5.4F, 0.1F) << "the ball lies where neither comes";
    journey.game().audio().takeStarted();
    for (int frame = 0; frame < 2 * 60 && journey.find("Ball").position().x < -2; ++frame) {
        journey.runFrames(1);
    }
    const Vec3 ball = journey.find("Ball").position();
    EXPECT_NEAR(ball.x, 0, 0.2F) << "back over the middle within 3 s";
    EXPECT_GT(ball.y, 0) << "dropped from above, as after a goal";
    // Not a ball that vanishes and turns up elsewhere: the referee's whistle, and the ball hangs over its ring.
    EXPECT_THAT(journey.game().audio().takeStarted(), testing::Contains("whistle/start"));
    journey.wait(0.2F);
    const Object& ring = journey.find("DropMarkers");
    EXPECT_TRUE(ring.active());
    EXPECT_NEAR(journey.screenPoint(ring)->x, journey.screenPoint(journey.find("Ball"))->x, 4);
    EXPECT_NEAR(journey.find("Ball").position().y, ball.y, 0.01F) << "held still a moment";
}

// The referee whistled for a ball pressed against the computer a couple of steps from the player, which a step and a
// kick would have freed, seven times in half a minute. He drops only a ball that neither can play.
TEST(MatchPlay, TheRefereeDropsOnlyABallOutOfBothPlayersReach) {
    struct Case {
        const char* what;
        Vec3 player;
        Vec3 ball;
        bool dropped;
    };
    // The computer stands still at x = 2, so that nothing but the referee moves the ball.
    for (const Case& each : {Case{"against the computer's boots", {-0.5F, 0.2F, 0}, {1.25F, -0.5F, 0}, false},
                             Case{"at the player's feet", {-0.5F, 0.2F, 0}, {0.3F, -0.5F, 0}, false},
                             Case{"behind the player's back", {-3, 0.2F, 0}, {-4.1F, -0.5F, 0}, true}}) {
        SCOPED_TRACE(each.what);
        Journey journey({.seed = 3});
        journey.load("Game");
        journey.wait(4);
        journey.find("CpuHead").get<CpuController>().setEnabled(false);
        journey.place("CpuHead", {2, 0.2F, 0});
        journey.place("PlayerHead", each.player);
        journey.place("Ball", each.ball);
        journey.game().audio().takeStarted();
        journey.wait(4);
        EXPECT_EQ(std::ranges::count(journey.game().audio().takeStarted(), "whistle/start"), each.dropped ? 1 : 0);
        EXPECT_EQ(std::abs(journey.find("Ball").position().x - each.ball.x) > 1, each.dropped);
    }
}

// The kick-off ball drops onto the stud on the centre spot: a bounce, not the clang of a post.
TEST(MatchPlay, TheKickOffBallBouncesOffTheStud) {
    Journey journey({.seed = 3});
    journey.load("Game");
    journey.game().audio().takeStarted();
    journey.wait(4);
    const std::vector<std::string> heard = journey.game().audio().takeStarted();
    EXPECT_THAT(heard, testing::Contains("ball/bounce"));
    EXPECT_THAT(heard, testing::Not(testing::Contains("ball/post")));
}

TEST(MatchPlay, OnceTheResultIsDecidedNeitherRNorThePauseReplaysTheMatch) {
    Journey journey;
    journey.load("Game");
    journey.playMatch(0, 1);
    ASSERT_TRUE(journey.shows("باختی"));
    journey.key(Key::r, true);
    journey.runFrames(2);
    journey.key(Key::r, false);
    journey.key(Key::p, true);
    journey.runFrames(2);
    journey.key(Key::p, false);
    journey.runFrames(2);
    EXPECT_TRUE(match(journey).gameIsFinished) << "a reloaded match would start again at 0:0";
    EXPECT_EQ(match(journey).cpuGoals, 1);
    EXPECT_EQ(journey.scene().clock().scale(), 1) << "no pause, and so no restart button";
    EXPECT_TRUE(journey.shows("باختی"));
}

TEST(MatchPlay, AJumpAtTheFinalWhistleLeavesTheResultPanelToBeRead) {
    Journey journey;
    journey.load("Game");
    journey.playMatch(0, 2);
    const auto jump = [&journey] {
        journey.key(Key::space, true);
        journey.runFrames(2);
        journey.key(Key::space, false);
        journey.wait(0.2F);
    };
    jump();
    EXPECT_EQ(journey.scene().name(), "Game");
    EXPECT_TRUE(journey.shows("باختی")) << "Space is the jump, and the panel has only begun to slide in";
    journey.wait(1);
    jump();
    EXPECT_LT(journey.scene().clock().sinceLoad(), 1)
        << "once the panel is in, Space presses its main action, another match, as Enter does";
}

TEST(MatchPlay, ABallPinnedBetweenTheTwoPlayersComesFree) {
    Journey journey({.seed = 1});
    journey.load("Game");
    // The player stands still; the computer shoves the ball into him, and it used to stay there for minutes.
    float from = 0;
    int longest = 0;
    int stay = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        journey.runFrames(1);
        const Object& ball = journey.find("Ball");
        const float x = ball.position().x;
        if (ball.get<Body>().kinematic() || std::abs(x - from) > 0.25F) {
            from = x;
            stay = 0;
        }
        longest = std::max(longest, ++stay);
    }
    EXPECT_LT(longest, 3 * 60) << "frames in one place";
}

TEST(MatchPlay, AfterTheFinalWhistleTheBallIsOutOfPlay) {
    Journey journey({.seed = 4});
    journey.load("Game");
    journey.playMatch(2, 1);
    journey.game().audio().takeStarted();
    journey.wait(3);
    // Left where it was, it would fall among the players; placed in a net, it would play a goal.
    journey.place("Ball", {-intoTheNet, 1, 0});
    journey.wait(1);
    journey.place("Ball", {intoTheNet, 1, 0});
    journey.wait(1);
    const std::vector<std::string> started = journey.game().audio().takeStarted();
    for (const std::string_view clip : {"ball/head", "ball/kick", "ball/net", "whistle/goal"}) {
        EXPECT_EQ(std::ranges::count(started, clip), 0) << clip;
    }
    EXPECT_EQ(match(journey).playerGoals, 2);
    EXPECT_EQ(match(journey).cpuGoals, 1);
    EXPECT_TRUE(journey.shows("بردی"));
}

TEST(MatchPlay, OnlyAQuickMatchCanBeStartedAgainForFree) {
    float neighbours = 0; ///< Pixels between two choices next to one another.
    for (const bool competition : {false, true}) {
        SCOPED_TRACE(competition ? "a competition's match" : "a quick match");
        Journey journey({.seed = 2});
        if (competition) {
            journey.set("Objects", 5);
        }
        journey.load("Game");
        journey.wait(4);
        journey.key(Key::r, true);
        journey.runFrames(2);
        journey.key(Key::r, false);
        EXPECT_EQ(journey.scene().clock().sinceLoad() > 3, competition) << "R started it again";
        journey.key(Key::p, true);
        journey.runFrames(2);
        journey.key(Key::p, false);
        const std::vector<std::string> offered = journey.buttons();
        EXPECT_EQ(std::ranges::count(offered, "Btn-Restart"), competition ? 0 : 1);
        EXPECT_EQ(journey.shows("از نو"), !competition);
        // The choices left stand side by side about the screen's middle, with no gap where one was.
        const float resume = journey.where("Btn-Resume").centre().x;
        const float menu = journey.where("Btn-Menu").centre().x;
        EXPECT_NEAR(resume + menu, 1280, 4) << "about the middle of the journey's window";
        if (!competition) {
            neighbours = resume - journey.where("Btn-Restart").centre().x;
        } else {
            EXPECT_NEAR(resume - menu, neighbours, 4) << "a gap where the restart was";
        }
    }
}

/// Whole seeded matches against the computer at the big prize's first stage, which meets the weakest level, or at its
/// last, which meets the strongest, with the bot on the keys or with nobody at all.
constexpr int seeds = 5;
/// A third of a second late, and shooting at half the balls at his feet.
constexpr BotSkill newcomer{.lateBy = 0.35F, .shooting = 0.5F};

MatchTally playMatches(int stage, bool idle, BotSkill skill = {}) {
    MatchTally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        Journey journey({.seed = static_cast<std::uint64_t>(seed)});
        journey.set("jayzebozorgingame", stage);
        journey.load("Game");
        KeyBot bot(journey, skill);
        playOut(journey, idle ? nullptr : &bot, tally);
    }
    return tally;
}

TEST(MatchPlay, TheWeakestComputerBeatsAnIdlePlayerWithoutPinningTheBallAndLosesToANewcomer) {
    const MatchTally idle = playMatches(1, true);
    EXPECT_EQ(idle.losses, seeds);
    EXPECT_GE(idle.goalsAgainst, seeds * 5) << "the computer scores now and then, not once a match";
    EXPECT_LT(idle.stuckSeconds, seeds * 10.0) << "a ball pinned against the idle player comes free at once";
    EXPECT_LT(idle.strandedSeconds, seeds * 3.0);
    EXPECT_EQ(idle.untouchedGoals, 0) << "a goal straight from the restart, past a player who never had the ball";
    const MatchTally playing = playMatches(1, false, newcomer);
    EXPECT_GT(playing.wins, playing.losses);
    EXPECT_LT(playing.goalsFor + playing.goalsAgainst, seeds * 30) << "a duel, not a pinball machine";
}

// Half a second late, a newcomer stood under the ball that dropped in front of him after each goal and headed it into
// his own net: ninety goals a match, nearly all within three seconds of the restart.
TEST(MatchPlay, APlayerSlowOffTheMarkIsNotPutThroughHisOwnNetFromEveryRestart) {
    const MatchTally slow = playMatches(1, false, {.lateBy = 0.5F, .shooting = 0.4F});
    const int goals = slow.goalsFor + slow.goalsAgainst;
    EXPECT_LT(slow.goalsAgainst, seeds * 25);
    EXPECT_GT(slow.goalsFor, seeds * 3) << "he still plays";
    EXPECT_LT(slow.quickGoals * 5, goals) << "goals straight from the restart";
}

TEST(MatchPlay, TheStrongestComputerBeatsAPlayingPlayer) {
    const MatchTally playing = playMatches(9, false);
    EXPECT_GT(playing.losses, seeds / 2);
}

} // namespace
} // namespace chaman
