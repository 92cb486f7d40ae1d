/*
 * Sorts the keys by time once, at construction, so that evaluation can binary-search for the two
 * keys around a time.
 */
#include "platform/animation/curve.h"

#include "platform/math.h"

#include <algorithm>

namespace chaman {

Curve::Curve(std::initializer_list<Key> keys, Blend blend) : keys_(keys), blend_(blend) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::operator()(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The checks above leave a time strictly between the end keys, so both neighbours exist and
    // high.time exceeds low.time even where keys share a time.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& high = *after;
    const Key& low = *(after - 1);
    const float t = (time - low.time) / (high.time - low.time);
    return blend_ == Blend::smooth ? smoothStep(low.value, high.value, t) : lerp(low.value, high.value, t);
}

} // namespace chaman
