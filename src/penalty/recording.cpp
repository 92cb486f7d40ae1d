/*
 * Records a shot frame by frame, ball and keeper apart, and plays it back one recorded frame per
 * game frame. A kick clears the old recording and starts both captures; preparing the next turn
 * ends them but keeps the data. RecordDebug::Replay puts the ball on the recorded spot, resets the
 * turn, waits, then sets both recorders replaying, and resets the turn again once both are done.
 */
#include "penalty/recording.h"

#include "penalty/camera_manager.h"
#include "penalty/drivers.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/shoot.h"
#include "penalty/sound_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman {

namespace {
PositionRotationData poseOf(const Ref<Object>& bone) {
    return bone ? PositionRotationData{bone->localPosition(), bone->localRotation()} : PositionRotationData{};
}

void turn(const Ref<Object>& bone, const PositionRotationData& data) {
    if (bone) {
        bone->setLocalRotation(data.rot);
    }
}
} // namespace

BoneData::BoneData(const ArmSystem& arm)
    : bone1(poseOf(arm.bone1)), bone2(poseOf(arm.bone2)), bone3(poseOf(arm.bone3)) {}

ShootRecord::Shared& ShootRecord::shared(Game& game) {
    return game.state<Shared>();
}

void ShootRecord::onCreate() {
    shared(game()).share = this;
}

void ShootRecord::onStart() {
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { OnShoot(); });
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] { OnPreparedNextTurn(); });
    GoalKeeper::shared(game()).EventBallHitGK.subscribe(*this, [this] {
        // The size is the index that the next late update will fill, so the touch belongs to that
        // frame. Several contacts in one frame count once and give one sound in the replay.
        const std::size_t frame = ballRecordPosRot.size();
        if (shouldCapture && (keeperTouches.empty() || keeperTouches.back() != frame)) {
            keeperTouches.push_back(frame);
        }
    });
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { OnVerdict(isGoal, area); });
}

void ShootRecord::OnVerdict(bool isGoal, Area area) {
    // The first verdict of a shot stands, and a replay cannot overwrite it.
    if (!recorded || shouldReplay || verdictFrame) {
        return;
    }
    // As the crowd answered the kick: on the user's side.
    verdictFrame = ballRecordPosRot.size();
    // With the user keeping, a goal gives true != true and so Crowd_Out, and a miss or save gives
    // Crowd_Goal; with the user shooting it is the other way round.
    verdictCrowd = isGoal != userKeeps(game()) ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out;
    verdictGoal = isGoal;
    verdictArea = area;
}

void ShootRecord::OnShoot() {
    if (const Shoot* ball = Shoot::shared(game()).share.get(); ball && ball->_ball) {
        posBallReplay = ball->_ball->object().position();
    }
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    keeperTouches.clear();
    verdictFrame.reset();
    verdictCrowd = SOUND_NAME::None;
    shouldCapture = true;
    recorded = true;
}

void ShootRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    shouldReplay = false;
    _index = 0;
    if (const Shoot* ball = Shoot::shared(game()).share.get()) {
        // With a control limit of 6 this is z -3, half-way between the limit and the goal line at
        // z 0.
        ballNearLimit = -0.5F * ball->_ballControlLimit;
    }
}

void ShootRecord::onLateUpdate() {
    const Shoot* ball = Shoot::shared(game()).share.get();
    if (shouldCapture && ball && ball->_ball) {
        const Object& at = ball->object();
        // Here BallDataRecord holds a position and Euler angles in the fields named speed and
        // angularSpeed; the list below holds real velocities. Both grow together, so one index
        // serves both.
        ballRecordPosRot.push_back({at.position(), eulerAngles(at.rotation())});
        ballRecordSpeed.push_back({ball->_ball->velocity(), ball->_ball->angularVelocity()});
        // The frame that crosses the limit is still recorded; fullRecord keeps the capture running
        // until the next turn is prepared.
        if (at.position().z >= ballNearLimit && !fullRecord) {
            shouldCapture = false;
        }
    }
    // In the same pass as the capture, so that recorded frame n shows in the frame in which the keeper's does.
    if (shouldReplay) {
        replayStep();
    }
}

