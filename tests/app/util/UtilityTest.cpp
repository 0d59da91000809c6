/*
 * Checks the Utility helpers one after another (durations, translation, enumerations, scenes,
 * object trees, pointer hits) and the ShareSNS routine as a whole. The fixture starts each test
 * with an empty world, a virtual clock, English as the language and just four unit words, so any
 * other term is missing unless a test adds it. Log listeners collect the warnings that some
 * helpers give when they refuse or fail. The last share test runs a driven App, because the
 * screenshot needs a picture to read.
 */
#include <gtest/gtest.h>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/util/Share.h"
#include "app/util/Utility.h"
#include "platform/app/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "platform/window/Clipboard.h"

using Engine::Language;
using Engine::Localization;
using Engine::Object;
using Engine::World;

namespace {

class UtilityTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        // The locator outlives a test, so a panel provided by an earlier one is taken out here.
        Locator::Reset();
        Localization::Clear();
        Localization::SetCurrent(Language::English);
        for (auto [term, text] :
             {std::pair{"etc/sec", "sec"}, {"etc/minute", "min"}, {"etc/hour", "h"}, {"etc/day", "d"}})
            Localization::Set(Language::English, term, text);
    }
    void TearDown() override { World::Get().Reset(); }
};

// Keeps each text given to either overload, so a test can see what reached the toast and in what
// order.
struct ToastPanel : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

// Declared in another order than the values, so GetEnumNames shows which of the two it follows.
ENGINE_ENUM(Season, int, winter = 3, spring = 0, summer = 1, fall = 2)

TEST_F(UtilityTest, DurationsReadInTheLargestFittingUnits) {
    // A larger unit takes over only past its exact size: 60 stays in seconds and 61 becomes 1 min.
    // What is smaller than the last unit shown is cut: 200000 s is 2 days and 27200 s, which reads
    // as 7 h.
    for (auto [sec, text] : {std::pair<std::int64_t, const char*>{-5, "-5 sec"},
                             {0, "0 sec"},
                             {60, "60 sec"},
                             {61, "1 min"},
                             {3600, "60 min"},
                             {3601, "1 h 0 min"},
                             {86400, "24 h 0 min"},
                             {86401, "1 d 0 h"},
                             {90061, "1 d 1 h"},
                             {200000, "2 d 7 h"}}) {
        EXPECT_EQ(Utility::GenReadableSec(sec), text) << sec;
    }
    EXPECT_EQ(Utility::GenReadableSec(3661), "1 h 1 min");
}

TEST_F(UtilityTest, MissingTermsGiveTheTermOnlyWhenAsked) {
    Localization::Set(Language::English, "etc/empty", "");
    Localization::Set(Language::English, "etc/now_loading", "Now loading");
    EXPECT_EQ(Utility::Translate("etc/now_loading"), "Now loading");
    // The last translation is kept in transLated as well as returned.
    EXPECT_EQ(Utility::transLated, "Now loading");
    EXPECT_EQ(Utility::Translate("etc/missing"), "");
    EXPECT_EQ(Utility::Translate("etc/missing", true), "etc/missing");
    // A term that exists with an empty text is treated like a missing one.
    EXPECT_EQ(Utility::Translate("etc/empty", true), "etc/empty");

    Utility::TransToast("etc/missing");  // no panel yet: the silent toast drops it
    auto& panel = Object::Create("ToastPanel").AddComponent<ToastPanel>();
    // The panel belongs to its object; the locator is handed a plain pointer.
    Locator::ProvideItoast(&panel);
    Utility::TransToast("etc/missing");
    Utility::TransToast("etc/now_loading");
    EXPECT_EQ(panel.texts, (std::vector<std::string>{"etc/missing", "Now loading"}));
}

TEST_F(UtilityTest, LanguageAndSmallFormulas) {
    EXPECT_EQ(Utility::GetCurrentLanguage(), "English");
    EXPECT_FALSE(Utility::IsJapaneseMode());
    Localization::SetCurrent(Language::Japanese);
    EXPECT_EQ(Utility::CurrentLangauge(), "Japanese");
    EXPECT_TRUE(Utility::IsJapaneseMode());
    // 60 kg x 0.0007875 x 1000 m = 47.25.
    EXPECT_EQ(Utility::CalcWalkingKiloCalory(1000, 60), 47);
    EXPECT_EQ(Utility::CalcWalkingKiloCalory(0, 60), 0);
}

