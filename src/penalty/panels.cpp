#include "penalty/panels.h"

#include "penalty/drivers.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/shoot_ai.h"
#include "penalty/sound_manager.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/text/text.h"
#include "platform/ui/slider.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman {

namespace {
void show(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

/// A figure with `places` decimals and the Persian decimal sign.
std::string figure(float value, int places) {
    std::string text = fmt::format("{:.{}f}", value, places);
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, "٫");
    }
    return text;
}

/// A length in Persian: the figure and the metre's letter.
std::string metres(float value) {
    return figure(value, 1) + " م";
}

/// The ball's side from the goal's middle as the shooter sees it, to the whole metre: +x is his right.
std::string sideways(float x) {
    if (std::abs(x) < 0.5F) {
        return "وسط";
    }
    return fmt::format("{} م {}", figure(std::abs(x), 0), x > 0 ? "راست" : "چپ");
}

/// A shot's bend, to the screen's side: +x is its right.
std::string bend(float x) {
    if (std::abs(x) < 0.05F) {
        return "صاف";
    }
    return fmt::format("{} {}", metres(std::abs(x)), x > 0 ? "راست" : "چپ");
}

/// A level's figure and the top of its scale.
std::string outOf(int value, int top) {
    return fmt::format("{} از {}", value, top);
}

std::string speed(float value) {
    return figure(value, 1) + " م/ث";
}

/// How far from the goal line a finger can still bend the ball in flight: until so many metres remain, none for
/// all the way.
std::string bendsUntil(float limit) {
    return fmt::format("{} م مانده", figure(limit, 0));
}

constexpr float longestControlLimit = 10;
/// Metres a second into the grass below which the ball lands too softly to be heard.
constexpr float bounceSpeed = 1.5F;
constexpr float widestFly = 4;
constexpr float fastestPredict = 20;
} // namespace

void ShootDebug::onStart() {
    Shoot::Shared& ball = Shoot::shared(game());
    ball.EventChangeSpeedZ.subscribe(*this, [this](float val) { OnChangeSpeedZ(val); });
    ball.EventChangeBallLimit.subscribe(*this, [this](float val) { OnChangeBallControlLimit(val); });
    ball.EventOnCollisionEnter.subscribe(*this, [this](const Contact& contact) { OnCollision(contact); });
    // The spot sliders follow the spot of each turn, so that they and their labels say where the ball stands.
    ball.EventChangeBallZ.subscribe(*this, [this](float z) { OnChangeBallZ(z); });
    ball.EventChangeBallX.subscribe(*this, [this](float x) { OnChangeBallX(x); });
    for (const Ref<ui::Slider>* slider : {&s._sliderBallZ, &s._sliderBallX}) {
        if (*slider) {
            (*slider)->setValueWithoutNotify(0.5F);
        }
    }
    if (const Shoot* shoot = ball.share.get()) {
        OnChangeSpeedZ(shoot->_zVelocity);
        OnChangeBallControlLimit(shoot->_ballControlLimit);
        OnChangeBallZ(shoot->BallPositionZ());
        OnChangeBallX(shoot->BallPositionX());
    }
}

void ShootDebug::OnChangeBallZ(float z) {
    const Shoot* shoot = Shoot::shared(game()).share.get();
    if (!shoot) {
        return;
    }
    if (s._sliderBallZ) {
        s._sliderBallZ->setValueWithoutNotify((-z - shoot->_distanceMinZ) /
                                              (shoot->_distanceMaxZ - shoot->_distanceMinZ));
    }
    show(s._labelBallZ, metres(-z));
}

void ShootDebug::OnChangeBallX(float x) {
    const Shoot* shoot = Shoot::shared(game()).share.get();
    if (!shoot) {
        return;
    }
    if (s._sliderBallX) {
        s._sliderBallX->setValueWithoutNotify((x - shoot->_distanceMinX) /
                                              (shoot->_distanceMaxX - shoot->_distanceMinX));
    }
    show(s._labelBallX, sideways(x));
}

void ShootDebug::showSpeed(float value) {
    show(s._labelSpeedZ, speed(value));
}

void ShootDebug::OnChangeSpeedZ(float val) {
    const Shoot* shoot = Shoot::shared(game()).share.get();
    if (!shoot) {
        return;
    }
    if (s._sliderVelocityZ) {
        s._sliderVelocityZ->setValueWithoutNotify((val - shoot->_speedMin) / (shoot->_speedMax - shoot->_speedMin));
    }
    showSpeed(val);
}

void ShootDebug::OnChange_SlideSpeedZ(float val) {
    if (Shoot* shoot = Shoot::shared(game()).share.get()) {
        shoot->_zVelocity = lerp(shoot->_speedMin, shoot->_speedMax, val);
        shoot->_speedChosen = true;
        showSpeed(shoot->_zVelocity);
    }
}

