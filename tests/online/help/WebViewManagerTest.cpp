/*
 * Drives the help popup through WebViewManager's static functions and checks which page is loaded,
 * which address the browser button opens, how pages replace or wait for one another, and which
 * paths are refused. The fixture builds a small help tree in a temporary folder and records
 * browser openings so that they can be read back. The popup, the view, the clock and the stored
 * address are shared by the whole process, so they are reset before each test. Tests run a frame
 * after the popup opens, before they measure its layout or press its buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/config/G.h"
#include "online/help/PopUPWebViewUI.h"
#include "online/help/SimpleWebView.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/html/Browser.h"
#include "platform/html/HtmlView.h"
#include "platform/io/TempFolder.h"  // tests/platform/io
#include "platform/text/Localization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"

using namespace Engine;

namespace {

// Has no behaviour of its own; a routine needs a component to run on, and this gives the queue
// test one.
struct Host : Component {};

class WebViewManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Browser::SetRecording(true);
        Browser::ClearRecorded();
        // The address is static and outlives the popup, so one left by an earlier test would break
        // the check that a refused path leaves it empty.
        PopUPWebViewUI::sURL.clear();
        G::SetBuiltInServerDomain("127.0.0.1:40123");
        // A folder of its own, so that runs side by side never share one.
        root_ = folder_.Path();
        // Each page holds its own path as its heading, so the text of a loaded page tells which
        // file was read.
        for (const char* page : {"en/help/index.html", "ja/help/index.html", "en/tutorial/my page.html",
                                 "en/tutorial/first.html", "en/tutorial/goal.html", "en/tutorial/quest1.html"}) {
            std::filesystem::create_directories((root_ / "help" / page).parent_path());
            std::ofstream(root_ / "help" / page) << "<h1>" << page << "</h1>";
        }
        // Lies beside the help folder, one level above the pages. The paths that step outside
        // therefore name a file that exists, and a refusal cannot be mistaken for a missing file.
        std::ofstream(root_ / "secret.html") << "<p>not a help page</p>";
        Paths::SetContentRoot(root_);
    }
    void TearDown() override {
        World::Get().Reset();
        Browser::SetRecording(false);
        Localization::Clear();
        std::filesystem::remove_all(root_);
    }
    // Gives an empty string when no view is open, so a comparison with a page path fails cleanly
    // where a null view would crash.
    static std::string Shown() {
        auto* view = WebViewManager::WebView();
        return view ? view->Path() : std::string();
    }
    // Each frame is a thirtieth of a second of virtual time: 60 frames make two seconds, 16 a
    // little over half a second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame(1.0 / 30);
    }
    // As the popup's close button does.
    static void ClosePopUp() {
        WebViewManager::DisposeWebView();
        if (Object* popup = WebViewManager::PopUp()) Object::Destroy(*popup);
        Frames(1);
    }

    TempFolder folder_;
    std::filesystem::path root_;
};

}  // namespace

TEST_F(WebViewManagerTest, TheLanguagePrefixLeadsBothToThePackagedPageAndToItsServerAddress) {
    // The term is put before the path as it stands, its slash included: "ja/" and
    // "help/index.html" give "ja/help/index.html".
    Localization::Set(Language::Japanese, "url/local_lang", "ja/");
    Localization::SetCurrent(Language::Japanese);
    WebViewManager::ShowHTMLWithLangPrefix("help/index.html");
    ASSERT_NE(WebViewManager::PopUp(), nullptr);
    EXPECT_EQ(Shown(), "ja/help/index.html");
    EXPECT_EQ(WebViewManager::WebView()->Page().Texts().front().text, "ja/help/index.html");
    EXPECT_EQ(PopUPWebViewUI::sURL, "http://127.0.0.1:40123/ingamehelp/ja/help/index.html");
    // The page fills the screen above a band of 15 % kept for the popup's buttons.
    Frames(1);
    // The layout is 1080 by 1920 units and y counts up from the bottom: 0.15 * 1920 = 288 for the
    // band, which leaves 1632 for the page.
    Rect r = WebViewManager::WebView()->GetWidget().LayoutRect();
    EXPECT_FLOAT_EQ(r.y, 288);
    EXPECT_FLOAT_EQ(r.h, 1920 - 288);
    EXPECT_FLOAT_EQ(r.w, 1080);
}

// Sends a press and a release to the middle of the named button through the event system, the way
// a touch arrives. The popup must already be open and laid out. A failed ASSERT leaves just this
// function, and the calling test goes on.
void Press(const char* button) {
    Object* object = WebViewManager::PopUp()->FindDeep(button);
    ASSERT_NE(object, nullptr) << button;
    Rect r = object->GetComponent<Ui::Widget>()->CanvasRect();
    Ui::InputEvent e;
    for (auto type : {Ui::InputEventType::PointerDown, Ui::InputEventType::PointerUp}) {
        e.type = type;
        e.position = r.Center();
        Ui::EventSystem::Get().Handle(e);
    }
}

TEST_F(WebViewManagerTest, ClosingThePopUpDisposesTheWebView) {
    WebViewManager::ShowHTML("en/help/index.html");
    Frames(1);
    Press("CloseButton");
    Frames(1);
    EXPECT_EQ(WebViewManager::PopUp(), nullptr);
    EXPECT_EQ(WebViewManager::WebView(), nullptr);
}

TEST_F(WebViewManagerTest, TheBrowserButtonOpensThePageShownAndKeepsThePopUp) {
    WebViewManager::ShowHTML("en/help/index.html");
    Frames(1);
    Press("BrowserButton");
    Frames(1);
    EXPECT_EQ(Browser::Recorded(), std::vector<std::string>{"http://127.0.0.1:40123/ingamehelp/en/help/index.html"});
    EXPECT_NE(WebViewManager::PopUp(), nullptr);
    // Another page replaces the address that the button opens.
    WebViewManager::ShowHTML("https://example.org/news");
    Press("BrowserButton");
    EXPECT_EQ(Browser::Recorded().back(), "https://example.org/news");
}

TEST_F(WebViewManagerTest, ASpaceIsLoadedAsPercentTwentyWhileTheBrowserAddressKeepsIt) {
    WebViewManager::ShowHTML("en/tutorial/my page.html");
    // The view's path is escaped, yet the file on disk has a real space in its name, so the view
    // has to decode the path before reading.
    EXPECT_EQ(Shown(), "en/tutorial/my%20page.html");
    ASSERT_NE(WebViewManager::WebView(), nullptr);
    EXPECT_FALSE(WebViewManager::WebView()->Page().Texts().empty()) << "the file with the space was read";
    EXPECT_EQ(PopUPWebViewUI::sURL, "http://127.0.0.1:40123/ingamehelp/en/tutorial/my page.html");
}

TEST_F(WebViewManagerTest, APagePathThatCouldLeaveTheHelpFolderOpensNothing) {
    // From help/, "en/../../secret.html" goes down one folder and up two, which ends at the secret
    // page. The "%2e%2e" form is the same ".." written with percent escapes, so a check on the raw
    // text alone would miss it.
    std::string absolute = (root_ / "secret.html").string();
    for (const std::string& path :
         {std::string("../secret.html"), std::string("en/../../secret.html"),
          std::string("en/%2e%2e/%2e%2e/secret.html"), absolute, std::string("file:///etc/passwd")}) {
        WebViewManager::ShowHTML(path);
        EXPECT_EQ(WebViewManager::PopUp(), nullptr) << path;
        EXPECT_EQ(PopUPWebViewUI::sURL, "") << path;
    }
}

TEST_F(WebViewManagerTest, AWebAddressGoesToTheSystemBrowser) {
    WebViewManager::ShowHTML("https://example.org/news");
    EXPECT_EQ(Browser::Recorded(), std::vector<std::string>{"https://example.org/news"});
    EXPECT_EQ(PopUPWebViewUI::sURL, "https://example.org/news");
}

TEST_F(WebViewManagerTest, ASecondPageReplacesTheFirstInTheOpenPopUp) {
    WebViewManager::ShowHTML("en/help/index.html");
    // The object is kept for comparing: the second page has to reuse this very popup, not open
    // another over it.
    Object* popup = WebViewManager::PopUp();
    WebViewManager::ShowHTML("ja/help/index.html");
    EXPECT_EQ(WebViewManager::PopUp(), popup);
    EXPECT_EQ(Shown(), "ja/help/index.html");
}

TEST_F(WebViewManagerTest, QueuedPagesWaitForThePopUpBeforeThemToClose) {
    auto& host = Object::Create("host").AddComponent<Host>();
    WebViewManager::ShowHTML("en/help/index.html");
    host.StartRoutine(WebViewManager::SetShowHTML("ja/help/index.html"));
    Frames(60);
    EXPECT_EQ(Shown(), "en/help/index.html") << "waits while a popup is open";
    ClosePopUp();
    Frames(16);
    EXPECT_EQ(Shown(), "ja/help/index.html");
    ClosePopUp();

    // StartRoutine runs the routine up to its first wait, so with no popup open the first page is
    // up before any frame has passed. Each later page needs the one before it closed.
    host.StartRoutine(
        WebViewManager::ShowMultiHTML({"en/tutorial/first.html", "en/tutorial/goal.html", "en/tutorial/quest1.html"}));
    EXPECT_EQ(Shown(), "en/tutorial/first.html") << "the first at once";
    Frames(60);
    EXPECT_EQ(Shown(), "en/tutorial/first.html");
    ClosePopUp();
    Frames(16);
    EXPECT_EQ(Shown(), "en/tutorial/goal.html");
    Frames(60);
    EXPECT_EQ(Shown(), "en/tutorial/goal.html");
    ClosePopUp();
    Frames(16);
    EXPECT_EQ(Shown(), "en/tutorial/quest1.html");
}

TEST_F(WebViewManagerTest, TheTestViewShowsTheDataFoldersIndexInsideQuarterMargins) {
    Paths::SetDataDir(root_);
    std::filesystem::create_directories(root_ / "html");
    std::ofstream(root_ / "html" / "index.html") << "<p>Test page</p>";
    Object::Create("test").AddComponent<SimpleWebView>();
    Frames(2);
    Object* holder = World::Get().Find("SimpleWebView/WebView");
    ASSERT_NE(holder, nullptr);
    auto* view = holder->GetComponent<Ui::HtmlView>();
    EXPECT_EQ(view->Path(), "index.html");
    // The page splits its text into words, so the first piece is "Test" and not "Test page".
    EXPECT_EQ(view->Page().Texts().front().text, "Test");
    Rect r = holder->GetComponent<Ui::Widget>()->LayoutRect();
    // A quarter of each side is margin: 1080 / 4 = 270 leaves 540 in width, 1920 / 4 = 480 leaves
    // 960 in height.
    EXPECT_FLOAT_EQ(r.x, 270);
    EXPECT_FLOAT_EQ(r.w, 540);
    EXPECT_FLOAT_EQ(r.y, 480);
    EXPECT_FLOAT_EQ(r.h, 960);
}
