/*
 * Draws a random curved shot for the computer and steers the ball along it. shoot raises
 * EventShoot, has createPath draw an end in the goal mouth, a bent middle and a list of points,
 * and sets _index to the last of them. The list runs from the goal back to the ball, so steer
 * counts _index down as the ball flies. The path code relies on the goal line being at z 0 and the
 * ball at negative z.
 */
#include "penalty/shoot_ai.h"

#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/wall.h"
#include "platform/animation/bezier.h"
#include "platform/physics/body.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <cmath>

namespace chaman {

namespace {
constexpr float endAcross = 3.45F;
constexpr float hardestEnd = 3.3F;
constexpr float bendBound = 3.5F;
constexpr float narrowingPost = 3.4F;
constexpr float widestBend = 0.95F;
constexpr float deepestNarrowing = 32;
constexpr float nearestSpot = 16.5F;
// This is deepestNarrowing less nearestSpot, 32 - 16.5, so that the curve's input runs from 0 to
// 1; change the three together.
constexpr float narrowingSpan = 15.5F;
constexpr float farMiddle = -22;
constexpr float middleAhead = 11;
constexpr float lowest = 0.145F;
constexpr float highestEndWithoutWall = 2.8F;
constexpr float highestMiddleWithoutWall = 4.3F;
} // namespace

// Rows must rise strictly by distance: createPath takes the first one at or beyond the ball's
// distance and divides by the gap to the row before.
const std::array<DataShootAI, 6> ShootAI::dataShootAI{{
    // distance  mid min  end min, max at mid min  mid max  end min, max at mid max
    {16.5F, 2.6F, 2.1F, 2.4F, 4.3F, 0.145F, 0.76F},
    {19, 2.8F, 2.2F, 2.4F, 4.3F, 0.145F, 1.5F},
    {21, 2.8F, 2.2F, 2.4F, 4.3F, 0.145F, 1.8F},
    {23, 2.8F, 2.3F, 2.55F, 4.3F, 0.145F, 2.2F},
    {27, 3, 1.8F, 2.6F, 4.3F, 0.145F, 2.6F},
    {35, 3.2F, 1.6F, 2.8F, 4.3F, 0.145F, 2.8F},
}};

ShootAI::Shared& ShootAI::sharedAI(Game& game) {
    return game.state<Shared>();
}

ShootAI::ShootAI(const Settings& settings, AISettings ai)
    : Shoot(settings), _curveLevel(ai._curveLevel), _difficulty(ai._difficulty),
      willBeShootByUser(ai.willBeShootByUser), easeType(ai.easeType), _animationCurve(std::move(ai._animationCurve)) {}

void ShootAI::onCreate() {
    Shoot::onCreate();
    sharedAI(game()).shareAI = this;
    _ballPath.clear();
    _shootDirection = Direction::Both;
}

void ShootAI::onStart() {
    Shoot::onStart();
    _isShootByAI = false;
    _multiSelection = object().find<MyMultiSelection>();
    if (_multiSelection) {
        _multiSelection->_gos.clear();
    }
}

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::goalEvent(bool isGoal, Area area) {
    Shoot::goalEvent(isGoal, area);
}

void ShootAI::shoot() {
    shoot(_shootDirection, _curveLevel, _difficulty);
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    Shoot::shared(game()).EventShoot.raise();
    _isShootByAI = true;
    _ballPath = createPath(shootDirection, curveLevel, difficulty, object().position());
    _index = static_cast<int>(_ballPath.size()) - 1;
    markPath();
}

void ShootAI::markPath() {
    if (!_multiSelection) {
        return;
    }
    MyMultiSelection& markers = *_multiSelection;
    markers.count = static_cast<int>(_ballPath.size());
    for (const Ref<Object>& marker : markers._gos) {
        if (marker) {
            marker->destroy();
        }
    }
    markers._gos.clear();
    for (const Vec3& point : _ballPath) {
        markers._gos.emplace_back(scene().add("PathPoint", point));
    }
}

std::vector<Vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty, Vec3 b) {
    Random& draw = random();
    const float d = std::sqrt(b.x * b.x + b.z * b.z);
    if (direction == Direction::Both) {
        direction = draw.integer(0, 2) == 0 ? Direction::Left : Direction::Right;
    }

    // The height bounds at this distance.
    DataShootAI row = dataShootAI.back();
    // Blends the two rows around d: at 20 m the rows for 19 and 21 m mix half and half, so the
    // highest end under the highest middle is 1.65. Past 35 m no row matches and the last one is
    // used as it is.
    for (std::size_t k = 1; k < dataShootAI.size(); ++k) {
        if (d <= dataShootAI[k]._distance) {
            const DataShootAI& low = dataShootAI[k - 1];
            const DataShootAI& high = dataShootAI[k];
            const float t = (d - low._distance) / (high._distance - low._distance);
            row = {d,
                   lerp(low._yMid_Min, high._yMid_Min, t),
                   lerp(low._yEnd_Min_When_Mid_Min, high._yEnd_Min_When_Mid_Min, t),
                   lerp(low._yEnd_Max_When_Mid_Min, high._yEnd_Max_When_Mid_Min, t),
                   lerp(low._yMid_Max, high._yMid_Max, t),
                   lerp(low._yEnd_Min_When_Mid_Max, high._yEnd_Min_When_Mid_Max, t),
                   lerp(low._yEnd_Max_When_Mid_Max, high._yEnd_Max_When_Mid_Max, t)};
            break;
        }
    }

    float yMid = draw.real(row._yMid_Min, row._yMid_Max);
    // u is how high the middle lies in its range, and it slides the end's range along. At 16.5 m a
    // middle of 3.45 gives u 0.5 and an end between about 1.12 and 1.58.
    const float u = std::abs(yMid - row._yMid_Min) / std::abs(row._yMid_Max - row._yMid_Min);
    const float lo = lerp(row._yEnd_Min_When_Mid_Min, row._yEnd_Min_When_Mid_Max, u);
    const float hi = lerp(row._yEnd_Max_When_Mid_Min, row._yEnd_Max_When_Mid_Max, u);
    float yEndDrawn = draw.real(lo, hi);

    // Difficulty pushes the end towards the post: 0.5 keeps it between 1.65 and 3.45 from the
    // centre, and 1 leaves only 3.3 to 3.45.
    const float inner = lerp(0.0F, hardestEnd, difficulty);
    const float xEnd = direction == Direction::Right ? draw.real(inner, endAcross) : draw.real(-endAcross, -inner);

    const float depth = std::abs(b.z);
    if (depth > deepestNarrowing) {
        _maxLeft = -bendBound;
        _maxRight = bendBound;
    } else {
        // With a straight curve from 0 to 1, a nearer spot allows less bend towards the side the
        // shot ends on. A depth of 24.25 gives m 1.75, and an end at x 1.7 then bounds the right
        // bend at 2.625.
        const float m = lerp(0.0F, bendBound, _animationCurve((depth - nearestSpot) / narrowingSpan));
        _maxRight = lerp(bendBound, m, xEnd / narrowingPost);
        _maxLeft = lerp(-bendBound, -m, xEnd / -narrowingPost);
    }
    const float c = lerp(0.0F, widestBend, curveLevel);
    const float leftBend = draw.real(_maxLeft, c * _maxLeft);
    const float rightBend = draw.real(c * _maxRight, _maxRight);
    const float bend = draw.integer(0, 2) == 0 ? leftBend : rightBend;

    float zMid = b.z < farMiddle ? b.z + middleAhead : b.z / 2;
    const Wall* wall = Wall::shared(game()).share.get();
    // With a Wall whose IsWall is false, the table's heights give way to ranges that start at
    // 0.145; with no Wall object at all the table's values stay.
    if (wall && !wall->IsWall()) {
        yEndDrawn = draw.real(lowest, highestEndWithoutWall);
        yMid = draw.real(lowest, highestMiddleWithoutWall);
        zMid = b.z / 2;
    }
    const std::array<Vec3, 3> controls{Vec3{xEnd, yEndDrawn, 0}, Vec3{(b.x + xEnd) / 2 + bend, yMid, zMid}, b};
    // The panel shows how high this path runs halfway and where it meets the goal line, so both are known before
    // it hears of the bend.
    yMiddle = findPointInPathAtZ(easeType, controls, slices, b.z / 2).y;
    yEnd = yEndDrawn;
    sharedAI(game()).EventChangeCurveRange.raise(bend);
    const Vec3 crossing = findPointInPathAtZ(easeType, controls, slices, steeringEnd);

    const std::vector<Vec3> samples = easedBezier(easeType, controls, slices);
    _debugPath = samples;
    std::vector<Vec3> path;
    path.push_back(crossing);
    // Samples nearer the goal than _ballControlLimit are left out, and the last one goes too, as
    // it lies at the ball's end of the curve. The crossing stays even when nothing else does, so
    // the path is never empty.
    for (const Vec3& sample : samples) {
        if (sample.z < -_ballControlLimit) {
            path.push_back(sample);
        }
    }
    if (path.size() > 1) {
        path.pop_back();
    }
    return path;
}

