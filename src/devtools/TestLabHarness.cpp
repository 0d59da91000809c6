/*
 * Takes the scenario number from the launch options and turns a result into an exit status.
 */
#include "devtools/TestLabHarness.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace Quarn::CloudServices {

TestLabHarness::TestLabHarness() {
    if (Engine::App* app = Engine::App::Current(); app && app->Launch().scenario) scenario_ = *app->Launch().scenario;
}

void TestLabHarness::NotifyTestComplete(bool passed) {
    Engine::Log::Info("Test scenario {} complete: {}", scenario_, passed ? "passed" : "failed");
    Engine::App* app = Engine::App::Current();
    // Without a launch scenario the result is only logged and the game keeps running.
    if (!app || !app->Launch().scenario) return;
    app->SetExitStatus(passed ? 0 : 1);
    app->RequestQuit();
}

}  // namespace Quarn::CloudServices
