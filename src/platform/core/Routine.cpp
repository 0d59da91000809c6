/*
 * Runs nested coroutines as one chain. Each co_await of a condition stores it in the promise's
 * wait, and StepRoutine, given the outermost handle, follows the child links to the innermost
 * unfinished routine, tests its wait and resumes it. When that routine finishes, its parents are
 * resumed through the parent links. An exception stays in the child's promise until await_resume
 * rethrows it in the parent.
 */
#include "platform/core/Routine.h"

#include <limits>

#include "platform/core/Clock.h"

namespace Engine {
namespace Detail {

Routine RoutinePromise::get_return_object() {
    return Routine(RoutineHandle::from_promise(*this));
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(Seconds s) {
    wait = {};
    wait.kind = RoutineWait::Kind::Time;
    wait.until = Clock::Time() + s.seconds;
    // A wait of no time still yields to the next frame.
    wait.frame = Clock::FrameCount() + 1;
    return {*this};
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(NextFrame) {
    return await_transform(Frames{1});
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(Frames f) {
    wait = {};
    wait.kind = RoutineWait::Kind::Frame;
    // A count below 1 becomes 1: Frames{0} awaited in frame 10 is over in frame 11.
    wait.frame = Clock::FrameCount() + (f.count < 1 ? 1 : f.count);
    return {*this};
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(Until u) {
    wait = {};
    wait.kind = RoutineWait::Kind::Predicate;
    wait.predicate = std::move(u.done);
    return {*this};
}

bool WaitSatisfied(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Time:
            // The small tolerance keeps rounding in the time sum from costing an extra frame.
            return Clock::FrameCount() >= wait.frame && Clock::Time() >= wait.until - 1e-9;
        case RoutineWait::Kind::Frame:
            return Clock::FrameCount() >= wait.frame;
        case RoutineWait::Kind::Predicate:
            return wait.predicate();
        case RoutineWait::Kind::Child:
            // StepRoutine notices a finished child itself, so this wait never ends by polling.
            return false;
    }
    return true;
}

bool ClockWait(RoutineHandle top, std::int64_t& frame, double& until) {
    RoutineHandle current = top;
    while (current.promise().child && !current.promise().child.done()) current = current.promise().child;
    if (current.done()) return false;
    const RoutineWait& wait = current.promise().wait;
    if (wait.kind != RoutineWait::Kind::Time && wait.kind != RoutineWait::Kind::Frame) return false;
    frame = wait.frame;
    // Minus infinity lets the caller's time test pass at once, leaving the frame number to decide.
    until = wait.kind == RoutineWait::Kind::Time ? wait.until : -std::numeric_limits<double>::infinity();
    return true;
}

bool StepRoutine(RoutineHandle top) {
    // Find the innermost routine that is being waited for.
    RoutineHandle current = top;
    while (current.promise().child && !current.promise().child.done()) current = current.promise().child;
    if (current.done()) return top.done();
    if (current.promise().wait.kind == RoutineWait::Kind::Child) {
        // Its child has finished: the parent goes on.
        current.promise().wait = {};
    } else if (!WaitSatisfied(current.promise().wait)) {
        return false;
    }
    current.resume();
    // When it finished, each waiting parent resumes in turn, within this frame.
    while (current.done() && current.promise().parent) {
        current = current.promise().parent;
        // Cleared before the resume, because the parent may store its next wait while it runs;
        // clearing afterwards would lose that wait.
        current.promise().wait = {};
        current.resume();
    }
    return top.done();
}

}  // namespace Detail

bool Routine::await_suspend(Detail::RoutineHandle parent) {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    parent.promise().wait = {};
    parent.promise().wait.kind = Detail::RoutineWait::Kind::Child;
    // The links are set first, so the child is already part of the chain if it suspends here.
    handle_.resume();
    if (handle_.done()) {
        parent.promise().wait = {};
        parent.promise().child = {};
        // Returning false continues the parent without suspending it, so a child that never waits
        // costs no frame.
        return false;
    }
    return true;
}

void Routine::await_resume() {
    if (!handle_) return;
    auto& promise = handle_.promise();
    // Unlinked before the rethrow, so the parent keeps no handle to a frame that the awaited
    // Routine will destroy.
    if (promise.parent) promise.parent.promise().child = {};
    if (promise.error) std::rethrow_exception(promise.error);
}

}  // namespace Engine
