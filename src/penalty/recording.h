#pragma once

#include "penalty/area.h"
#include "penalty/goal_keeper.h"
#include "penalty/keeper_pose.h"
#include "penalty/sound_manager.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>
#include <vector>

namespace chaman {

struct PositionRotationData {
    Vec3 pos{0};
    Quat rot = noRotation;
};

/// One frame of one arm.
struct BoneData {
    PositionRotationData bone1, bone2, bone3;
    explicit BoneData(const ArmSystem& arm);
};

/// Records the ball's flight from each kick and plays it back, one recorded frame a drawn frame, in step with the
/// keeper's replay.
class ShootRecord : public Component {
public:
    struct Shared {
        Ref<ShootRecord> share;
        /// The replay reaches the frame of the recorded shot's verdict: what the shot came to, to be seen and heard
        /// again. The goal decision itself gives no verdict for a replay.
        Event<bool, Area> EventReplayReachesVerdict;
    };
    static Shared& shared(Game& game);

    struct BallDataRecord {
        Vec3 speed{0};
        Vec3 angularSpeed{0};
    };

    bool shouldCapture = false;
    bool shouldReplay = false;
    bool fullRecord = false;
    float ballNearLimit = 1;
    std::vector<BallDataRecord> ballRecordPosRot;
    std::vector<BallDataRecord> ballRecordSpeed;
    Vec3 posBallReplay{0};
    int _index = 0;
    bool recorded = false; ///< A kick has been recorded since the scene began.
    /// The recorded frames in which the ball met the keeper, so that the replay is heard touching him too.
    std::vector<std::size_t> keeperTouches;
    /// The recorded frame of the kick's verdict and the crowd's answer to it, which the replay plays there too; a
    /// verdict after the recording's end is heard at its end.
    std::optional<std::size_t> verdictFrame;
    SOUND_NAME verdictCrowd = SOUND_NAME::None;
    /// What the kick came to, which the replay says again at that frame.
    bool verdictGoal = false;
    Area verdictArea = Area::None;

    void OnShoot();
    void OnPreparedNextTurn();

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    void OnVerdict(bool isGoal, Area area);
    void replayStep();
};

/// Records the keeper from each kick, his animator's states, his place, his arms and his whole pose, and plays him
/// back: the same pose in the same frame as the ball's replay, so that the hands stand where they stood.
class GoalKeeperRecord : public Component {
public:
    struct Shared {
        Ref<GoalKeeperRecord> share;
    };
    static Shared& shared(Game& game);

    bool shouldCapture = false;
    bool shouldReplay = false;
    Ref<StateAnimator> _animatorGK;
    std::vector<Vec3> positionGK;
    Ref<Object> _transGK;
    ArmSystem armLeft;
    ArmSystem armRight;
    std::vector<BoneData> boneLeftRecord;
    std::vector<BoneData> boneRightRecord;
    std::vector<float> _deltaTimeRecord;
    Ref<KeeperPose> _poseGK;
    std::vector<KeeperJoints> poseRecord; ///< The pose as it was drawn, hands reaching included.
    float _timer = 0;
    int _index = 0;

    void OnShoot();
    void OnPreparedNextTurn();
    void Replay();
    void StopReplay();
    void DoReplay();
    static void ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData);

    void onCreate() override;
    void onStart() override;
    void onAnimate() override;
    void onLateUpdate() override;
};

/// The replay buttons: the last kick again, from its spot, after a second; or stop. Once both replays have run
/// their course, the turn starts again on the spot it had before the replay, which a random new spot may have moved.
class RecordDebug : public Component {
public:
    static constexpr float replayWait = 1;

    void Replay();
    void StopReplay();
    /// From the press to the replay's end, the wait before it included.
    bool showing();
    /// Whether a kick was recorded that a replay can show.
    bool canReplay();

    void onStart() override;

private:
    bool replaying();
    bool waiting_ = false;
    /// Where the ball waited for the next kick when the replay was asked for.
    std::optional<Vec2> turnSpot_;
    /// The turn again, on its own spot.
    void again();
};

} // namespace chaman