TEST_F(UtilityTest, EnumerationsByNameAndNumber) {
    EXPECT_EQ(Utility::EnumParse<Season>("fall"), Season::fall);
    EXPECT_ANY_THROW(Utility::EnumParse<Season>("Fall"));
    // The number is not checked against the listed values: 7 names no season and is still
    // converted.
    EXPECT_EQ(Utility::Int2Enum<Season>(7), static_cast<Season>(7));
    // Sorted by value, from spring = 0 to winter = 3, and not as declared.
    EXPECT_EQ(Utility::GetEnumNames<Season>(), (std::vector<std::string>{"spring", "summer", "fall", "winter"}));
}

TEST_F(UtilityTest, ScenesAndTheManagerObject) {
    World::Get().RegisterScene(Utility::kStartSceneName, [](Engine::Scene&) {});
    World::Get().RegisterScene("House", [](Engine::Scene&) { Object::Create("Manager"); });
    World::Get().LoadSceneNow(Utility::kStartSceneName);
    EXPECT_EQ(Utility::GetManager(), nullptr);
    EXPECT_FALSE(Utility::HasScene(Utility::kStartSceneName)) << "the start scene is no destination";
    EXPECT_TRUE(Utility::HasScene("House"));
    EXPECT_FALSE(Utility::HasScene("house"));
    World::Get().LoadSceneNow("House");
    EXPECT_EQ(Utility::SceneName(), "House");
    ASSERT_NE(Utility::GetManager(), nullptr);
    // Null has to pass quietly, since GetManager gives null in a scene without a manager.
    Utility::SetActiveIfNotNull(nullptr, false);
    Utility::SetActiveIfNotNull(Utility::GetManager(), false);
    // Find skips inactive objects, while GetAllObjectsInScene below still counts the manager.
    EXPECT_EQ(World::Get().Find("Manager"), nullptr);
    EXPECT_EQ(Utility::GetAllObjectsInScene().size(), 1u) << "inactive objects count";
}

TEST_F(UtilityTest, TransformTreeListsChildrenBeforeParentsUpToTheLimit) {
    auto& root = Object::Create("root");
    auto& a = Object::Create("a", &root);
    Object::Create("a1", &a);
    Object::Create("a2", &a);
    Object::Create("b", &root);
    Object::Create("c", &root);
    // Inactive, so it must be missing from the list, and in the limited run it must not add a
    // warning.
    Object::Create("hidden", &root).SetActive(false);
    auto names = [](const std::vector<Object*>& list) {
        std::vector<std::string> out;
        for (Object* o : list) out.push_back(o->Name());
        return out;
    };
    EXPECT_EQ(names(Utility::GetAllTransform(root)), (std::vector<std::string>{"a1", "a2", "a", "b", "c", "root"}));

    int warnings = 0;
    // The listener holds a reference to a local variable, so it is removed before the test ends.
    int token = Engine::Log::AddListener([&warnings](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning && line.find("Too many Transforms") != std::string_view::npos)
            ++warnings;
    });
    // Visits: root 1, a 2, a1 3, a2 4 (refused), b 5 (refused), c 6 (refused).
    EXPECT_EQ(names(Utility::GetAllTransform(root, 3)), (std::vector<std::string>{"a1", "a", "root"}));
    Engine::Log::RemoveListener(token);
    EXPECT_EQ(warnings, 3);
}

