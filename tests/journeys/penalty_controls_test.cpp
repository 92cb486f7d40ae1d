#include "penalty_trainer.h"
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

void tap(Trainer& trainer, std::string_view name) {
    const Vec2 at = trainer.pointOn(name);
    trainer.press(Trainer::Pointer::touch, Touch::Phase::began, at);
    trainer.frames(1);
    trainer.press(Trainer::Pointer::touch, Touch::Phase::ended, at);
    trainer.frames(5);
}

/// A long drag up and to the right, as a swipe at the goal would be.
void dragUp(Trainer& trainer, Trainer::Pointer pointer, Vec2 from) {
    trainer.press(pointer, Touch::Phase::began, from);
    trainer.frames(1);
    for (int step = 1; step <= 6; ++step) {
        trainer.press(pointer, Touch::Phase::moved, from + Vec2{25, 50} * static_cast<float>(step));
        trainer.frames(1);
    }
    trainer.press(pointer, Touch::Phase::ended, from + Vec2{150, 300});
    trainer.frames(1);
}

struct LandsOn {
    const char* what;
    const char* scene;
    const char* opens; ///< A button to press first, if any.
    const char* control;
    Vec2 share; ///< Where on the control the touch lands.
    bool slides;
};

TEST(PenaltyControls, ATouchThatLandsOnAControlOrAPanelIsItsAloneAndKicksNothing) {
    for (const Trainer::Pointer pointer : {Trainer::Pointer::touch, Trainer::Pointer::mouse}) {
        for (const LandsOn& c : {
                 LandsOn{"the shot's speed slider", "GameS", "tuning.open", "tuning.speed", {0.3F, 0.5F}, true},
                 LandsOn{"the tuning card between its rows", "GameS", "tuning.open", "tuning", {0.02F, 0.98F}, false},
                 LandsOn{"the toggles' plate", "GameS", nullptr, "shoot.wall", {0.5F, 1.15F}, false},
                 LandsOn{"the computer's strength slider", "GameP", nullptr, "match.level", {0.3F, 0.5F}, true},
             }) {
            Trainer trainer(c.scene);
            trainer.frames(10);
            if (c.opens) {
                tap(trainer, c.opens);
            }
            const Vec3 spot = trainer.ball().object().position();
            const auto* slider = c.slides ? trainer.find(c.control).find<ui::Slider>() : nullptr;
            const float before = slider ? slider->value() : 0;
            dragUp(trainer, pointer, trainer.pointOn(c.control, c.share));
            trainer.frames(60);
            const std::string what =
                std::string(c.what) + (pointer == Trainer::Pointer::touch ? " by touch" : " by mouse");
            EXPECT_FALSE(trainer.ball()._isShoot) << what;
            EXPECT_NEAR(trainer.ball().object().position().z, spot.z, 0.01F) << what << ": the ball stays on its spot";
            if (slider) {
                EXPECT_GT(slider->value(), before + 0.05F) << what << ": the slider took the drag";
            }
        }
    }
}

TEST(PenaltyControls, AFingerHoldingASliderLeavesAnotherFreeToShoot) {
    Trainer trainer("GameP");
    trainer.frames(10);
    const Vec2 knob = trainer.pointOn("match.level", {0.3F, 0.5F});
    trainer.game.input().reportTouch(2, Touch::Phase::began, knob);
    trainer.frames(1);
    const Vec3 aim{-2.5F, 1, 0};
    trainer.swipe(Trainer::Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
    EXPECT_TRUE(trainer.ball()._isShoot);
    trainer.game.input().reportTouch(2, Touch::Phase::ended, knob);
    EXPECT_TRUE(trainer.verdict());
}

} // namespace
} // namespace chaman
