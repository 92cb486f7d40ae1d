#pragma once

namespace chaman {

/// Game time. Every frame is a sixtieth of a second, stretched by the time scale.
class Clock {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frameLength = 1.0F / framesPerSecond;
    static constexpr float defaultStep = 0.02F;

    /// Game seconds that this frame lasts; inside a physics step, that the step lasts.
    float delta() const { return stepping_ ? step_ : delta_; }
    /// Game seconds since the scene was loaded.
    double sinceLoad() const { return sinceLoad_; }
    /// Frames that the scene has begun, paused or not.
    long frames() const { return frames_; }

    /// 0 pauses physics and timed waits; updates go on, with a delta of 0.
    float scale() const { return scale_; }
    void setScale(float scale);
    float step() const { return step_; }
    void setStep(float seconds);
    /// The most game time that one frame may account for.
    void setMaxDelta(float seconds) { maxDelta_ = seconds; }

    /// How far game time has got from the last physics step to the next, from 0 to 1,
    /// when `framesAhead` of the next frame has passed too.
    float stepProgress(float framesAhead = 0) const;

private:
    friend class Scene;

    void beginFrame();
    /// Enters the next physics step that is due, or leaves the last one and returns false.
    bool nextStep();

    float scale_ = 1;
    float step_ = defaultStep;
    float maxDelta_ = 1.0F / 3;
    float delta_ = 0;
    double sinceLoad_ = 0;
    double unstepped_ = 0;
    long frames_ = 0;
    bool stepping_ = false;
};

} // namespace chaman
