/*
 * Checks what a Button does with a press: calls chained with then run in the order they were
 * added, and the look follows the state. Buttons made by the fixture's helper record their name in
 * pressed before those calls run, so the name comes first in the expected lists.
 */
#include "ui_fixture.h"

namespace chaman::ui {
namespace {

using testing::ElementsAre;

using ButtonTest = UiTest;

TEST_F(ButtonTest, RunsAllItsCallsInOrderEvenIfTheFirstHidesIt) {
    Button& button = this->button(screen(), "hides", topLeft(0, 0, {100, 100}));
    button.then([&] { button.object().hide(); }).then([&] { pressed.emplace_back("after hiding"); });
    tap({50, 50});
    EXPECT_THAT(pressed, ElementsAre("hides", "after hiding"));
}

TEST_F(ButtonTest, ACallThatThrowsIsLoggedAndTheRestStillRun) {
    Button& button = this->button(screen(), "throws", topLeft(0, 0, {100, 100}));
    button.then([] { throw std::runtime_error("out of coins"); }).then([&] { pressed.emplace_back("after"); });
    game.expectFaults(1);
    tap({50, 50});
    EXPECT_THAT(pressed, ElementsAre("throws", "after"));
}

TEST_F(ButtonTest, ShowsItsStateThroughItsLook) {
    Button& button = this->button(screen(), "button", topLeft(0, 0, {100, 100}));
    std::vector<Button::State> looks;
    // The look is called at once with the present state, which is why normal comes first in the
    // list, before any touch. After that each of the five steps below adds one entry.
    button.setLook([&](Button::State state) { looks.push_back(state); });
    touch(Touch::Phase::began, {50, 50});
    touch(Touch::Phase::ended, {50, 50});
    button.setInteractable(false);
    button.setInteractable(true);
    button.setHovered(true);
    EXPECT_THAT(looks, ElementsAre(Button::State::normal, Button::State::down, Button::State::normal,
                                   Button::State::disabled, Button::State::normal, Button::State::hovered));
}

TEST_F(ButtonTest, ActsWhenTheFingerLandsIfAskedTo) {
    // The press acts on began, and lifting the finger must not act a second time, so the list
    // stays at one entry.
    this->button(screen(), "kick", topLeft(0, 0, {100, 100})).actOnPressDown();
    touch(Touch::Phase::began, {50, 50});
    EXPECT_THAT(pressed, ElementsAre("kick"));
    touch(Touch::Phase::ended, {50, 50});
    EXPECT_THAT(pressed, ElementsAre("kick"));
}

TEST_F(ButtonTest, ThenCallsAMemberWithItsArguments) {
    struct Cup {
        std::vector<int> stages;
        void finish(int stage) { stages.push_back(stage); }
    } cup;
    this->button(screen(), "next", topLeft(0, 0, {100, 100})).then(cup, &Cup::finish, 3);
    tap({50, 50});
    EXPECT_THAT(cup.stages, ElementsAre(3));
}

} // namespace
} // namespace chaman::ui
