#pragma once

#include <memory>

namespace chaman {

/// A GL ES 3.0 context that needs no display, made current on creation.
class OffscreenContext {
public:
    /// Throws std::runtime_error, saying why, if there is no GL ES 3.0 to be had.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void makeCurrent();
    /// For destructors: false where it fails.
    bool makeCurrentQuietly() noexcept;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