void ShootRecord::replayStep() {
    Shoot* ball = Shoot::shared(game()).share.get();
    if (!ball || !ball->_ball || static_cast<std::size_t>(_index) >= ballRecordPosRot.size()) {
        return;
    }
    const auto index = static_cast<std::size_t>(_index);
    const BallDataRecord& entry = ballRecordPosRot[index];
    // Moved on before the checks, so equality with the size means that `index` is the last frame.
    ++_index;
    const bool last = static_cast<std::size_t>(_index) == ballRecordPosRot.size();
    // A verdict later than the capture shows on the last frame: with frames 0 to 119 and
    // verdictFrame 120, it comes at index 119.
    const bool verdict = verdictFrame && (*verdictFrame == index || (last && *verdictFrame > index));
    if (SoundManager* sound = SoundManager::shared(game()).share.get()) {
        if (std::ranges::find(keeperTouches, index) != keeperTouches.end()) {
            sound->playSoundSFX(SOUND_NAME::GoalKeeper_Catch);
        }
        if (verdict && verdictCrowd != SOUND_NAME::None) {
            sound->playSoundSFX(verdictCrowd);
        }
    }
    ball->object().setPosition(entry.speed);
    ball->object().setRotation(euler(entry.angularSpeed));
    // The body keeps simulating between the frames; at the recorded speed it does not fall away from the flight.
    const BallDataRecord& speed = ballRecordSpeed[index];
    ball->_ball->setVelocity(speed.speed);
    ball->_ball->setAngularVelocity(speed.angularSpeed);
    if (verdict) {
        // Raised after the ball is placed, so listeners find it where it was recorded.
        shared(game()).EventReplayReachesVerdict.raise(verdictGoal, verdictArea);
    }
    if (static_cast<std::size_t>(_index) == ballRecordPosRot.size()) {
        shouldReplay = false;
        _index = 0;
    }
}

GoalKeeperRecord::Shared& GoalKeeperRecord::shared(Game& game) {
    return game.state<Shared>();
}

void GoalKeeperRecord::onCreate() {
    shared(game()).share = this;
}

void GoalKeeperRecord::onStart() {
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] { OnPreparedNextTurn(); });
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { OnShoot(); });
    if (GoalKeeper* keeper = GoalKeeper::shared(game()).share.get()) {
        _animatorGK = keeper->_animator;
        _transGK = keeper->object();
        armLeft = keeper->armLeft;
        armRight = keeper->armRight;
        _poseGK = keeper->object().find<KeeperPose>();
    }
}

void GoalKeeperRecord::OnShoot() {
    shouldCapture = true;
    // All the lists are emptied together, so one index means the same frame in each.
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    poseRecord.clear();
    if (_animatorGK) {
        _animatorGK->startRecording();
        log().write(fmt::format("Start Record time : {}", _animatorGK->recordingStartTime()));
    }
}

void GoalKeeperRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    if (_animatorGK) {
        _animatorGK->stopRecording();
        log().write(fmt::format("End Record time : {}", _animatorGK->recordingStopTime()));
    }
    StopReplay();
}

void GoalKeeperRecord::onLateUpdate() {
    if (shouldCapture && _transGK) {
        positionGK.push_back(_transGK->position());
        boneLeftRecord.emplace_back(armLeft);
        boneRightRecord.emplace_back(armRight);
        // The recorded lengths of the frames, not the replay's own, later drive the animator's
        // playback time.
        _deltaTimeRecord.push_back(clock().delta());
        if (_poseGK) {
            poseRecord.push_back(_poseGK->joints());
        }
    }
}

// After the keeper's own pose of the frame and before he is drawn, so that what is drawn is what was recorded.
void GoalKeeperRecord::onAnimate() {
    if (shouldReplay) {
        DoReplay();
    }
}