TEST_F(UtilityTest, PointerOverInterfacePassesOverIgnoredCanvasesAndObjects) {
    // Makes a canvas with one image on it. Anchors and pivot at zero turn the anchored position
    // into a corner of the button, so rect reads as corner and size.
    auto makeCanvas = [](const char* canvasName, const char* buttonName, Engine::Rect rect) {
        auto& canvas = Object::Create(canvasName);
        canvas.AddComponent<Engine::Ui::Canvas>();
        auto& button = Object::Create(buttonName, &canvas);
        button.AddComponent<Engine::Ui::Image>();
        auto& w = Engine::Ui::Widget::Of(button);
        w.SetAnchors({0, 0}, {0, 0});
        w.SetPivot({0, 0});
        w.SetAnchoredPosition({rect.x, rect.y});
        w.SetSize({rect.w, rect.h});
    };
    // The buttons cover 0 to 200 and 100 to 300 on both axes, so (50, 50) meets one of them and
    // (150, 150) both.
    makeCanvas("HUD", "MenuButton", {0, 0, 200, 200});
    makeCanvas("FieldCanvas", "Marker", {100, 100, 200, 200});
    World::Get().Frame(1.0 / 30);
    auto& events = Engine::Ui::EventSystem::Get();
    auto pointAt = [](float x, float y) {
        // Dispatch follows at once, so the pointer has moved before the next check without another
        // frame.
        Engine::Input::Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerMove, 0, {x, y}));
        Engine::Input::Dispatch();
    };

    pointAt(50, 50);
    EXPECT_TRUE(Utility::IsPointerOnUI(events));
    // The first list names canvases and the second objects. What is ignored is passed over and the
    // search goes on, so something else under the pointer still counts.
    EXPECT_FALSE(Utility::IsPointerOnUI(events, {"HUD"}));
    EXPECT_FALSE(Utility::IsPointerOnUI(events, {}, {"MenuButton"}));
    pointAt(150, 150);
    EXPECT_TRUE(Utility::IsPointerOnUI(events, {"HUD"})) << "the marker lies there too";
    EXPECT_FALSE(Utility::IsPointerOnUI(events, {"HUD"}, {"Marker"}));
    EXPECT_FALSE(Utility::IsPointerOnUI(events, {}, {"Marker", "MenuButton"}));
    pointAt(900, 1500);
    EXPECT_FALSE(Utility::IsPointerOnUI(events));
}

// A bare component that gives the share routine something to run on.
struct Host : Engine::Component {};

TEST_F(UtilityTest, AFailedScreenCaptureEndsTheShare) {
    TempFolder dir;
    Engine::Paths::SetDataDir(dir.Path());
    // Stands for an earlier share: if it stayed, it could be taken for the new screenshot.
    Engine::Files::Replace(dir / "image.png", "old picture");
    std::vector<std::string> warnings;
    int token = Engine::Log::AddListener([&warnings](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(line);
    });
    auto& host = Object::Create("ItemViewer").AddComponent<Host>();
    // No window runs in this test, so there is nothing to capture: the share must end, not wait for a file.
    host.StartRoutine(Utility::ShareSNS("A sword", "https://example.org"));
    // No frame has run since StartRoutine, so the routine must already have given up in its first
    // step.
    Engine::Log::RemoveListener(token);
    EXPECT_FALSE(Engine::Files::Exists(dir / "image.png")) << "the old picture is gone and no new one was shared";
    EXPECT_EQ(warnings, std::vector<std::string>{"the screenshot to share could not be taken"});
}

TEST_F(UtilityTest, ShareWritesTheScreenshotAndPutsTheTextOnTheClipboard) {
    TempFolder folder;
    Engine::AppConfig config;
    // The test moves the app on with its own Frame calls.
    config.driven = true;
    config.launch.dataDir = folder.Path() / "data";
    Engine::Game game;
    game.start = [] {
        World::Get().RegisterScene("House", [](Engine::Scene&) {});
        return std::string("House");
    };
    Engine::App app(config, game);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    // The share reads this picture, so without it the routine would take the failing path of the
    // test above.
    ASSERT_NE(app.Picture(), nullptr);
    auto image = app.DataDir() / "image.png";
    Engine::Files::Replace(image, "old picture");

    auto& host = Object::Create("ItemViewer").AddComponent<Host>();
    host.StartRoutine(Utility::ShareSNS("A sword", "https://example.org/sword"));
    // A single frame must be enough for the routine to take the picture and go on to the
    // clipboard.
    app.Frame();
    ASSERT_TRUE(Engine::Files::Exists(image));
    // The opening bytes of a PNG file, which the old text planted above does not have.
    EXPECT_EQ(Engine::Files::Read(image).substr(0, 4), "\x89PNG");
    EXPECT_EQ(Engine::ClipboardText(), "A sword\nhttps://example.org/sword");
    app.Stop();
}

}  // namespace
