#pragma once

#include <coroutine>
#include <utility>

namespace Tarvo {

/// What a routine waits for. Every wait for time lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::RealTime, 0};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

/// Steps spread over time. Hand one to StartRoutine, or `co_await` it from another to run it to its end.
///
///     Routine Lamp::BlinkCO(float seconds) {
///         glow->SetActive(true);
///         co_await Seconds(seconds);
///         glow->SetActive(false);
///     }
///
/// Take parameters by value and never write a routine as a capturing lambda: both would dangle. Keep aggregates and
/// lambdas out of the `co_await` expression itself, where g++ 12 destroys them twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Handle inner;  ///< The routine that this one awaits, which it owns.

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (inner) inner.destroy();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::exchange(routine.handle_, {});
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait and returns it; null once the routine has ended.
    const Wait* Resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace Tarvo