void GoalKeeperRecord::Replay() {
    Game& g = game();
    if (GoalKeeper* keeper = GoalKeeper::shared(g).share.get()) {
        // His own control is switched off so that it does not fight the recorded positions.
        // StopReplay undoes each of these, and has to run before he can move by himself again.
        keeper->setEnabled(false);
    }
    if (GoalKeeperRootMotion* mover = GoalKeeperRootMotion::shared(g).share.get()) {
        mover->_shouldMove = false;
    }
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(g).share.get()) {
        fly->setEnabled(false);
    }
    if (_animatorGK) {
        _animatorGK->startPlayback();
    }
    shouldReplay = true;
    _timer = 0;
    _index = 0;
}

void GoalKeeperRecord::DoReplay() {
    if (_animatorGK) {
        // Set before this frame's delta is added, so frame 0 plays at time 0 and, with deltas of
        // 0.02, frame 2 at 0.04.
        _animatorGK->setPlaybackTime(_timer);
    }
    const auto index = static_cast<std::size_t>(_index);
    if (index < positionGK.size() && _transGK) {
        _transGK->setPosition(positionGK[index]);
    }
    if (index < boneLeftRecord.size()) {
        ApplyBoneRecordedData(armLeft, boneLeftRecord[index]);
    }
    if (index < boneRightRecord.size()) {
        ApplyBoneRecordedData(armRight, boneRightRecord[index]);
    }
    // The arms' rotations alone would leave the hands where this frame's pose puts them, which is not where they
    // were: the whole pose goes back, hands reaching included.
    if (index < poseRecord.size() && _poseGK) {
        _poseGK->hold(poseRecord[index]);
    }
    if (index < _deltaTimeRecord.size()) {
        _timer += _deltaTimeRecord[index];
    }
    ++_index;
    const float stop = _animatorGK ? _animatorGK->recordingStopTime() : 0;
    // The replay ends with its frames, whatever the animator's clock says.
    if (_timer >= stop || static_cast<std::size_t>(_index) >= positionGK.size()) {
        _timer = std::min(_timer, stop);
        StopReplay();
    }
}

void GoalKeeperRecord::ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData) {
    turn(solver.bone1, boneData.bone1);
    turn(solver.bone2, boneData.bone2);
    turn(solver.bone3, boneData.bone3);
}

// Called at the end of a replay, by RecordDebug and whenever a turn is prepared, so it also runs
// with no replay on and then just leaves the keeper's components enabled.
void GoalKeeperRecord::StopReplay() {
    if (_animatorGK) {
        _animatorGK->stopPlayback();
    }
    shouldReplay = false;
    Game& g = game();
    if (GoalKeeper* keeper = GoalKeeper::shared(g).share.get()) {
        keeper->setEnabled(true);
    }
    if (GoalKeeperRootMotion* mover = GoalKeeperRootMotion::shared(g).share.get()) {
        mover->_shouldMove = true;
    }
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(g).share.get()) {
        fly->setEnabled(true);
    }
    // The lambda captures nothing and takes self as a parameter: a coroutine keeps its parameters
    // but not its closure, which is gone at the end of this statement.
    run([](GoalKeeperRecord& self) -> Sequence {
        co_await endOfFrame();
        if (self._animatorGK) {
            // The animator is off from the end of this frame to the end of the next.
            self._animatorGK->setEnabled(false);
        }
        co_await nextFrame();
        co_await endOfFrame();
        if (self._animatorGK) {
            self._animatorGK->setEnabled(true);
        }
    }(*this));
}

void RecordDebug::onStart() {
    // A wait left from an earlier replay must not fire into a later turn.
    const auto cancel = [this] {
        // This also stops the loop that watches a running replay, so its call to again does not
        // come. waiting_ is cleared by hand, since the stopped sequence no longer does it.
        stopSequences();
        waiting_ = false;
    };
    Shoot::shared(game()).EventShoot.subscribe(*this, cancel);
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, cancel);
}

