#include "penalty/goal_keeper_level.h"
#include "penalty/panels.h"
#include "penalty_trainer.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/choice.h"
#include "platform/ui/slider.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace chaman {
namespace {

/// A slider of a practice and what setting it to its top end must change.
struct SliderCase {
    const char* scene;
    const char* slider;
    std::function<float(Trainer&)> setting;
    float atTop;
};

TEST(PenaltyTuning, EachSliderOfThePracticesMovesItsSetting) {
    const auto keeperLevel = [](Trainer& t) {
        return static_cast<float>(GoalKeeperLevel::shared(t.game).share->_level);
    };
    const auto ai = [](Trainer& t) -> ShootAI& { return *ShootAI::sharedAI(t.game).shareAI; };
    for (const SliderCase& c : {
             SliderCase{"GameS", "tuning.level", keeperLevel, 13},
             SliderCase{"GameS", "tuning.predict",
                        [](Trainer& t) { return GoalKeeper::shared(t.game).share->_predictFactor; }, 20},
             SliderCase{"GameS", "tuning.control", [](Trainer& t) { return t.ball()._ballControlLimit; }, 10},
             SliderCase{"GameS", "tuning.speed", [](Trainer& t) { return t.ball()._zVelocity; }, 0},
             SliderCase{"GameG", "tuning.curve", [&](Trainer& t) { return ai(t)._curveLevel; }, 1},
             SliderCase{"GameG", "tuning.difficulty", [&](Trainer& t) { return ai(t)._difficulty; }, 1},
             SliderCase{"GameP", "match.level",
                        [](Trainer& t) { return static_cast<float>(t.find("Match").get<SimpleMatchLogic>().level); },
                        3},
         }) {
        Trainer trainer(c.scene);
        trainer.frames(2);
        const float before = c.setting(trainer);
        trainer.find(c.slider).get<ui::Slider>().setValue(1);
        trainer.frames(1);
        const float expected = std::string_view(c.slider) == "tuning.speed" ? trainer.ball()._speedMax : c.atTop;
        EXPECT_FLOAT_EQ(c.setting(trainer), expected) << c.scene << " " << c.slider << " was " << before;
    }
}

TEST(PenaltyTuning, TheSpotSlidersAndTheirFiguresFollowTheBallsSpotEveryTurn) {
    Trainer trainer("GameS");
    const ShootDebug& panel = trainer.find("ShootDebug").get<ShootDebug>();
    for (int turn = 0; turn < 3; ++turn) {
        DemoShoot::shared(trainer.game).share->OnClick_NewTurnRandomPosition();
        trainer.frames(1);
        const Vec3 spot = trainer.ball().object().position();
        const auto persian = [](std::string text) {
            if (const auto dot = text.find('.'); dot != std::string::npos) {
                text.replace(dot, 1, "\u066b");
            }
            return text;
        };
        EXPECT_EQ(panel.s._labelBallZ->text(), persian(fmt::format("{:.1f} م", -spot.z)));
        if (std::abs(spot.x) >= 0.5F) {
            EXPECT_THAT(panel.s._labelBallX->text(), testing::HasSubstr(fmt::format("{:.0f} م", std::abs(spot.x))));
        }
        const Shoot& ball = trainer.ball();
        EXPECT_NEAR(panel.s._sliderBallZ->value(),
                    (-spot.z - ball._distanceMinZ) / (ball._distanceMaxZ - ball._distanceMinZ), 1e-4F);
        EXPECT_NEAR(panel.s._sliderBallX->value(),
                    (spot.x - ball._distanceMinX) / (ball._distanceMaxX - ball._distanceMinX), 1e-4F);
    }
    // A spot slider moves the ball at once, and its figure says where it went.
    trainer.find("tuning.distance").get<ui::Slider>().setValue(0);
    trainer.frames(1);
    EXPECT_NEAR(trainer.ball().object().position().z, -16.5F, 1e-3F);
    trainer.find("tuning.side").get<ui::Slider>().setValue(1);
    trainer.frames(1);
    const float right = trainer.ball()._distanceMaxX;
    EXPECT_NEAR(trainer.ball().object().position().x, right, 1e-3F);
    EXPECT_EQ(panel.s._labelBallX->text(), fmt::format("{:.0f} م راست", right));
}

TEST(PenaltyTuning, TheCardFoldsOutAndAway) {
    Trainer trainer("GameG");
    Object& card = trainer.find("tuning");
    EXPECT_FALSE(card.shown());
    trainer.find("tuning.open").get<ui::Button>().press();
    EXPECT_TRUE(card.shown());
    trainer.frames(1); // One press a frame.
    trainer.find("tuning.open").get<ui::Button>().press();
    EXPECT_FALSE(card.shown());
}

TEST(PenaltyTuning, SteeringSkipsAFrameWhoseNextPointLiesAlmostSideways) {
    Trainer trainer("GameG");
    trainer.spot(0, -22);
    ShootAI& ball = *ShootAI::sharedAI(trainer.game).shareAI;
    ball.shoot();
    trainer.frames(2);
    ASSERT_TRUE(ball._isShootByAI);
    const Vec3 at = ball.object().position();
    const Vec3 before = ball._ball->velocity();
    // The next point a hair ahead and metres aside: the tangent of the aim would fling the ball.
    for (Vec3& point : ball._ballPath) {
        point = at + Vec3{6, 0, 0.05F};
    }
    ball.onUpdate();
    EXPECT_LT(std::abs(ball._ball->velocity().x - before.x), 1) << "no correction this frame";
    for (Vec3& point : ball._ballPath) {
        point = at + Vec3{1, 0, 4};
    }
    ball.onUpdate();
    EXPECT_GT(ball._ball->velocity().x - before.x, 1) << "an ordinary point is steered for";
}

/// What a scene may lack and still play.
enum class Missing { wall, keeper, sliders };

TEST(PenaltyTuning, AMissingWallKeeperSliderOrLabelIsSkipped) {
    // Without a keeper nobody hands the ball to the user, so that case is the computer's shot at an empty goal.
    for (const auto& [scene, missing] : {std::pair{"GameS", Missing::wall}, std::pair{"GameS", Missing::sliders},
                                         std::pair{"GameG", Missing::keeper}}) {
        Trainer trainer(scene);
        trainer.frames(2);
        switch (missing) {
        case Missing::wall:
            for (int i = 0; i < 6; ++i) {
                trainer.find("WallMan").destroy();
                trainer.frames(1);
            }
            DemoShoot::shared(trainer.game).share->setIsWallKick(true);
            break;
        case Missing::keeper:
            trainer.find("Keeper").destroy();
            break;
        case Missing::sliders:
            trainer.find("tuning").destroy();
            break;
        }
        trainer.frames(2);
        DemoShoot::shared(trainer.game).share->OnClick_NewTurnRandomPosition();
        GoalKeeperLevel::shared(trainer.game).share->setLevel(7);
        if (missing != Missing::keeper) {
            const Vec3 aim{-3, 1, 0};
            trainer.swipe(Trainer::Pointer::touch, trainer.pixelOf(aim) - Vec2{0, 140}, aim);
            ASSERT_TRUE(trainer.ball()._isShoot) << static_cast<int>(missing);
        }
        EXPECT_TRUE(trainer.verdict()) << static_cast<int>(missing);
        // The scene plays on: the next turn comes by itself, and in the keeping practice its shot too.
        if (missing == Missing::keeper) {
            EXPECT_TRUE(trainer.verdict()) << "a second shot";
        } else {
            trainer.frames(6 * 60);
            EXPECT_FALSE(trainer.ball()._isShoot) << "a new turn: " << static_cast<int>(missing);
        }
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// Reading a row from the right, its caption comes first and its figure next: no row may stand without one.
TEST(PenaltyTuning, EveryRowOfATuningCardShowsItsFigureFromTheStart) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cards{
        {"GameS",
         {"سرعت شوت", "فاصله تا دروازه", "جای توپ از کنار", "پیچ با انگشت تا",
          "پیش‌بینی دروازه‌بان", "سطح دروازه‌بان"}},
        // The last shot's rows wait for the first shot.
        {"GameG", {"کمترین پیچ", "سختی شوت"}},
    };
    for (const auto& [scene, captions] : cards) {
        Journey journey;
        journey.load(scene);
        journey.press("tuning.open");
        const std::vector<std::string> shown = journey.labels();
        // A level says the top of its scale.
        if (std::string_view(scene) == "GameS") {
            EXPECT_THAT(shown, testing::Contains("5 از 13"));
        }
        for (const std::string& caption : captions) {
            const auto at = std::ranges::find(shown, caption);
            ASSERT_NE(at, shown.end()) << scene << ": " << caption;
            ASSERT_NE(std::next(at), shown.end()) << scene << ": " << caption;
            EXPECT_TRUE(std::ranges::any_of(*std::next(at), [](char c) { return c >= '0' && c <= '9'; }))
                << scene << ": " << caption << " is followed by \"" << *std::next(at) << "\"";
        }
    }
}

/// Each figure on the shooting card says what it counts: how far the finger bends the ball and how many times over
/// the keeper makes up a late dive.
TEST(PenaltyTuning, EachFigureOfTheShootingCardSaysWhatItCounts) {
    struct Row {
        const char* slider;
        float value;
        const char* caption;
        const char* shown;
    };
    Journey journey;
    journey.load("GameS");
    journey.press("tuning.open");
    journey.runFrames(2);
    for (const Row& row : {Row{"tuning.control", 0, "پیچ با انگشت تا", "0 م مانده"},
                           Row{"tuning.control", 0.5F, "پیچ با انگشت تا", "5 م مانده"},
                           Row{"tuning.predict", 0, "پیش‌بینی دروازه‌بان", "1 برابر"},
                           Row{"tuning.predict", 1, "پیش‌بینی دروازه‌بان", "20 برابر"}}) {
        journey.find(row.slider).get<ui::Slider>().setValue(row.value);
        journey.runFrames(1);
        const std::vector<std::string> shown = journey.labels();
        const auto at = std::ranges::find(shown, row.caption);
        ASSERT_NE(at, shown.end()) << row.caption;
        ASSERT_NE(std::next(at), shown.end()) << row.caption;
        EXPECT_EQ(*std::next(at), row.shown) << row.slider << " at " << row.value;
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// Open, the keeping card stands over the goal, so the computer holds its kick until the card folds away again.
TEST(PenaltyTuning, TheComputerHoldsItsKickWhileTheKeepingCardIsOpen) {
    Journey journey;
    journey.load("GameG");
    int kicks = 0;
    Shoot::shared(journey.game()).EventShoot.subscribe(journey.scene().root(), [&kicks] { ++kicks; });
    journey.press("tuning.open");
    journey.wait(4);
    EXPECT_EQ(kicks, 0);
    EXPECT_TRUE(journey.shows("تا این کارت باز است، رایانه شوت نمی‌زند"));
    EXPECT_FALSE(journey.shows("آماده باش!")) << "no word of a kick that waits";
    journey.press("tuning.open");
    journey.wait(1);
    EXPECT_EQ(kicks, 1) << "the kick comes after its warning";
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The figure of a length as the card writes it, one decimal with the Persian decimal sign and the metre's letter.
float cardMetres(std::string text) {
    text.replace(text.find("\u066b"), std::string_view("\u066b").size(), ".");
    return std::stof(text);
}

/// The computer draws each shot's heights: the card shows those the ball then flew at, halfway and on the line.
TEST(PenaltyTuning, TheKeepingCardShowsTheHeightsTheLastShotFlewAt) {
    Journey journey;
    journey.load("GameG");
    journey.find("Keeper").hide(); // The flight alone, with nobody in the way.
    const auto flip = [&journey] {
        journey.press("tuning.open");
        journey.runFrames(1); // One press a frame.
    };
    flip();
    EXPECT_THAT(journey.labels(), testing::Not(testing::Contains("ارتفاع میانه"))) << "no slider that does nothing";
    EXPECT_FALSE(journey.canPress("tuning.middle"));
    flip();
    Shoot& ball = *Shoot::shared(journey.game()).share;
    int kicks = 0;
    Shoot::shared(journey.game()).EventShoot.subscribe(journey.scene().root(), [&kicks] { ++kicks; });
    for (int shot = 0; shot < 3; ++shot) {
        for (int frame = 0; frame < 8 * 60 && kicks == shot; ++frame) {
            journey.runFrames(1);
        }
        ASSERT_EQ(kicks, shot + 1);
        const Vec3 spot = ball.object().position();
        std::optional<Vec3> halfwayAt;
        std::optional<Vec3> onLineAt;
        for (int frame = 0; frame < 3 * 60 && !onLineAt; ++frame) {
            journey.runFrames(1);
            const Vec3 at = ball.object().position();
            if (!halfwayAt && at.z >= spot.z / 2) {
                halfwayAt = at;
            }
            if (at.z >= 0) {
                onLineAt = at;
            }
        }
        ASSERT_TRUE(halfwayAt && onLineAt) << shot;
        const float halfway = halfwayAt->y;
        const float onLine = onLineAt->y;
        flip();
        const std::vector<std::string> shown = journey.labels();
        for (const auto& [caption, height] :
             {std::pair{"ارتفاع نیمهٔ راه", halfway}, std::pair{"ارتفاع روی خط", onLine}}) {
            const auto row = std::ranges::find(shown, caption);
            ASSERT_NE(row, shown.end()) << caption;
            ASSERT_NE(std::next(row), shown.end()) << caption;
            // To the tenth of a metre that the card writes.
            EXPECT_NEAR(cardMetres(*std::next(row)), height, 0.051F) << shot << " " << caption;
        }
        // The bend: how far the ball passed half-way from the straight line to where it crossed, to the side of the
        // screen that it passed on.
        const float along = (halfwayAt->z - spot.z) / (onLineAt->z - spot.z);
        const Vec3 straight = spot + (*onLineAt - spot) * along;
        const Camera& camera = *Camera::main(journey.scene());
        const float onScreen =
            camera.toScreen(*halfwayAt).x - camera.toScreen({straight.x, halfwayAt->y, straight.z}).x;
        const float off = std::abs(halfwayAt->x - straight.x);
        const auto bent = std::ranges::find(shown, "پیچ شوت آخر");
        ASSERT_NE(bent, shown.end());
        ASSERT_NE(std::next(bent), shown.end());
        const std::string& said = *std::next(bent);
        if (off < 0.04F) {
            EXPECT_EQ(said, "صاف") << shot;
        } else if (off > 0.06F) {
            EXPECT_TRUE(said.ends_with(onScreen > 0 ? " م راست" : " م چپ")) << shot << ": " << said;
            EXPECT_NEAR(cardMetres(said.substr(0, said.find(' '))), off, 0.051F) << shot;
        }
        flip();
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

/// The sliders shown under `object`.
void slidersUnder(Object& object, std::vector<Object*>& found) {
    if (!object.shown()) {
        return;
    }
    if (object.find<ui::Slider>()) {
        found.push_back(&object);
    }
    for (const auto& child : object.children()) {
        slidersUnder(*child, found);
    }
}

/// The texts on the slider's row that its knob, at either end, stands over.
std::vector<std::string> coveredByKnob(Journey& journey, Object& slider) {
    const ScreenRect track = journey.where(slider.name());
    // The knob is as tall as its track's frame and as wide.
    const float knob = track.height;
    std::vector<std::string> covered;
    for (const float end : {0.0F, 1.0F}) {
        slider.get<ui::Slider>().setValue(end);
        journey.runFrames(1);
        const float knobLeft = track.x + end * track.width - knob / 2;
        const float knobRight = knobLeft + knob;
        for (const ShownText& shown : journey.shownTexts()) {
            const float middle = shown.rect.centre().y;
            const bool onRow = middle >= track.y && middle <= track.y + track.height;
            if (onRow && shown.rect.x + shown.rect.width > knobLeft && shown.rect.x < knobRight) {
                covered.push_back(shown.text);
            }
        }
    }
    return covered;
}

/// A slider's knob, at either end, leaves its figure and its caption whole beside it.
TEST(PenaltyTuning, NoKnobCoversItsRowsFigureOrCaption) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1104, 621}}) {
        for (const char* sceneName : {"GameS", "GameG", "GameP"}) {
            Journey journey({.width = width, .height = height});
            journey.load(sceneName);
            if (journey.canPress("tuning.open")) {
                journey.press("tuning.open");
            }
            std::vector<Object*> sliders;
            slidersUnder(journey.scene().screen(), sliders);
            ASSERT_FALSE(sliders.empty()) << sceneName;
            for (Object* slider : sliders) {
                EXPECT_THAT(coveredByKnob(journey, *slider), testing::IsEmpty())
                    << width << "x" << height << " " << slider->name();
            }
        }
    }
}

} // namespace
} // namespace chaman
