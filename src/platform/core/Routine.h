#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Routine;

// What a routine waits for. Awaiting one of these inside a Routine suspends it until the condition holds; the
// scheduler tests conditions once a frame, after the components' updates.
struct Seconds {
    double seconds;
};
struct NextFrame {};
struct Frames {
    int count;
};
struct Until {
    std::function<bool()> done;
};
// Anything with a `bool Ready() const` can be awaited as well (requests, loads).
template <class T>
concept Pollable = requires(const T& t) {
    { t.Ready() } -> std::convertible_to<bool>;
};

namespace Detail {

struct RoutineWait {
    enum class Kind { None, Time, Frame, Predicate, Child } kind = Kind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()> predicate;
};

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
    RoutineWait wait;
    RoutineHandle child;
    RoutineHandle parent;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
        RoutinePromise& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise.wait = {}; }
    };
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Frames f);
    WaitAwaiter await_transform(Until u);
    template <Pollable T>
    WaitAwaiter await_transform(const T& pollable) {
        return await_transform(Until{[&pollable] { return pollable.Ready(); }});
    }
    // Awaiting a routine runs it at once up to its first wait; the caller resumes when it has finished, and gets
    // its exception, if it raised one.
    Routine&& await_transform(Routine&& child) { return std::move(child); }
};

}  // namespace Detail

// A coroutine that runs on the main loop: `Routine Tick() { for (;;) { ...; co_await Seconds(1); } }`.
// Started through a component, it runs at once up to its first wait and ends with its owner.
class Routine {
  public:
    using promise_type = Detail::RoutinePromise;

    Routine() = default;
    explicit Routine(Detail::RoutineHandle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a nested routine.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Detail::RoutineHandle parent);
    void await_resume();

    Detail::RoutineHandle Release() { return std::exchange(handle_, {}); }

  private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Detail::RoutineHandle handle_;
};

// The identity of a started routine, to stop it.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace Detail {
// Runs a routine from its current wait as far as it goes; true when it has finished. Exceptions stay in the promise.
bool StepRoutine(RoutineHandle top);
bool WaitSatisfied(const RoutineWait& wait);
// Whether the routine's innermost wait is for a time or a frame (and then from which frame and time it is over: a
// wait for frames is over at any time), which a scheduler can check without a look into the routine.
bool ClockWait(RoutineHandle top, std::int64_t& frame, double& until);
}  // namespace Detail

}  // namespace Engine
