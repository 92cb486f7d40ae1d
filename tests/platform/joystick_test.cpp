/*
 * Steers on-screen joysticks with reported fingers and mouse moves inside a running test game. The
 * fixture puts a picture on the scene's screen, tags it and adds a Joystick to it; touch() then
 * reports one finger event and runs the frame in which the joystick reacts. Tests read position(),
 * whose axes run from -1 to 1, with the picture's place and alpha as the visible side. Joysticks
 * also share a list in the game's state, through which a finger can pass from one to another.
 */
#include "platform/ui/joystick.h"

#include "platform/scene/game.h"
#include "support/test_game.h"

namespace chaman::ui {
namespace {

// A knob of 100 x 100 pixels resting with its corner at (100, 100): it can move 50 each way.
constexpr PixelRect knobRest{{100, 100}, {100, 100}};
// The middle of knobRest: corner 100 plus half of 100 on each axis.
constexpr Vec2 knobCentre{150, 150};

class JoystickTest : public testing::Test {
protected:
    // The object belongs to the current scene, so the returned reference is of no use after
    // game.reload().
    Joystick& addJoystick(const Joystick::Settings& settings = {}, PixelRect rect = knobRest) {
        Object& object = addScreenPicture(game.scene()->screen(), "stick", Picture::asset("knob.svg"), rect).object();
        object.setTag(Joystick::joysticksTag);
        return object.add<Joystick>(settings);
    }
    // Each call takes a whole frame, so two events sent through it never fall into the same frame.
    void touch(Touch::Phase phase, Vec2 pixel, int id = 1) {
        game.input().reportTouch(id, phase, pixel);
        game.runFrame();
    }

