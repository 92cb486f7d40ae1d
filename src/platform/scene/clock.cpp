#include "platform/scene/clock.h"

#include <algorithm>

namespace chaman {

namespace {
// Steps are whole multiples of a frame's length in most scenes; this keeps rounding from dropping one.
constexpr double slack = 1e-7;
} // namespace

void Clock::setScale(float scale) {
    scale_ = std::max(scale, 0.0F);
}

void Clock::setStep(float seconds) {
    if (seconds > 0) {
        step_ = seconds;
    }
}

float Clock::stepProgress(float framesAhead) const {
    const double ahead = static_cast<double>(framesAhead) * frameLength * scale_;
    return std::clamp(static_cast<float>((unstepped_ + ahead) / step_), 0.0F, 1.0F);
}

void Clock::beginFrame() {
    delta_ = std::min(frameLength * scale_, maxDelta_);
    sinceLoad_ += delta_;
    unstepped_ += delta_;
    ++frames_;
}

bool Clock::nextStep() {
    if (unstepped_ + slack >= step_) {
        unstepped_ = std::max(unstepped_ - step_, 0.0);
        stepping_ = true;
        return true;
    }
    stepping_ = false;
    return false;
}

} // namespace chaman
