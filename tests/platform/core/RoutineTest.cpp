/*
 * Drives coroutines through whole frames of the world and checks when they run, in which order and
 * what ends them. A routine is started on a component, runs at once to its first wait, and goes on
 * from World's Frame. The fixture puts the clock in virtual mode, so time moves by the frame step
 * and results don't depend on the machine's speed. Progress is seen through counters or the shared
 * trace.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace Engine;

namespace {

class RoutineTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
    }
    // Routine frames live in the world: free them so that leak checks see only real leaks.
    void TearDown() override { World::Get().Reset(); }
    // Thirty steps make one second of virtual time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World::Get().Frame(1.0 / 30);
    }
};

struct Host : Component {};

// Shared by the tests of this file, so a test that reads it clears it first.
std::vector<std::string> trace;

Routine Inner() {
    trace.push_back("inner start");
    co_await NextFrame();
    trace.push_back("inner end");
}

Routine Outer() {
    trace.push_back("outer start");
    co_await Inner();
    trace.push_back("outer end");
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitAndNests) {
    trace.clear();
    auto& host = Object::Create("h").AddComponent<Host>();
    host.StartRoutine(Outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    // One frame finishes the inner routine and carries the outer one on to its end, with no extra
    // frame between them.
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, SecondsFollowTheVirtualClock) {
    int ticks = 0;
    auto& host = Object::Create("h").AddComponent<Host>();
    // The counter is passed as a parameter, not captured: the lambda is a temporary gone after
    // this statement, while a coroutine's parameters live in its frame. The counter itself must
    // outlive the routine.
    host.StartRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await Seconds(1);
        }
    }(ticks));
    EXPECT_EQ(ticks, 1);
    // 29 frames are just short of a second; the thirtieth reaches it.
    Step(29);
    EXPECT_EQ(ticks, 1);
    Step(1);
    EXPECT_EQ(ticks, 2);
    Step(30);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, EndsWithItsOwnerAndCanBeStopped) {
    int ticks = 0;
    auto& o = Object::Create("h");
    auto& host = o.AddComponent<Host>();
    auto loop = [](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame();
        }
    };
    RoutineId id = host.StartRoutine(loop(ticks));
    Step(2);
    // One count on starting and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    host.StopRoutine(id);
    Step(2);
    EXPECT_EQ(ticks, 3);
    host.StartRoutine(loop(ticks));
    // Switching the object on again doesn't bring the routine back, so the count stays at the 4
    // reached on starting.
    o.SetActive(false);
    o.SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 4) << "deactivation ends the object's routines";
    host.StartRoutine(loop(ticks));
    Object::DestroyImmediate(o);
    Step(2);
    // The new routine counted once on starting, and the destruction ended it before any frame.
    EXPECT_EQ(ticks, 5);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    int exceptions = 0;
    int token = Log::AddListener([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Exception) ++exceptions;
    });
    int ticks = 0;
    auto& host = Object::Create("h").AddComponent<Host>();
    host.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    host.StartRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame();
        }
    }(ticks));
    Step(3);
    EXPECT_EQ(exceptions, 1);
    // The second routine counts on starting and in all three frames, including the one in which
    // the first throws.
    EXPECT_EQ(ticks, 4);
    // The listener refers to a local counter, so it has to go before the test returns.
    Log::RemoveListener(token);
}

TEST_F(RoutineTest, ANestedExceptionReachesTheCaller) {
    std::string caught;
    auto& host = Object::Create("h").AddComponent<Host>();
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner failed");
    };
    // The factory is taken by value and so lives in the coroutine's frame. The exception thrown a
    // frame later comes out of the co_await, where the caller can catch it.
    host.StartRoutine([](std::string& out, auto make) -> Routine {
        try {
            co_await make();
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(caught, failing));
    Step();
    EXPECT_EQ(caught, "inner failed");
}

}  // namespace

namespace {

// Routines waiting out their time are passed over without running; each still goes on at its time, frame or
// condition, in the order they were started, when others before it have ended.
TEST_F(RoutineTest, WaitingRoutinesGoOnAtTheirTimeInTheirOrder) {
    trace.clear();
    auto& host = Object::Create("h").AddComponent<Host>();
    int asked = 0;
    host.StartRoutine([]() -> Routine {
        co_await NextFrame();
        trace.push_back("short");
    }());
    host.StartRoutine([]() -> Routine {
        for (;;) {
            co_await Seconds(0.5);
            trace.push_back("half");
        }
    }());
    host.StartRoutine([]() -> Routine {
        for (;;) {
            co_await Frames(5);
            trace.push_back("five");
        }
    }());
    host.StartRoutine([](int& n) -> Routine {
        co_await Until{[&n] { return ++n == 20; }};
        trace.push_back("until");
    }(asked));
    Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"short"}));
    EXPECT_EQ(asked, 1) << "a condition is asked each frame";
    Step(14);
    // Frame 15 is both half a second and the third five-frame wait; "half" comes first because its
    // routine was started earlier.
    EXPECT_EQ(trace, (std::vector<std::string>{"short", "five", "five", "half", "five"}));
    Step(5);
    // On frame 20 the fourth five-frame wait ends and the condition is asked for the twentieth
    // time, again in order of starting.
    EXPECT_EQ(trace, (std::vector<std::string>{"short", "five", "five", "half", "five", "five", "until"}));
    EXPECT_EQ(asked, 20);
}

}  // namespace
