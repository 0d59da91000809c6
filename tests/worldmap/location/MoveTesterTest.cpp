/*
 * Checks the simulated walker and the speed meter that reads the positions it produces. Both work
 * on one location manager: a step by MoveTester changes its current position and raises
 * LocationChanged, and SpeedChecker samples that position against the virtual clock. The fixture
 * records the raised fixes, so tests can compare both the distance moved and the number of events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/location/GeoFrame.h"
#include "platform/location/LocationManager.h"
#include "worldmap/location/MoveTester.h"

namespace {

using Engine::Object;
using Quarn::Location::MoveTester;
using Quarn::Location::SpeedChecker;

class MoveTesterTest : public testing::Test {
  protected:
    // The map origin is set before the first location, so world positions are measured from a
    // known point. The listener is added after that first location, which therefore is not counted
    // in fixes_. The tester shares the location manager's object.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1767225600);
        Engine::MapOrigin::Reset();
        Engine::MapOrigin::Set({47.14, 9.52});
        Object& holder = Object::Create(Engine::LocationManager::kObjectName);
        location_ = &holder.AddComponent<Engine::LocationManager>();
        location_->SetCurrentLocation({47.14, 9.52, 0.0, 0.0});
        location_->LocationChanged.Add([this](const Engine::Coordinates& c) { fixes_.push_back(c); });
        tester_ = &holder.AddComponent<MoveTester>();
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::MapOrigin::Reset();
    }
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30.0);
    }
    // World metres from the map origin, with x growing to the east and z to the north.
    glm::dvec3 At() const { return location_->WorldPosition(); }

    Engine::LocationManager* location_ = nullptr;
    MoveTester* tester_ = nullptr;
    std::vector<Engine::Coordinates> fixes_;
};

TEST_F(MoveTesterTest, EachDirectionMovesOneStepOfItsSpeed) {
    struct Case {
        MoveTester::Direction direction;
        glm::dvec3 step;
    };
    for (auto [direction, step] :
         {Case{MoveTester::Direction::north, {0, 0, 20}}, Case{MoveTester::Direction::east, {20, 0, 0}},
          Case{MoveTester::Direction::west, {-20, 0, 0}}, Case{MoveTester::Direction::south, {0, 0, -20}}}) {
        // Taken anew in each round, because the steps add up and none of them starts from the
        // origin by rule.
        const glm::dvec3 before = At();
        tester_->ChangeLocation(direction, 20.0f);
        const glm::dvec3 moved = At() - before;
        EXPECT_NEAR(moved.x, step.x, 1e-3) << Engine::EnumName(direction);
        EXPECT_NEAR(moved.z, step.z, 1e-3) << Engine::EnumName(direction);
    }
    EXPECT_EQ(fixes_.size(), 4u) << "each step raises the event a fix raises";
}

TEST_F(MoveTesterTest, AWalkStepsAtOnceAndThenEverySecondUntilDisabled) {
    const double startZ = At().z;
    tester_->Init(MoveTester::Direction::north, 20.0f);
    EXPECT_NEAR(At().z - startZ, 20.0, 1e-3) << "the first step at once";
    // A little over two seconds allows two more steps after the immediate one: 20 + 2 * 20 = 60 m.
    // The extra 0.05 s keeps the second step from falling on the edge.
    Run(2.05);
    EXPECT_NEAR(At().z - startZ, 60.0, 1e-3);
    tester_->SetEnabled(false);
    Run(3);
    EXPECT_NEAR(At().z - startZ, 60.0, 1e-3);
}

TEST_F(MoveTesterTest, AStepOfNothingRaisesNoEvent) {
    tester_->ChangeLocation(MoveTester::Direction::east, 0.0f);
    EXPECT_TRUE(fixes_.empty());
}

TEST_F(MoveTesterTest, TheSpeedMeterReportsTheWalkingSpeed) {
    auto& checker = Object::Create("Speed").AddComponent<SpeedChecker>();
    std::vector<float> reported;
    checker.NotifySpeedChange = [&](float speed) { reported.push_back(speed); };
    EXPECT_EQ(checker.KmHour(), 0.0f) << "before the first estimate";
    // A speed needs two samples to compare, so the first one reports nothing.
    checker.Sample();
    EXPECT_TRUE(reported.empty()) << "one sample is no speed";
    // 4 m in 2 s, twice: 2 m/s.
    for (int i = 0; i < 2; ++i) {
        // The clock moves before the position does, so the new fix carries the later time and the
        // 4 m are spread over 2 s.
        Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 2);
        tester_->ChangeLocation(MoveTester::Direction::north, 4.0f);
        checker.Sample();
    }
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 2.0f, 0.02f);
    // Metres per second times 3.6: 2 m/s is 7.2 km/h, and 2.5 m/s is 9 km/h.
    EXPECT_NEAR(checker.KmHour(), 7.2f, 0.1f);
    EXPECT_EQ(SpeedChecker::Convert2KmHour(2.5f), 9.0f);
    // The same fix again is no new sample, and the list keeps the newest 30.
    checker.Sample();
    // The first sample and the two after the steps make three; the repeated one is not stored.
    EXPECT_EQ(checker.Samples().size(), 3u);
    for (int i = 0; i < 40; ++i) {
        Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 2);
        tester_->ChangeLocation(MoveTester::Direction::east, 1.0f);
        checker.Sample();
    }
    // 3 + 40 samples have been offered by now, more than the limit, so the list must have dropped
    // the oldest.
    EXPECT_EQ(checker.Samples().size(), SpeedChecker::kMaxSamples);
}

}  // namespace
