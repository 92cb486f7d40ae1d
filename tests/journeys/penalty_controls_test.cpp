/*
 * Checks that a press on a control or its panel does not also kick the ball, and that a held
 * slider does not block a shot. Each case loads its own Journey, finds a screen point with pointIn
 * and drags from there with dragUp, which sends one gesture as touch or as mouse through pointer.
 * The outcome is read from the shared Shoot, the ball's position and, where there is one, the
 * slider's value.
 */
#include "penalty/shoot.h"
#include "penalty_swipe.h"
#include "platform/ui/slider.h"
#include "support/journey.h"

namespace chaman {
namespace {

/// A point of a control's rectangle: `share` (0, 0) is its top left, (0.5, 0.5) its middle.
Vec2 pointIn(const ScreenRect& rect, Vec2 share) {
    // Screen y grows upwards, so share.y is turned over: with y = 100 and height = 40, a share of
    // 0.5 gives 120 and 1.3 gives 88, below the control.
    return {rect.x + share.x * rect.width, rect.y + (1 - share.y) * rect.height};
}

enum class Pointer { touch, mouse };

void pointer(Journey& journey, Pointer pointer, Touch::Phase phase, Vec2 at) {
    if (pointer == Pointer::touch) {
        journey.touch(1, phase, at);
        return;
    }
    Input& input = journey.game().input();
    // The move goes first so that the button goes down or up at the new point; a moved phase
    // reports no button and leaves it as it was.
    input.reportMouseMove(at);
    if (phase != Touch::Phase::moved) {
        input.reportMouseButton(phase == Touch::Phase::began);
    }
}

/// A long drag up and to the right, as a swipe at the goal would be.
void dragUp(Journey& journey, Pointer way, Vec2 from) {
    pointer(journey, way, Touch::Phase::began, from);
    journey.runFrames(1);
    for (int step = 1; step <= 6; ++step) {
        // Six steps of (25, 50) end at (150, 300), the offset where the pointer lifts. A frame
        // after each step lets the game see a path and not a single jump.
        pointer(journey, way, Touch::Phase::moved, from + Vec2{25, 50} * static_cast<float>(step));
        journey.runFrames(1);
    }
    pointer(journey, way, Touch::Phase::ended, from + Vec2{150, 300});
    journey.runFrames(1);
}

struct LandsOn {
    const char* what;
    const char* scene;
    const char* opens; ///< A button to press first, if any.
    const char* control;
    Vec2 share; ///< Where on or about the control the touch lands.
    bool slides;
};

TEST(PenaltyControls, ATouchThatLandsOnAControlOrAPanelIsItsAloneAndKicksNothing) {
    for (const Pointer way : {Pointer::touch, Pointer::mouse}) {
        for (const LandsOn& c : {
                 LandsOn{"the shot's speed slider", "GameS", "tuning.open", "tuning.speed", {0.3F, 0.5F}, true},
                 LandsOn{
                     "the tuning card under its last row", "GameS", "tuning.open", "tuning.level", {0.5F, 1.3F}, false},
                 LandsOn{"the toggles' plate", "GameS", nullptr, "shoot.wall", {0.5F, 1.15F}, false},
                 LandsOn{"the computer's strength slider", "GameP", nullptr, "match.level", {0.3F, 0.5F}, true},
             }) {
            Journey journey;
            journey.load(c.scene);
            journey.runFrames(10);
            if (c.opens) {
                journey.press(c.opens);
            }
            const Shoot& ball = *Shoot::shared(journey.game()).share;
            const Vec3 spot = ball.object().position();
            // Null for the rows that land beside a control; the slider check at the end is then
            // skipped.
            const auto* slider = c.slides ? journey.find(c.control).find<ui::Slider>() : nullptr;
            const float before = slider ? slider->value() : 0;
            dragUp(journey, way, pointIn(journey.where(c.control), c.share));
            // Gives a kick, had one started, time to carry the ball off its spot.
            journey.runFrames(60);
            const std::string what = std::string(c.what) + (way == Pointer::touch ? " by touch" : " by mouse");
            EXPECT_FALSE(ball._isShoot) << what;
            EXPECT_NEAR(ball.object().position().z, spot.z, 0.01F) << what << ": the ball stays on its spot";
            if (slider) {
                EXPECT_GT(slider->value(), before + 0.05F) << what << ": the slider took the drag";
            }
        }
    }
}

TEST(PenaltyControls, AFingerHoldingASliderLeavesAnotherFreeToShoot) {
    Journey journey;
    journey.load("GameP");
    journey.runFrames(10);
    const Vec2 knob = pointIn(journey.where("match.level"), {0.3F, 0.5F});
    // Finger 2 goes down before the swipe and lifts only after the check, so the shot is made
    // while the slider is held.
    journey.touch(2, Touch::Phase::began, knob);
    journey.runFrames(1);
    swipeAt(journey, {-2.5F, 1, 0}, 1);
    EXPECT_TRUE(Shoot::shared(journey.game()).share->_isShoot);
    journey.touch(2, Touch::Phase::ended, knob);
    journey.runFrames(1);
}

} // namespace
} // namespace chaman
