#pragma once

#include "platform/animation/animator.h"
#include "platform/math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

class StateAnimator;

/// One state of an animation: a named stretch of time that a pose function turns into a pose.
struct AnimatorState {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = false;
    std::string next; ///< What follows when it ends; empty to hold its last moment.
};

/// The states and how the parameters move between them. A controller is shared by every animator that uses it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states; ///< The first is where it starts.
    /// Asked every update: the state to go to now, if any.
    std::function<std::optional<std::string>(const StateAnimator&)> transition;

    const AnimatorState* find(std::string_view state) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// An animator that is always in one state of its controller, and moves on by time and by its parameters.
/// Switched off (disabled) it stands still. What it shows is for a pose to read in onAnimate after it.
///
/// It can record the states that it goes through and later play them back at any time of the recording,
/// for a replay: while it plays back, its own time stands still and current() reads the recording.
class StateAnimator : public Animator {
public:
    struct Now {
        std::string_view name;
        float normalizedTime = 0; ///< 0 at the start of the state, 1 at its end; beyond 1 for a held or looped one.
        float length = 0;         ///< Seconds.
    };

    /// Where a hand should reach, and how much: a weight of 0 leaves the pose alone.
    struct Goal {
        Vec3 position{0};
        float weight = 0;
    };
    enum class Hand { left, right };

    explicit StateAnimator(ControllerPtr controller);

    const ControllerPtr& controller() const { return controller_; }
    /// Starts over in the controller's first state; the parameters stay.
    void setController(ControllerPtr controller);

    Now current() const;
    bool isIn(std::string_view state) const { return current().name == state; }
    /// Jumps into the state at that point of it. An unknown state is a fault of the caller and changes nothing.
    void play(std::string_view name, float normalizedTime = 0);

    /// Called at each update with its game seconds, in place of any movement of the animation's own.
    std::function<void(float seconds)> onRootMotion;
    /// Called after each update, to set the hands' goals for the pose.
    std::function<void()> onInverseKinematics;
    void setGoal(Hand hand, Goal goal);
    Goal goal(Hand hand) const { return hand == Hand::left ? left_ : right_; }

    // Recording, in seconds from the start of the recording.
    void startRecording();
    void stopRecording();
    float recordingStartTime() const { return 0; }
    float recordingStopTime() const { return recordedLength_; }
    void startPlayback();
    void stopPlayback();
    bool playingBack() const { return playingBack_; }
    void setPlaybackTime(float seconds) { playbackTime_ = seconds; }

    /// Moves time on by `seconds` as an update would.
    void advance(float seconds);

    void onAnimate() override;

private:
    struct Sample {
        float time;
        std::string state;
        float normalizedTime;
    };

    const AnimatorState& state() const { return *state_; }
    void enter(const AnimatorState& next, float normalizedTime);

    ControllerPtr controller_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0; ///< Seconds into the state.
    Goal left_;
    Goal right_;
    bool recording_ = false;
    bool playingBack_ = false;
    float recordedLength_ = 0;
    float playbackTime_ = 0;
    std::vector<Sample> samples_;
};

} // namespace chaman
