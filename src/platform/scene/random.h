#pragma once

#include <cstddef>
#include <cstdint>

namespace chaman {

/// Random numbers that are the same for a seed with every compiler.
/// The game's own generator decides play. Decoration keeps a Random of its own, so that it cannot change a match.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From `low` up to but not including `end`; `low` if that leaves nothing.
    int integer(int low, int end);
    /// From `low` to `high`, both included.
    float real(float low, float high);
    bool chance(float probability) { return real(0, 1) < probability; }

    /// The list must not be empty.
    template <class List> decltype(auto) pick(List& list) {
        return list[static_cast<std::size_t>(integer(0, static_cast<int>(list.size())))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace chaman