Vec3 ShootAI::findPointInPathAtZ(Ease ease, std::span<const Vec3> points, int slide, float z) {
    const std::vector<Vec3> samples = easedBezier(ease, points, slide);
    // Needs samples whose z falls from the goal to the ball. For z -3 between samples at -2 and -6
    // the share is 0.75, counted from the farther one; when no sample lies beyond z the result is
    // the origin.
    for (std::size_t j = 1; j < samples.size(); ++j) {
        const Vec3& here = samples[j];
        if (here.z < z) {
            const Vec3& before = samples[j - 1];
            return lerp(here, before, (z - here.z) / (before.z - here.z));
        }
    }
    return Vec3{0};
}

bool ShootAI::userShoots() const {
    const auto* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    return fly && fly->IsAIControl() && willBeShootByUser;
}

void ShootAI::onUpdate() {
    if (userShoots()) {
        swipeStep();
        return;
    }
    if (_isShooting && _isShootByAI) {
        steer();
    }
}

void ShootAI::steer() {
    const Vec3 ball = object().position();
    // Skips every point already passed, since a fast ball can pass several in one frame. Once it
    // is past point 0, _index drops to -1 and the steering ends.
    while (_index > 0 && ball.z > _ballPath[static_cast<std::size_t>(_index)].z) {
        --_index;
    }
    if (_index < 0 || _ballPath.empty() || ball.z > _ballPath[static_cast<std::size_t>(_index)].z) {
        --_index;
        if (_index < 0) {
            _isShootByAI = false;
            return;
        }
    }
    const Vec3 target = _ballPath[static_cast<std::size_t>(_index)];
    const Vec3 dir = normalized(toShotFrame(target - ball));
    const float h = std::atan2(dir.x, dir.z);
    const float v = std::atan2(dir.y, dir.z);
    // Near a right angle the tangent runs away: skip this frame's correction rather than fling the ball.
    if (std::abs(glm::degrees(h)) > widestAim || std::abs(glm::degrees(v)) > widestAim) {
        return;
    }
    const float forward = _zVelocity;
    yVelocityTarget = forward * std::tan(v);
    const Vec3 velocity = _ball->velocity();
    // The seconds left to the point serve as the share of the correction: 4 m at 20 m/s gives 0.2,
    // so a fifth of the sideways and upward difference is made up this frame. With no speed along
    // z the share is 1, which also avoids a division by zero.
    _remainTimeToNextPointZ = velocity.z != 0 ? std::abs(target.z - ball.z) / velocity.z : 1;
    const float r = velocity.z != 0 ? _remainTimeToNextPointZ : 1;
    const Vec3 local = toShotFrame(velocity);
    _ball->setVelocity(
        fromShotFrame({lerp(local.x, forward * std::tan(h), r), lerp(local.y, yVelocityTarget, r), forward}));
}

} // namespace chaman