void RecordDebug::Replay() {
    Game& g = game();
    ShootRecord* ball = ShootRecord::shared(g).share.get();
    Shoot* shoot = Shoot::shared(g).share.get();
    DemoShoot* demo = DemoShoot::shared(g).share.get();
    // Before the first kick there is nothing to replay.
    if (!ball || !ball->recorded || !shoot || !demo) {
        return;
    }
    if (!showing()) {
        const Vec2 spot{shoot->BallPositionX(), shoot->BallPositionZ()};
        // Taken only when no replay is showing, or a second press would store the recorded spot as
        // the turn's. Once the ball is kicked there is no spot to go back to. The y of the Vec2
        // holds z.
        turnSpot_ = shoot->_isShoot ? std::nullopt : std::optional<Vec2>(spot);
    }
    shoot->setBallPositionX(ball->posBallReplay.x);
    shoot->setBallPositionZ(ball->posBallReplay.z);
    // Preparing a turn runs cancel, which stops sequences and clears waiting_, so the reset has to
    // come before both are set up below.
    demo->Reset(false);
    waiting_ = true;
    run([](RecordDebug& self) -> Sequence {
        co_await seconds(replayWait);
        self.waiting_ = false;
        Game& game = self.game();
        if (CameraManager* cameras = CameraManager::shared(game).share.get()) {
            cameras->MoveCameraWhenShoot();
        }
        // The ball is the recording's now: no swipe kicks it until the turn starts again.
        if (Shoot* shoot = Shoot::shared(game).share.get()) {
            shoot->_isShooting = false;
        }
        if (ShootRecord* record = ShootRecord::shared(game).share.get()) {
            // The ball's and the keeper's replays are started in the same step, so their frame
            // counts run side by side.
            record->shouldReplay = true;
        }
        if (SoundManager* sound = SoundManager::shared(game).share.get()) {
            sound->playSoundSFX(SOUND_NAME::Shoot);
        }
        if (GoalKeeperRecord* keeper = GoalKeeperRecord::shared(game).share.get()) {
            keeper->Replay();
        }
        while (self.replaying()) {
            co_await nextFrame();
        }
        self.again();
    }(*this));
}

bool RecordDebug::showing() {
    return waiting_ || replaying();
}

bool RecordDebug::canReplay() {
    const ShootRecord* ball = ShootRecord::shared(game()).share.get();
    return ball && ball->recorded;
}

bool RecordDebug::replaying() {
    const ShootRecord* ball = ShootRecord::shared(game()).share.get();
    const GoalKeeperRecord* keeper = GoalKeeperRecord::shared(game()).share.get();
    return (ball && ball->shouldReplay) || (keeper && keeper->shouldReplay);
}

void RecordDebug::again() {
    Shoot* shoot = Shoot::shared(game()).share.get();
    if (shoot && turnSpot_) {
        // turnSpot_ is empty when the shot had been kicked before the replay; the turn then starts
        // from the recorded spot.
        shoot->setBallPositionX(turnSpot_->x);
        shoot->setBallPositionZ(turnSpot_->y);
    }
    turnSpot_.reset();
    if (DemoShoot* demo = DemoShoot::shared(game()).share.get()) {
        demo->Reset(false);
    }
}

void RecordDebug::StopReplay() {
    // Stopped first, or the waiting loop would see the flags go down and call again a second time.
    stopSequences();
    waiting_ = false;
    // Read before the flags are cleared below, as replaying looks at them.
    const bool wasReplaying = replaying();
    if (ShootRecord* ball = ShootRecord::shared(game()).share.get()) {
        ball->shouldReplay = false;
    }
    if (GoalKeeperRecord* keeper = GoalKeeperRecord::shared(game()).share.get()) {
        // The whole method and not just the flag, because the keeper's components have to be
        // enabled again.
        keeper->StopReplay();
    }
    // A replay stopped half-way leaves the ball in the air: back to the spot for the next kick.
    if (wasReplaying) {
        again();
    }
}

} // namespace chaman
