#pragma once

#include "platform/scene/object.h"

#include <functional>

namespace chaman {

/// Pause and resume of a match (P, Escape and the 3D buttons), restart of the scene (its button, or R: with goals on
/// the board R pauses first, and a second R restarts once the pause has been up long enough to be read) and the way
/// back to the menu.
class PauseManager : public Component {
public:
    enum class Status { PLAY = 0, PAUSE = 1 };

    Ref<Object> pausePlane; ///< Shown while paused.
    bool canRestart = true; ///< False in a competition's match, whose retries are paid: R and restart do nothing.
    /// The way to the menu asks first, for leaving loses the match (in a competition's, it counts as a loss):
    /// `leave` asks, and while `asking` holds the pause hears nothing but the question.
    std::function<void()> leave;
    std::function<bool()> asking;

    bool isPaused() const { return isPaused_; }
    Status currentStatus() const { return currentStatus_; }

    void togglePause();
    void pause();
    void resume();

    void onCreate() override;
    void onUpdate() override;

private:
    void actOn(std::string_view name);
    void restartByKey();

    /// Half a second of frames: a double tap of R is over sooner, and the pause's card is read by then.
    static constexpr long readFrames = 30;

    long pausedAt_ = 0; ///< The frame on which the pause came up.
    bool answering_ = false;
    bool isPaused_ = false;
    float savedTimeScale_ = 1;
    Status currentStatus_ = Status::PLAY;
};

} // namespace chaman