void ShootDebug::OnChange_SliderBallZ(float val) {
    Shoot* shoot = Shoot::shared(game()).share.get();
    if (!shoot) {
        return;
    }
    const float z = val == 0
                        ? -shoot->_distanceMinZ
                        : -static_cast<float>(static_cast<int>(lerp(shoot->_distanceMinZ, shoot->_distanceMaxZ, val)));
    shoot->setBallPositionZ(z);
    show(s._labelBallZ, metres(-z));
    moveBall();
}

void ShootDebug::OnChange_SliderBallX(float val) {
    Shoot* shoot = Shoot::shared(game()).share.get();
    if (!shoot) {
        return;
    }
    const auto x = static_cast<float>(static_cast<int>(lerp(shoot->_distanceMinX, shoot->_distanceMaxX, val)));
    shoot->setBallPositionX(x);
    show(s._labelBallX, sideways(x));
    moveBall();
}

void ShootDebug::moveBall() {
    // The ball goes where the slider says at once, as a new turn on that spot. The card's other rows stay as they
    // are: from now on its speed is the player's, whatever the distance.
    if (Shoot* shoot = Shoot::shared(game()).share.get()) {
        shoot->_speedChosen = true;
    }
    if (DemoShoot* demo = DemoShoot::shared(game()).share.get()) {
        demo->Reset(false);
    }
}

void ShootDebug::OnChangeBallControlLimit(float val) {
    if (s._sliderBallControlLimit) {
        s._sliderBallControlLimit->setValueWithoutNotify(val / longestControlLimit);
    }
    if (const Shoot* shoot = Shoot::shared(game()).share.get()) {
        show(s._labelBallControlLimit, bendsUntil(shoot->_ballControlLimit));
    }
}

void ShootDebug::OnChange_SliderBallControlLimit(float val) {
    if (Shoot* shoot = Shoot::shared(game()).share.get()) {
        shoot->_ballControlLimit = static_cast<float>(static_cast<int>(lerp(0.0F, longestControlLimit, val)));
        show(s._labelBallControlLimit, bendsUntil(shoot->_ballControlLimit));
    }
}

void ShootDebug::OnCollision(const Contact& contact) {
    SoundManager* sound = SoundManager::shared(game()).share.get();
    if (!sound) {
        return;
    }
    const std::string_view tag = tagOf(contact.other);
    if (tag == "Wall") {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
    } else if (tag == "Net") {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
    } else if (tag == "Ground" && std::abs(glm::dot(contact.relativeVelocity, contact.normal)) > bounceSpeed) {
        // A bounce, not a ball rolling on or settling.
        sound->playSoundSFX(SOUND_NAME::Ball_Bounce);
    }
}

void ShootAIDebug::onStart() {
    ShootAI::sharedAI(game()).EventChangeCurveRange.subscribe(*this, [this](float val) { onChange_CurveRange(val); });
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] {
        if (const Shoot* ball = Shoot::shared(game()).share.get()) {
            flight_ = {.flying = true, .spot = ball->object().position(), .last = ball->object().position()};
        }
    });
    // A shot that the keeper, the frame or the wall stops before the line ends there.
    Shoot::shared(game()).EventOnCollisionEnter.subscribe(*this, [this](const Contact& contact) {
        const std::string_view tag = tagOf(contact.other);
        if (flight_.flying && (tag == "Player" || tag == "Obstacle" || tag == "Wall")) {
            showFlight();
        }
    });
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] {
        if (flight_.flying) {
            showFlight();
        }
    });
    // No shot has flown yet: the rows wait for the first one.
    for (const Ref<Text>* label : {&s._labelCurve, &s._labelYMiddle, &s._labelYEnd}) {
        show(*label, "—");
    }
}

void ShootAIDebug::onUpdate() {
    const Shoot* ball = Shoot::shared(game()).share.get();
    if (!flight_.flying || !ball) {
        return;
    }
    const Vec3 at = ball->object().position();
    // The goal line is z 0 and every spot stands before it.
    if (!flight_.halfway && at.z >= flight_.spot.z / 2) {
        flight_.halfway = at;
    }
    flight_.last = at;
    if (at.z >= 0) {
        flight_.onLine = at;
        showFlight();
    }
}

void ShootAIDebug::showFlight() {
    flight_.flying = false;
    show(s._labelYMiddle, flight_.halfway ? metres(flight_.halfway->y) : "—");
    show(s._labelYEnd, flight_.onLine ? metres(flight_.onLine->y) : "—");
    if (!flight_.halfway) {
        show(s._labelCurve, "—");
        return;
    }
    // The bend is how far the ball stood off the straight line from its spot to its end, half-way along.
    const Vec3 end = flight_.onLine.value_or(flight_.last);
    const Vec3 half = *flight_.halfway;
    const float along = end.z > flight_.spot.z ? (half.z - flight_.spot.z) / (end.z - flight_.spot.z) : 0;
    const float off = half.x - lerp(flight_.spot.x, end.x, along);
    // Said as the screen shows it.
    const Camera* camera = Camera::main(scene());
    const float right = camera && camera->object().right().x < 0 ? -1.0F : 1.0F;
    show(s._labelCurve, bend(off * right));
}

