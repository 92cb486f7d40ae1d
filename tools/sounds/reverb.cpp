/*
 * Adds a room's echo to a clip. Each sample goes into all the combs side by side, their mean
 * passes through the all-passes one after another, and the result is mixed under the untouched dry
 * sound. `loopReverb` runs the same room over a repeated loop and cuts out one pass.
 */
#include "reverb.h"

#include <array>

namespace chaman::sounds {

namespace {

// Delays in milliseconds, chosen to share no factor so that the echoes do not pile up.
constexpr std::array combDelays{29.7F, 37.1F, 41.1F, 43.7F};
constexpr std::array allpassDelays{5.0F, 1.7F};
constexpr float combFeedback = 0.78F;
constexpr float allpassGain = 0.7F;
constexpr float tailSeconds = 1.5F;

// A ring buffer: `out` gives the value pushed one full length ago, so it must be read before
// `push` overwrites it. The length is at least 1, which keeps the modulo valid.
class Delay {
public:
    explicit Delay(int length) : line_(static_cast<std::size_t>(std::max(1, length)), 0.0F) {}
    float out() const { return line_[at_]; }
    void push(float value) {
        line_[at_] = value;
        at_ = (at_ + 1) % line_.size();
    }

private:
    Samples line_;
    std::size_t at_ = 0;
};

} // namespace

Samples reverb(const Samples& dry, float size, float wet) {
    std::vector<Delay> combs;
    combs.reserve(combDelays.size());
    for (const float delay : combDelays) {
        combs.emplace_back(frames(delay * size / 1000));
    }
    std::vector<Delay> allpasses;
    allpasses.reserve(allpassDelays.size());
    for (const float delay : allpassDelays) {
        allpasses.emplace_back(frames(delay / 1000));
    }
    Samples out(dry.size() + static_cast<std::size_t>(frames(tailSeconds * size)), 0.0F);
    float damp = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float x = i < dry.size() ? dry[i] : 0.0F;
        float room = 0;
        for (Delay& comb : combs) {
            const float y = comb.out();
            damp = 0.6F * y + 0.4F * damp; // the walls swallow the highs
            comb.push(x + combFeedback * damp);
            room += y;
        }
        room /= static_cast<float>(combs.size());
        for (Delay& allpass : allpasses) {
            const float delayed = allpass.out();
            // An all-pass smears the echoes in time but leaves the balance of frequencies as it
            // was.
            const float y = -allpassGain * room + delayed;
            allpass.push(room + allpassGain * y);
            room = y;
        }
        out[i] = x + wet * room;
    }
    return out;
}

Samples loopReverb(const Samples& loop, float size, float wet) {
    constexpr int passes = 3;
    Samples tiled;
    for (int pass = 0; pass < passes; ++pass) {
        tiled.insert(tiled.end(), loop.begin(), loop.end());
    }
    const Samples wetTiled = reverb(tiled, size, wet);
    // The third pass starts after two whole loops, so it already carries the tails of both.
    const auto last = static_cast<long>(loop.size()) * (passes - 1);
    return {wetTiled.begin() + last, wetTiled.begin() + last + static_cast<long>(loop.size())};
}

} // namespace chaman::sounds
