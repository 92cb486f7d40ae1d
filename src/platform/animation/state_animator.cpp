/*
 * Steps a state machine through time. advance() adds the seconds, hands over from states that have
 * ended, asks the controller's transition function, and then records a sample if recording is on.
 * State changes go through enter(), which sets the state pointer and the time within it together.
 * current() answers from that live state, or from the recorded samples during playback, so callers
 * read both in the same way.
 */
#include "platform/animation/state_animator.h"

#include "platform/scene/clock.h"
#include "platform/scene/log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace chaman {

const AnimatorState* AnimatorController::find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

StateAnimator::StateAnimator(ControllerPtr controller) {
    setController(std::move(controller));
}

void StateAnimator::setController(ControllerPtr controller) {
    if (!controller || controller->states.empty()) {
        throw std::invalid_argument("an animator needs a controller with at least one state");
    }
    // state_ points into the states that the controller owns, so the two are replaced together.
    controller_ = std::move(controller);
    enter(controller_->states.front(), 0);
}

StateAnimator::Now StateAnimator::current() const {
    if (playingBack_ && !samples_.empty()) {
        // The last sample at or before the playback time.
        auto after = std::ranges::upper_bound(samples_, playbackTime_, {}, &Sample::time);
        // With samples at 0, 0.02 and 0.04, a playback time of 0.03 gives the one at 0.02. A time
        // before the first sample gives the first.
        const Sample& sample = after == samples_.begin() ? samples_.front() : *(after - 1);
        const AnimatorState* recorded = controller_->find(sample.state);
        return {sample.state, sample.normalizedTime, recorded ? recorded->length : 0};
    }
    const float length = state().length;
    // A state without length counts as ended, which also avoids dividing by zero.
    return {state().name, length > 0 ? time_ / length : 1, length};
}

void StateAnimator::play(std::string_view name, float normalizedTime) {
    const AnimatorState* next = controller_->find(name);
    if (!next) {
        throw std::invalid_argument("no animator state \"" + std::string(name) + "\" in " + controller_->name);
    }
    enter(*next, normalizedTime);
}

void StateAnimator::enter(const AnimatorState& next, float normalizedTime) {
    state_ = &next;
    time_ = normalizedTime * next.length;
}

void StateAnimator::setGoal(Hand hand, Goal goal) {
    (hand == Hand::left ? left_ : right_) = std::move(goal);
}

void StateAnimator::startRecording() {
    samples_.clear();
    recordedLength_ = 0;
    recording_ = true;
    // A sample at time 0 gives playback something to show before the first advance().
    samples_.push_back({0, state().name, current().normalizedTime});
}

void StateAnimator::stopRecording() {
    recording_ = false;
}

void StateAnimator::startPlayback() {
    playingBack_ = true;
    playbackTime_ = 0;
}

void StateAnimator::stopPlayback() {
    playingBack_ = false;
}

void StateAnimator::advance(float seconds) {
    // Returning here also keeps a running recording from growing during playback.
    if (playingBack_) {
        return;
    }
    time_ += seconds;
    // A state that ends may hand over to the next, and that one may end in the same update.
    for (int guard = 0; guard < 4 && !state().loops && time_ >= state().length && !state().next.empty(); ++guard) {
        // Read before play(), which resets time_. A state of length 1 left at 1.25 starts the next
        // one at 0.25, so no time is lost. The guard ends the loop when states without length
        // follow each other in a circle.
        const float beyond = time_ - state().length;
        play(state().next);
        time_ = beyond;
    }
    if (state().loops && state().length > 0 && time_ >= state().length) {
        // Drops the whole rounds: 5 seconds into a loop of 2 leaves 5 - 2 * 2 = 1.
        time_ -= state().length * static_cast<float>(static_cast<int>(time_ / state().length));
    }
    if (controller_->transition) {
        // An answer that names the present state is ignored, since play() would start it over at
        // every update.
        if (const auto next = controller_->transition(*this); next && *next != state().name) {
            play(*next);
        }
    }
    if (recording_) {
        recordedLength_ += seconds;
        samples_.push_back({recordedLength_, state().name, current().normalizedTime});
    }
}

void StateAnimator::onAnimate() {
    const float seconds = clock().delta();
    advance(seconds);
    if (onRootMotion && !playingBack_) {
        onRootMotion(seconds);
    }
    if (onInverseKinematics) {
        onInverseKinematics();
    }
}

} // namespace chaman