    TestGame game;
};

TEST_F(JoystickTest, TheKnobFollowsTheFingerWithinItsSquareAndReturnsWhenLetGo) {
    Joystick& stick = addJoystick();
    game.runFrame();
    touch(Touch::Phase::began, knobCentre);
    EXPECT_TRUE(stick.isFingerDown());
    EXPECT_EQ(stick.position(), Vec2(0));
    touch(Touch::Phase::moved, knobCentre + Vec2{25, -500});
    // 25 of the 50 pixels gives 0.5; -500 of 50 would give -10 and is cut to -1.
    EXPECT_EQ(stick.position(), Vec2(0.5F, -1)) << "a finger that slides off keeps control, clamped";
    touch(Touch::Phase::ended, knobCentre + Vec2{25, -500});
    EXPECT_FALSE(stick.isFingerDown());
    EXPECT_EQ(stick.position(), Vec2(0));
    // The picture itself goes back too, not just the reported position.
    EXPECT_EQ(stick.object().get<ScreenPicture>().rect.corner, knobRest.corner);
}

TEST_F(JoystickTest, APressAndDragOfTheMouseSteersAsAFingerDoes) {
    Joystick& stick = addJoystick();
    game.runFrame();
    // 300 pixels below the centre is y = 450, outside the knob, which ends at 200.
    game.input().reportMouseMove(knobCentre + Vec2{0, 300});
    game.input().reportMouseButton(true);
    game.runFrame();
    EXPECT_FALSE(stick.isFingerDown()) << "a press beside the knob leaves it alone";
    game.input().reportMouseButton(false);
    game.runFrames(2);
    game.input().reportMouseMove(knobCentre);
    game.input().reportMouseButton(true);
    game.runFrame();
    // -50 of 50 gives -1 and 25 of 50 gives 0.5, the same measure as for a finger.
    game.input().reportMouseMove(knobCentre + Vec2{-50, 25});
    game.runFrame();
    EXPECT_TRUE(stick.isFingerDown());
    EXPECT_EQ(stick.position(), Vec2(-1, 0.5F));
    game.input().reportMouseButton(false);
    game.runFrames(2);
    EXPECT_FALSE(stick.isFingerDown());
    EXPECT_EQ(stick.position(), Vec2(0));
}

TEST_F(JoystickTest, TheDeadZoneCutsSmallValuesAndNormalisingRescalesTheRest) {
    struct Case {
        bool normalize;
        float pushed;
        float expected;
    };
    // With normalising, what lies beyond the dead zone is stretched to the full range: (0.6 - 0.2)
    // / (1 - 0.2) = 0.5, and a full push stays 1. Without it, 0.6 passes unchanged. A push of 0.1
    // is inside the zone and gives 0 either way.
    for (const Case c : {Case{true, 0.1F, 0}, Case{true, 0.6F, 0.5F}, Case{true, -1, -1}, Case{false, 0.6F, 0.6F},
                         Case{false, 0.1F, 0}}) {
        // A new scene for each case, so that the last case's joystick does not compete for the
        // finger.
        game.reload();
        Joystick& stick = addJoystick({.deadZone = {0.2F, 0.2F}, .normalize = c.normalize});
        game.runFrame();
        touch(Touch::Phase::began, knobCentre);
        touch(Touch::Phase::moved, knobCentre + Vec2{c.pushed * 50, 0});
        EXPECT_NEAR(stick.position().x, c.expected, 1e-5F) << c.pushed << (c.normalize ? " normalised" : "");
        touch(Touch::Phase::ended, knobCentre);
    }
}

TEST_F(JoystickTest, ATouchPadMeasuresFromWhereTheFingerLandedAndFades) {
    Joystick& pad = addJoystick({.touchPad = true, .fadeGUI = true}, {{0, 0}, {400, 200}});
    game.runFrame();
    touch(Touch::Phase::began, {100, 100});
    EXPECT_FLOAT_EQ(pad.object().get<ScreenPicture>().color.a, Joystick::heldAlpha);
    touch(Touch::Phase::moved, {200, 50});
    // A pad divides by half its own size: 100 of 200 pixels across is 0.5, and -50 of 100 is -0.5.
    // The start is where the finger landed, not the pad's middle at (200, 100).
    EXPECT_EQ(pad.position(), Vec2(0.5F, -0.5F));
    touch(Touch::Phase::moved, {900, 100});
    // 800 of 200 pixels is cut to 1.
    EXPECT_EQ(pad.position(), Vec2(1, 0));
    game.input().reportTouch(1, Touch::Phase::ended, {900, 100});
    game.runFrames(2);
    EXPECT_FLOAT_EQ(pad.object().get<ScreenPicture>().color.a, Joystick::releasedAlpha);
}

TEST_F(JoystickTest, ASecondFingerTakesOverAndTheFirstIgnoredUntilItLandsAgain) {
    Joystick& stick = addJoystick();
    game.runFrame();
    touch(Touch::Phase::began, knobCentre, 1);
    // The second finger lands on the knob while the first still holds it, and takes control.
    touch(Touch::Phase::began, knobCentre, 2);
    touch(Touch::Phase::moved, knobCentre + Vec2{-50, 0}, 1);
    EXPECT_EQ(stick.position(), Vec2(0)) << "the first finger no longer steers";
    touch(Touch::Phase::moved, knobCentre + Vec2{0, 50}, 2);
    EXPECT_EQ(stick.position(), Vec2(0, 1));
    touch(Touch::Phase::ended, knobCentre, 2);
    EXPECT_FALSE(stick.isFingerDown());
    // (130, 150) lies within the resting knob, so a move is enough to take it; no new landing is
    // needed.
    touch(Touch::Phase::moved, knobCentre + Vec2{-20, 0}, 1);
    EXPECT_TRUE(stick.isFingerDown()) << "the first finger, still on the picture, takes it again";
}

TEST_F(JoystickTest, TapsWithinTheWindowCountAndALaterOneStartsAgain) {
    Joystick& stick = addJoystick();
    game.runFrame();
    for (int tap = 0; tap < 3; ++tap) {
        // A new id for each tap shows that taps are counted by joystick, not by finger.
        touch(Touch::Phase::began, knobCentre, 10 + tap);
        touch(Touch::Phase::ended, knobCentre, 10 + tap);
    }
    EXPECT_EQ(stick.tapCount(), 3);
    // Half a second without a tap is longer than the window, so the count falls to 0 and the next
    // tap is number 1.
    game.wait(0.5F);
    EXPECT_EQ(stick.tapCount(), 0);
    touch(Touch::Phase::began, knobCentre, 20);
    EXPECT_EQ(stick.tapCount(), 1);
}

TEST_F(JoystickTest, TheClassWideListHoldsOnlyTheRunningScenesJoysticks) {
    addJoystick();
    game.runFrame();
    ASSERT_EQ(game.state<Joysticks>().list.size(), 1U);
    game.reload();
    game.runFrame();
    // The list lives in the game's state, which a reload does not by itself make empty of meaning:
    // joysticks of the old scene must be gone from it.
    EXPECT_TRUE(game.state<Joysticks>().list.empty());
    Joystick& left = addJoystick();
    Joystick& right = addJoystick({}, {{600, 100}, {100, 100}});
    game.runFrame();
    EXPECT_EQ(game.state<Joysticks>().list.size(), 2U);
    touch(Touch::Phase::began, knobCentre);
    // The centre of the right joystick, reached by sliding and not by landing there.
    touch(Touch::Phase::moved, {650, 150});
    EXPECT_TRUE(right.isFingerDown());
    EXPECT_FALSE(left.isFingerDown()) << "the finger that takes one joystick lets go of the other";
}

TEST_F(JoystickTest, WithoutAPictureItStepsOutOfTheScene) {
    // An empty Picture stands for the absent texture; the joystick then hides its object and logs
    // why.
    Object& object = addScreenPicture(game.scene()->screen(), "stick", Picture{}, knobRest).object();
    object.setTag(Joystick::joysticksTag);
    object.add<Joystick>(Joystick::Settings{});
    game.runFrame();
    EXPECT_FALSE(object.shown());
    EXPECT_EQ(game.log().take().back(), "Joystick object requires a valid texture!");
}

} // namespace
} // namespace chaman::ui
