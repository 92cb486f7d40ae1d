#pragma once

#include "penalty/area.h"
#include "platform/animation/tween.h"
#include "platform/graphics/material.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace chaman {

class Renderer;

/// Ends every shot in one verdict: goal, with the part of the goal mouth it went into, or no goal. It watches the
/// ball frame by frame against the goal frame, shows a success icon and flashes the high-score areas after a goal.
class GoalDetermine : public Component {
public:
    struct Shared {
        Ref<GoalDetermine> share;
        Event<bool, Area> EventFinishShoot;
    };
    static Shared& shared(Game& game);

    /// How long each no-goal rule waits, in game seconds.
    static constexpr float patience = 1;

    struct Settings {
        Ref<Object> _goalSuccessIcon;
        Ref<Object> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
        Ref<Renderer> _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
        Ref<Renderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight;
        Ref<Object> _poleLeft, _poleRight;
        MaterialPtr _matCenter;
        Picture _centerNormal;
        Picture _centerCritical;
        MaterialPtr _iconTint; ///< The icon's material with its "tint".
    };

    explicit GoalDetermine(Settings settings) : s(std::move(settings)) {}

    Settings s;
    bool _goalCheck = false;
    Ref<Object> _ball;
    Area _poleArea = Area::None;
    Vec3 _contactPointWithPole{0};
    Vec3 _posPrev{0};
    Vec3 _posCur{0};
    float _count1 = 0;
    float _count2 = 0;
    float _count3 = 0;
    float _distance = 0;

    void eventShoot();
    void reset() { _goalCheck = false; }
    void hitPole(Area poleArea, Vec3 contactPoint);
    void setGoalSuccesIcon(Area area, Vec3 position);
    void flashingHighScoreAreas();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void goal();
    void noGoal();
    Area classify(Vec3 point) const;
    void setTint(const MaterialPtr& material, float alpha);
    void showEffects(bool shown);
};

/// A goal post or the bar: it tells the goal decision when the ball strikes it.
class Pole : public Component {
public:
    explicit Pole(Area myPole) : _myPole(myPole) {}

    Area _myPole;

    void onContact(const Contact& contact) override;
};

} // namespace chaman
