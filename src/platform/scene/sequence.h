#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace chaman {

/// What a sequence is waiting for.
struct Wait {
    enum class Until { timePassed, endOfFrame };

    Until until = Until::timePassed;
    float seconds = 0;
};

/// Game seconds, so a pause stops the wait. It never ends in the frame in which it began.
constexpr Wait seconds(float duration) {
    return {Wait::Until::timePassed, duration};
}
constexpr Wait nextFrame() {
    return seconds(0);
}
constexpr Wait endOfFrame() {
    return {Wait::Until::endOfFrame};
}

/// A timed sequence: a coroutine that a component runs, and that ends with that component.
///
///     Sequence Face::wince() {
///         show(hit);
///         co_await seconds(0.3F);
///         show(normal);
///     }
///
/// Write it as a function that takes its arguments by value. A lambda's captures would be gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Members rather than static, as the coroutine calls them on its promise.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) {
            handle_.destroy();
        }
    }

    /// Runs to the next wait or to the end. Throws what the sequence throws.
    void resume() {
        handle_.resume();
        if (handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
    }
    bool done() const { return handle_.done(); }
    Wait wait() const { return handle_.promise().wait; }

private:
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

} // namespace chaman
