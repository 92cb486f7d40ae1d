#pragma once

#include "penalty/level_gk.h"
#include "platform/math.h"
#include "platform/scene/component.h"

#include <optional>

namespace chaman {

class Text;
struct Contact;
namespace ui {
class Slider;
}

/// The tuning panel of the swipe shot: speed, spot and after-touch limit. It also plays the ball's wall and net
/// sounds. Every slider and label may be left out.
class ShootDebug : public Component {
public:
    struct Settings {
        Ref<ui::Slider> _sliderVelocityZ;
        Ref<Text> _labelSpeedZ;
        Ref<ui::Slider> _sliderBallZ;
        Ref<Text> _labelBallZ;
        Ref<ui::Slider> _sliderBallX;
        Ref<Text> _labelBallX;
        Ref<ui::Slider> _sliderBallControlLimit;
        Ref<Text> _labelBallControlLimit;
    };

    explicit ShootDebug(Settings settings) : s(std::move(settings)) {}

    Settings s;

    void OnChangeSpeedZ(float val);
    void OnChangeBallZ(float z);
    void OnChangeBallX(float x);
    void OnChange_SlideSpeedZ(float val);
    void OnChange_SliderBallZ(float val);
    void OnChange_SliderBallX(float val);
    void OnChangeBallControlLimit(float val);
    void OnChange_SliderBallControlLimit(float val);
    void OnCollision(const Contact& contact);

    void onStart() override;

private:
    void showSpeed(float value);
    void moveBall();
};

/// The computer shot's panel: the heights and bend of the last path, and its settings.
class ShootAIDebug : public Component {
public:
    struct Settings {
        Ref<Text> _labelCurve;
        Ref<Text> _labelYMiddle;
        Ref<Text> _labelYEnd;
        Ref<ui::Slider> _sliderCurveRange;
    };

    explicit ShootAIDebug(Settings settings) : s(std::move(settings)) {}

    Settings s;

    void onChange_CurveRange(float val);
    void onValueChanged_PopupShootDirection(int val);
    void onChange_CurveLevel(float val);
    void onChange_Difficulty(float val);
    void onChange_TestForceGKAI(bool val);
    void onChange_yMiddle(float val);
    void onChange_yEnd(float val);
    void OnClick_Shoot();

    void onStart() override;
    void onUpdate() override;

private:
    /// The last shot as it flew: from its spot, past the half-way point, to the goal line or wherever it was stopped.
    struct Flight {
        bool flying = false;
        Vec3 spot{0};
        Vec3 last{0};
        std::optional<Vec3> halfway;
        std::optional<Vec3> onLine;
    };
    void showFlight();
    Flight flight_;
};

/// The keeper's control panel: steps left and right for the user's keeper, the shoot button for the user's shots
/// and the fly distance.
class GKHorizontalFlyDebug : public Component {
public:
    struct Shared {
        Ref<GKHorizontalFlyDebug> share;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Ref<ui::Slider> _sliderGKDeltaDistance;
        Ref<Text> _labelGKDeltaDistance;
        Ref<Object> _buttonGKLeft;
        Ref<Object> _buttonGKRight;
        Ref<Object> _buttonShoot;
    };

    explicit GKHorizontalFlyDebug(Settings settings) : s(std::move(settings)) {}

    Settings s;

    void OnToggle_BeGoalKeeper(bool val);
    void OnChangeIsAIControl(bool val);
    void OnChangeFlyDistance(float val);
    void onValueChange_GKDeltaDistance(float val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();

    void onCreate() override;
};

/// The practice panel: the keeper's level and how far into the dive he starts.
class GKDebug : public Component {
public:
    struct Settings {
        Ref<Text> _labelPredictFactor;
        Ref<ui::Slider> _sliderPredictFactor;
        Ref<Text> _labelLevelGK;
        Ref<ui::Slider> _sliderLevelGK;
    };

    explicit GKDebug(Settings settings) : s(std::move(settings)) {}

    Settings s;

    void OnChangeGKLevel(const LevelGK& levelData, int level);
    void onValueChange_PredictFactor(float val);
    void onValueChanged_LevelGK(float val);

    void onStart() override;
};

} // namespace chaman
