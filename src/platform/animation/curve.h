#pragma once

#include <initializer_list>
#include <vector>

namespace chaman {

/// A value that changes along a parameter, given as keys. Before the first key and after the last it holds.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    enum class Blend {
        linear,
        smooth, ///< Eases in and out of every key.
    };

    Curve() = default;
    /// The keys in any order.
    Curve(std::initializer_list<Key> keys, Blend blend = Blend::linear);

    /// From `from` at 0 to `to` at 1.
    static Curve line(float from = 0, float to = 1) { return Curve{{0, from}, {1, to}}; }

    /// 0 for a curve without keys.
    float operator()(float time) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
    Blend blend_ = Blend::linear;
};

} // namespace chaman
