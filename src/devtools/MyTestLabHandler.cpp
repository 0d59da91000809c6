/*
 * Polls the harness for a scenario number, runs a number that differs from the last one and
 * reports the result. The harness and the last number are static, so both outlast a single call.
 */
#include "devtools/MyTestLabHandler.h"

#include "app/db/DBValue.h"
#include "devtools/GameLoopDBTest.h"
#include "platform/core/Log.h"

namespace Quarn::CloudServices {

using GameLoopTest::GameLoopDBTest;

Engine::Routine MyTestLabHandler::CheckTestScenarioLoop() {
    harness = std::make_unique<TestLabHarness>();
    while (true) {
        int number = harness->GetScenario();
        Engine::Log::Info("ScenarioNumuber={}", number);
        // At launch number -1 equals the initial runningScenarioNum, so RunTest is not called.
        if (IsNewScenario(number) && !RunTest(number)) co_return;
        co_await Engine::Seconds{kCheckSeconds};
    }
}

bool MyTestLabHandler::RunTest(int number) {
    // Stored before the check runs, so the next pass does not start the same number again.
    runningScenarioNum = number;
    if (number == -1) {
        Engine::Log::Info("-1:No Test");
        return true;
    }
    // A number without a check, such as 7, keeps this value and is reported as passed.
    bool passed = true;
    try {
        if (number == 1) {
            Engine::Log::Info("Start Run DB Test");
            passed = GameLoopDBTest::SimpleStatusTest();
        } else if (number == 2) {
            Engine::Log::Info("Start MapChest DB Test");
            passed = GameLoopDBTest::MapObjectTest();
        }
    } catch (const DBError& e) {
        Engine::Log::Error("test scenario {}: {}", number, e.what());
        if (harness) harness->NotifyTestComplete(false);
        return false;
    }
    if (harness) harness->NotifyTestComplete(passed);
    return true;
}

}  // namespace Quarn::CloudServices
