#pragma once

#include "penalty/shoot.h"
#include "platform/animation/curve.h"
#include "platform/animation/easing.h"

#include <array>
#include <span>
#include <vector>

namespace chaman {

/// One row of the computer's height table: at a distance, the range of the path's middle height and the ranges of
/// its end height when the middle is at its lowest and at its highest.
struct DataShootAI {
    float _distance;
    float _yMid_Min;
    float _yEnd_Min_When_Mid_Min;
    float _yEnd_Max_When_Mid_Min;
    float _yMid_Max;
    float _yEnd_Min_When_Mid_Max;
    float _yEnd_Max_When_Mid_Max;
};

/// Keeps one empty object at each point of the computer's last path.
class MyMultiSelection : public Component {
public:
    std::vector<Ref<Object>> _gos;
    int count = 0;
};

/// The computer's shot: a curved path from the ball to a point in the goal mouth, which the ball is steered along
/// frame by frame until it is 3 m before the goal line. While the computer keeps goal and the user is to shoot,
/// it is the user's swipe shot instead.
class ShootAI : public Shoot {
public:
    struct Shared {
        Ref<ShootAI> shareAI;
        Event<float> EventChangeCurveRange;
    };
    static Shared& sharedAI(Game& game);

    /// Where the guidance hands the ball to physics.
    static constexpr float steeringEnd = -3;
    static constexpr int slices = 10;

    struct AISettings {
        float _curveLevel = 0;
        float _difficulty = 0.5F;
        bool willBeShootByUser = true;
        Ease easeType = Ease::inOutCubic;
        Curve _animationCurve = Curve::line();
    };

    ShootAI(const Settings& settings, AISettings ai);

    std::vector<Vec3> _ballPath;
    int _index = 0;
    bool _isShootByAI = false;
    Ref<MyMultiSelection> _multiSelection;
    float _remainTimeToNextPointZ = 0;
    float yVelocityTarget = 0;
    float _maxLeft = 0;
    float _maxRight = 0;
    float _curveLevel;
    float _difficulty;
    bool willBeShootByUser;
    Direction _shootDirection = Direction::Both;
    std::vector<Vec3> _debugPath;
    float yEnd = 2.36F;
    float yMiddle = 2.8F;
    Ease easeType;
    Curve _animationCurve;
    static const std::array<DataShootAI, 6> dataShootAI;

    void shoot();
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    std::vector<Vec3> createPath(Direction direction, float curveLevel, float difficulty, Vec3 ballPostion);
    static Vec3 findPointInPathAtZ(Ease ease, std::span<const Vec3> points, int slide, float z);

    void reset() override;
    void reset(float x, float z) override;
    void goalEvent(bool isGoal, Area area) override;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    /// Whether this turn's kick is the user's, by a swipe or a key.
    bool userShoots() const;

private:
    void steer();
    void markPath();
};

} // namespace chaman
