/*
 * Closes a longer take into a loop and measures how well a loop's ends meet. `closeLoop` blends
 * the sound after the loop's end into its start; `seamJump` needs only the finished samples, so it
 * can also judge a loop that has been through a codec.
 */
#include "loops.h"

#include <algorithm>
#include <stdexcept>

namespace chaman::sounds {

namespace {
constexpr double nearSeconds = 0.005;
} // namespace

Samples closeLoop(const Samples& take, double length, double crossfade) {
    const auto loop = static_cast<std::size_t>(frames(length));
    const auto fade = static_cast<std::size_t>(frames(crossfade));
    if (take.size() < loop + fade) {
        throw std::invalid_argument("the take is too short for its loop");
    }
    Samples out(take.begin(), take.begin() + static_cast<long>(loop));
    for (std::size_t i = 0; i < fade; ++i) {
        const float t = (static_cast<float>(i) + 0.5F) / static_cast<float>(fade) * pi / 2;
        // At i = 0 the cosine is near 1, so the loop opens almost on `take[loop]`, the sample that
        // followed the last one kept.
        out[i] = take[i] * std::sin(t) + take[loop + i] * std::cos(t);
    }
    return out;
}

float seamJump(const Samples& loop) {
    if (loop.size() < 2) {
        return 0;
    }
    // Compared with the steps on either side of the seam, since a loop may be smooth in one place and rough in another.
    const std::size_t near = std::min(loop.size() / 2, static_cast<std::size_t>(frames(nearSeconds)));
    double sum = 0;
    for (std::size_t i = 1; i < near; ++i) {
        const double head = loop[i] - loop[i - 1];
        const double tail = loop[loop.size() - i] - loop[loop.size() - i - 1];
        sum += head * head + tail * tail;
    }
    // Each side gives `near - 1` steps, hence the doubled count; the step across the seam is in
    // neither sum.
    const double typical = std::sqrt(sum / static_cast<double>(2 * std::max<std::size_t>(1, near - 1)));
    return typical > 0 ? static_cast<float>(std::abs(loop.front() - loop.back()) / typical) : 0.0F;
}

} // namespace chaman::sounds