void ShootAIDebug::onChange_CurveRange(float val) {
    const ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get();
    if (!s._sliderCurveRange || !ball) {
        return;
    }
    // The rows' figures are those of the shot as it flew, written once it is over.
    s._sliderCurveRange->setValueWithoutNotify((val - ball->_maxLeft) / (ball->_maxRight - ball->_maxLeft));
}

void ShootAIDebug::onValueChanged_PopupShootDirection(int val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->_shootDirection = val == 0 ? Direction::Left : (val == 1 ? Direction::Right : Direction::Both);
    }
}

void ShootAIDebug::onChange_CurveLevel(float val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->_curveLevel = val;
    }
}

void ShootAIDebug::onChange_Difficulty(float val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->_difficulty = val;
    }
}

void ShootAIDebug::onChange_TestForceGKAI(bool val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->willBeShootByUser = val;
    }
}

void ShootAIDebug::onChange_yMiddle(float val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->yMiddle = lerp(0.145F, 4.3F, val);
        show(s._labelYMiddle, metres(ball->yMiddle));
    }
}

void ShootAIDebug::onChange_yEnd(float val) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->yEnd = lerp(0.145F, 3.5F, val);
        show(s._labelYEnd, metres(ball->yEnd));
    }
}

void ShootAIDebug::OnClick_Shoot() {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->shoot(ball->_shootDirection, ball->_curveLevel, ball->_difficulty);
    }
}

GKHorizontalFlyDebug::Shared& GKHorizontalFlyDebug::shared(Game& game) {
    return game.state<Shared>();
}

void GKHorizontalFlyDebug::onCreate() {
    shared(game()).share = this;
    GoalKeeperHorizontalFly::Shared& fly = GoalKeeperHorizontalFly::shared(game());
    fly.EventChangeFlyDistance.subscribe(*this, [this](float val) { OnChangeFlyDistance(val); });
    fly.EventChangeIsAIControl.subscribe(*this, [this](bool val) { OnChangeIsAIControl(val); });
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) {
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get()) {
        fly->setIsAIControl(!val);
    }
}

void GKHorizontalFlyDebug::OnChangeIsAIControl(bool val) {
    for (const Ref<Object>* button : {&s._buttonGKLeft, &s._buttonGKRight}) {
        if (*button) {
            (*button)->setShown(!val);
        }
    }
    if (s._buttonShoot) {
        s._buttonShoot->setShown(val);
    }
}

void GKHorizontalFlyDebug::OnChangeFlyDistance(float val) {
    if (s._sliderGKDeltaDistance) {
        s._sliderGKDeltaDistance->setValueWithoutNotify(val);
    }
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get()) {
        fly->_deltaDistance = lerp(0.0F, widestFly, val);
        show(s._labelGKDeltaDistance, metres(fly->_deltaDistance));
    }
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get()) {
        fly->MoveGKToLeft();
    }
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get()) {
        fly->MoveGKToRight();
    }
}

void GKDebug::onStart() {
    run([](GKDebug& self) -> Sequence {
        co_await endOfFrame();
        GoalKeeperLevel::shared(self.game()).EventChangeLevel.subscribe(self, [&self](const LevelGK& data, int level) {
            self.OnChangeGKLevel(data, level);
        });
        if (self.s._sliderPredictFactor) {
            self.s._sliderPredictFactor->setValue(0);
            self.onValueChange_PredictFactor(0);
        }
        if (self.s._sliderLevelGK) {
            self.s._sliderLevelGK->setValueWithoutNotify(5.0F / static_cast<float>(GoalKeeperLevel::getMaxLevel()));
        }
    }(*this));
}

void GKDebug::OnChangeGKLevel(const LevelGK& /*levelData*/, int level) {
    if (s._sliderLevelGK) {
        s._sliderLevelGK->setValueWithoutNotify(static_cast<float>(level) /
                                                static_cast<float>(GoalKeeperLevel::getMaxLevel()));
    }
    show(s._labelLevelGK, outOf(level, GoalKeeperLevel::getMaxLevel()));
}

void GKDebug::onValueChange_PredictFactor(float val) {
    if (GoalKeeper* keeper = GoalKeeper::shared(game()).share.get()) {
        keeper->_predictFactor = static_cast<float>(static_cast<int>(lerp(1.0F, fastestPredict, val)));
        // How many times over the keeper makes up the time by which he is late to his dive.
        show(s._labelPredictFactor, fmt::format("{} برابر", figure(keeper->_predictFactor, 0)));
    }
}

void GKDebug::onValueChanged_LevelGK(float val) {
    GoalKeeperLevel* levels = GoalKeeperLevel::shared(game()).share.get();
    if (!levels) {
        return;
    }
    const int level = static_cast<int>(lerp(0.0F, static_cast<float>(GoalKeeperLevel::getMaxLevel()), val));
    levels->setLevel(level);
    show(s._labelLevelGK, outOf(level, GoalKeeperLevel::getMaxLevel()));
}

} // namespace chaman
