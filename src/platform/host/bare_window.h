#pragma once

#include <memory>

namespace chaman {

/// A GL ES 3.0 window that is cleared once and shown, and nothing more: what any game's window costs at the least,
/// in time to the screen and in memory, for the benchmark to hold the game against.
class BareWindow {
public:
    /// Throws std::runtime_error if there is no display or no GL ES 3.0.
    BareWindow(int width, int height);
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
