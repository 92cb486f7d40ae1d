/*
 * Drives the player through reported keys and stored settings, then reads its position, velocity,
 * animator and face. Input is only noticed when a frame runs, so each test reports keys first and
 * plays frames afterwards. The scene is given a second to settle before a movement or jump is
 * measured, while the avatar is stored before the match is built.
 */
#include "match_fixture.h"

#include "platform/input/input.h"
#include "platform/store/store.h"

namespace chaman {
namespace {

Animator& animatorOf(MiniMatch& match) {
    return match.player->findDescendant("body")->get<Animator>();
}

void holdKeys(TestGame& game, bool left, bool right) {
    game.input().reportKey(Key::left, left);
    game.input().reportKey(Key::right, right);
}

TEST(PlayerController, TheArrowsMoveThePlayerAndSetItsRunningBooleans) {
    struct Case {
        bool left;
        bool right;
        bool forwardRun;
        bool backRun;
        bool idle;
        float direction;
    };
    // Left sets ForwardRun and leaves Idle on, while right sets BackRun and turns Idle off. With
    // both held, both run flags are on and the movements cancel out.
    for (const Case& each : {Case{true, false, true, false, true, -1}, Case{false, true, false, true, false, 1},
                             Case{true, true, true, true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << each.left << each.right);
        TestGame game;
        MiniMatch match(game);
        game.wait(1);
        const float before = match.player->position().x;
        holdKeys(game, each.left, each.right);
        game.wait(0.5F);
        const Animator& body = animatorOf(match);
        EXPECT_EQ(body.getBool("ForwardRun"), each.forwardRun);
        EXPECT_EQ(body.getBool("BackRun"), each.backRun);
        EXPECT_EQ(body.getBool("Idle"), each.idle);
        const float moved = match.player->position().x - before;
        // With one key the distance must lie between 0.3 and 1.3 in the right direction; with both
        // it may drift by at most 0.5 either way.
        EXPECT_NEAR(moved, each.direction * 0.8F, 0.5F);
        holdKeys(game, false, false);
    }
}

TEST(PlayerController, AJumpIsArmedAgainOnlyByTheGround) {
    TestGame game;
    MiniMatch match(game);
    game.wait(1);
    const auto tapSpace = [&game] {
        // Press and release each get a frame of their own, so that the game sees both changes and
        // the next tap counts as a new press.
        game.input().reportKey(Key::space, true);
        game.runFrames(1);
        game.input().reportKey(Key::space, false);
        game.runFrames(1);
    };
    tapSpace();
    game.wait(0.2F);
    const Body& body = match.player->get<Body>();
    EXPECT_FALSE(match.player->get<PlayerController>().canJump());
    const float rising = body.velocity().y;
    // A tap in the air must add nothing: gravity alone makes the upward speed smaller than it was
    // before.
    tapSpace();
    EXPECT_LT(body.velocity().y, rising);
    // Long enough to come down and touch the ground, which arms the jump again.
    game.wait(2);
    EXPECT_TRUE(match.player->get<PlayerController>().canJump());
    tapSpace();
    EXPECT_GT(body.velocity().y, 5);
}

TEST(PlayerController, DuringAGoalTheKeysAreIgnored) {
    TestGame game;
    MiniMatch match(game);
    game.wait(1);
    // Only the flag is set and no goal sequence runs, so nothing else moves the player or clears
    // the flag meanwhile.
    match.state().isGoalTransition = true;
    const float before = match.player->position().x;
    holdKeys(game, false, true);
    game.wait(0.5F);
    EXPECT_NEAR(match.player->position().x, before, 0.01F);
    holdKeys(game, false, false);
}

TEST(PlayerController, TheStoredAvatarPicksTheFaceAndOneOutOfRangeShowsTheFirst) {
    // The fixture has three faces, so 2 is the last valid index and 3 the first that falls back to
    // face 0, as negative values do.
    for (const auto& [stored, shown] : {std::pair{0, 0}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}}) {
        SCOPED_TRACE(stored);
        TestGame game;
        game.store().setInt("selectedAvatar", stored);
        MiniMatch match(game);
        game.runFrames(1);
        const auto& faces = match.player->get<PlayerController>().availableAvatars;
        EXPECT_EQ(MiniMatch::texture(*match.playerHead), faces[static_cast<std::size_t>(shown)].normal);
    }
}

} // namespace
} // namespace chaman
