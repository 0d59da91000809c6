#pragma once

#include <memory>

#include "devtools/TestLabHarness.h"
#include "platform/core/Routine.h"

namespace Quarn::CloudServices {

// The start-up hook of the cloud services; the desktop game has none to start.
class CloudServicesMediator {
  public:
    static void InitCloudServices() {}
};

// Watches the test lab's scenario number while the start scene is up and runs each new number's database check.
class MyTestLabHandler {
  public:
    static constexpr double kCheckSeconds = 1.0;

    // Makes the harness, then checks its number at once and every second. A failing database call ends the watch.
    static Engine::Routine CheckTestScenarioLoop();
    static bool IsNewScenario(int number) { return number != runningScenarioNum; }
    // Runs one scenario and tells the harness when it is complete: 1 and 2 run their checks, -1 runs nothing and
    // tells nothing, any other number is complete at once. A database failure is logged and told as a failure.
    // False when the watch should end.
    static bool RunTest(int number);

    static inline int runningScenarioNum = -1;
    static inline std::unique_ptr<TestLabHarness> harness;
};

}  // namespace Quarn::CloudServices
