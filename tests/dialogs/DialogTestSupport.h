#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/registry/Locator.h"
#include "dialogs/Dialogs.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/WidgetTree.h"

namespace Quarn::Dialogs::Testing {

// A fresh world with the game's terms and the dialogs' templates, driven through the real widget tree and input.
class DialogTest : public Engine::Ui::Testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Templates::Clear();
        Engine::Tweens::Reset();
        Locator::Reset();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        RegisterTemplates();
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        UiTest::TearDown();
    }

    static Engine::Object& Make(std::string_view path) {
        Engine::Object* o = Engine::Templates::Instantiate(path);
        EXPECT_NE(o, nullptr) << path;
        Frame();
        Engine::Ui::UpdateLayout();
        return *o;
    }
    // Runs the frames of that many seconds of game time.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    // Taps the middle of the named object below `root`, as a finger would.
    static bool TapOn(Engine::Object& root, std::string_view name) {
        Engine::Object* o = root.FindDeep(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return false;
        Engine::Ui::UpdateLayout();
        bool taken = Tap(Engine::Ui::Widget::Of(*o).CanvasRect().Center());
        Frame();
        return taken;
    }
};

}  // namespace Quarn::Dialogs::Testing
