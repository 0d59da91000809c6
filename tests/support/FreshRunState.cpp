#include <gtest/gtest.h>

#include "dialogs/GameLog.h"
#include "platform/input/Input.h"
#include "platform/io/Settings.h"
#include "platform/text/Localization.h"
#include "platform/ui/EventSystem.h"

// Every test of the game starts from what a new run of the game starts with: no settings declared, no terms, the
// language English, no press or pointer held and an empty message log. CTest gives each test a process of its own; this
// keeps the tests passing one after another in one process too.

namespace {

class FreshRunState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Settings::Get().Reset();
        Engine::Localization::Clear();
        Engine::Localization::SetCurrent(Engine::Language::English);
        Engine::Input::Reset();
        Engine::Ui::EventSystem::Get().Reset();
        GameLog::Clear();
    }
};

// Registered before main runs; the listener list owns it.
const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunState);
    return true;
}();

}  // namespace
