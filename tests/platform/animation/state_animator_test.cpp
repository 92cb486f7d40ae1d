/*
 * Drives a StateAnimator with a controller of four states and checks which state it is in as time
 * passes. A state is left when its length runs out and it names a next one, or when the
 * controller's transition function, reading the animator's parameters, names another. The second
 * test records such a run and reads it back at chosen times.
 */
#include "platform/animation/state_animator.h"

#include "support/test_game.h"

namespace chaman {
namespace {

ControllerPtr diver() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "diver";
    controller->states = {{.name = "idle", .length = 1, .loops = true},
                          {.name = "step", .length = 1, .loops = true},
                          {.name = "dive", .length = 0.6F, .next = "get up"},
                          {.name = "get up", .length = 0.8F, .next = "idle"}};
    controller->transition = [](const StateAnimator& animator) -> std::optional<std::string> {
        const bool standing = animator.isIn("idle") || animator.isIn("step");
        // Only the standing states answer to "move". In a dive or on getting up the function names
        // no state, so the parameter cannot cut them short and they end by their length.
        if (standing) {
            return animator.getInt("move") != 0 ? "step" : "idle";
        }
        return std::nullopt;
    };
    return controller;
}

TEST(StateAnimator, StatesHandOverWhenTheyEndAndParametersSwitchTheStandingOnes) {
    TestGame game;
    auto& animator = game.add("keeper").add<StateAnimator>(diver());
    game.runFrame();
    EXPECT_EQ(animator.current().name, "idle");

    animator.setInt("move", 1);
    game.runFrame();
    EXPECT_EQ(animator.current().name, "step");

    animator.play("dive", 0.5F);
    EXPECT_FLOAT_EQ(animator.current().normalizedTime, 0.5F);
    EXPECT_FLOAT_EQ(animator.current().length, 0.6F);
    game.wait(0.4F);
    EXPECT_EQ(animator.current().name, "get up") << "0.3 s of dive were left";
    // 0.1 s of getting up has already gone, so 0.8 s more passes its end. The next state is idle,
    // and the transition makes that step because "move" is still 1.
    game.wait(0.8F);
    EXPECT_EQ(animator.current().name, "step") << "back on its feet, and still asked to move";

    animator.setEnabled(false);
    // Changes the state even while switched off; only time stands still, or the 0.6 s dive would
    // be over after a second.
    animator.play("dive");
    game.wait(1);
    EXPECT_EQ(animator.current().name, "dive") << "switched off, it stands still";
    EXPECT_FLOAT_EQ(animator.current().normalizedTime, 0);
}

TEST(StateAnimator, PlaysARecordingBackAtAnyTimeOfIt) {
    TestGame game;
    auto& animator = game.add("keeper").add<StateAnimator>(diver());
    game.runFrame();
    // Started right before the dive, so recorded time 0 is the start of the dive.
    animator.startRecording();
    animator.play("dive");
    game.wait(1);
    animator.stopRecording();
    EXPECT_NEAR(animator.recordingStopTime(), 1, 0.02F);

    animator.startPlayback();
    // 0.3 s into a 0.6 s dive is half of it. The dive ends at 0.6 s, so 0.9 s falls within getting
    // up.
    animator.setPlaybackTime(0.3F);
    EXPECT_EQ(animator.current().name, "dive");
    EXPECT_NEAR(animator.current().normalizedTime, 0.5F, 0.05F);
    animator.setPlaybackTime(0.9F);
    EXPECT_EQ(animator.current().name, "get up");
    game.wait(1);
    EXPECT_EQ(animator.current().name, "get up") << "its own time stands still during playback";
    animator.stopPlayback();
    // Leaving playback keeps the state that was shown last.
    EXPECT_EQ(animator.current().name, "get up");
    EXPECT_THROW(animator.play("cartwheel"), std::invalid_argument);
}

} // namespace
} // namespace chaman
