/*
 * Drives an HTML view inside a canvas by simulated taps and drags, and checks which page it ends
 * on. Each fixture test gets its own folder of pages and a browser that records addresses. A tap
 * on a link has three outcomes: a page inside the folder opens and PageOpened fires, a web address
 * goes to the browser, and anything else is reported through LinkRefused. The last two leave the
 * current path as it was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Object.h"
#include "platform/html/Browser.h"
#include "platform/html/HtmlView.h"
#include "platform/ui/Builder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestSupport.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Engine::Ui::Testing;

namespace {

class HtmlViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The recording switch and list are static and outlive a test, so the list is cleared here
        // and the switch is turned off in TearDown.
        Browser::SetRecording(true);
        Browser::ClearRecorded();
        folder_ = std::filesystem::temp_directory_path() /
                  ("hm-htmlview-" + std::to_string(::getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run with the same process id may have left, so no stale page can
        // be opened.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "en");
        // One link for each outcome: a page in the folder, a web address, a path that climbs out
        // of the folder, and an address of another kind.
        Write("en/index.html", R"(<body style="padding:0"><p style="margin:0"><a href="map.html">Map</a></p>
            <p style="margin:0"><a href="https://example.org/help">Site</a></p>
            <p style="margin:0"><a href="../../outside.html">Away</a></p>
            <p style="margin:0"><a href="mailto:someone@example.org">Mail</a></p></body>)");
        Write("en/map.html", "<h1>The map</h1><p>Roads and rivers.</p>");
        // The object names matter, because the tests look up the paths Screen/Help and
        // Screen/Help/Page.
        Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Canvas>(); }).Make();
        Object& holder = Object::Create("Help", &screen);
        Widget::Of(holder).Stretch();
        view_ = &holder.AddComponent<HtmlView>();
        view_->SetFolder(folder_);
    }
    void TearDown() override {
        Browser::SetRecording(false);
        std::filesystem::remove_all(folder_);
        UiTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // page is opened. The folder in the path must already exist, since a stream creates none.
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder_ / path) << text; }
    // Taps the middle of the first word of that text on the page, as a finger would.
    void TapWord(std::string_view word) {
        // A frame has to run first so that the page just opened is laid out and its boxes have
        // their places.
        Frame();
        for (const auto& t : view_->Page().Texts())
            if (t.text == word) {
                Rect page = World::Get().Find("Screen/Help/Page")->GetComponent<Widget>()->CanvasRect();
                // Boxes count y down from the page's top and the canvas counts up from the bottom.
                // For a page at y 0 and 1920 high, a word centred at 30 is tapped at 1890.
                Tap(page.x + t.rect.Center().x, page.y + page.h - t.rect.Center().y);
                return;
            }
        ADD_FAILURE() << "no word " << word;
    }

    std::filesystem::path folder_;
    HtmlView* view_ = nullptr;
};

}  // namespace

TEST_F(HtmlViewTest, ATapOnAnInternalLinkOpensThatPage) {
    ASSERT_TRUE(view_->Open("en/index.html"));
    std::vector<std::string> opened;
    // Connected after the first page was opened, so the list holds just the page reached by the
    // tap.
    auto openedConnection = view_->PageOpened.Connect([&](const std::string& p) { opened.push_back(p); });
    TapWord("Map");
    EXPECT_EQ(view_->Path(), "en/map.html");
    EXPECT_EQ(opened, std::vector<std::string>{"en/map.html"});
    Frame();
    auto texts = view_->Page().Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "The");
    // The page fills the view's width and the scroll view moves it.
    auto* page = World::Get().Find("Screen/Help/Page")->GetComponent<Widget>();
    EXPECT_FLOAT_EQ(page->LayoutRect().w, 1080);
    EXPECT_EQ(World::Get().Find("Screen/Help")->GetComponent<ScrollView>()->Content(), page);
}

TEST_F(HtmlViewTest, AnExternalLinkIsHandedToTheBrowserWhichRecordsItUnderTest) {
    ASSERT_TRUE(view_->Open("en/index.html"));
    TapWord("Site");
    EXPECT_EQ(Browser::Recorded(), std::vector<std::string>{"https://example.org/help"});
    EXPECT_EQ(view_->Path(), "en/index.html");
}

TEST_F(HtmlViewTest, LinksOutOfTheFolderOrOfOtherKindsAreRefused) {
    ASSERT_TRUE(view_->Open("en/index.html"));
    std::vector<std::string> refused;
    auto refusedConnection = view_->LinkRefused.Connect([&](const std::string& href) { refused.push_back(href); });
    // From en/index.html the first step up reaches the folder itself and the second leaves it.
    TapWord("Away");
    TapWord("Mail");
    EXPECT_EQ(refused, (std::vector<std::string>{"../../outside.html", "mailto:someone@example.org"}));
    EXPECT_TRUE(Browser::Recorded().empty());
    EXPECT_EQ(view_->Path(), "en/index.html");
    // A page path that leaves the folder is not read, and the page shown stays.
    std::ofstream(folder_.parent_path() / "hm-outside.html") << "<p>outside</p>";
    EXPECT_FALSE(view_->Open("../hm-outside.html"));
    EXPECT_FALSE(view_->Open((folder_.parent_path() / "hm-outside.html").string()));
    EXPECT_FALSE(view_->Open("en/missing.html"));
    EXPECT_EQ(view_->Path(), "en/index.html");
    std::filesystem::remove(folder_.parent_path() / "hm-outside.html");
}

TEST(Browser, RefusesWhatIsNotAWebAddressEvenWhenRecording) {
    Browser::SetRecording(true);
    Browser::ClearRecorded();
    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
    // A valid address followed by a blank and more text is refused whole, not cut down to its
    // valid start.
    EXPECT_FALSE(Browser::Open("https://example.org/; rm -rf ~"));
    EXPECT_TRUE(Browser::Open("http://example.org/x"));
    EXPECT_EQ(Browser::Recorded(), std::vector<std::string>{"http://example.org/x"});
}

TEST_F(HtmlViewTest, ALongPageScrollsByDraggingAndADragFollowsNoLink) {
    // The link comes first so that texts.front() below is the word to start the drag on.
    std::string html = "<p><a href=\"map.html\">Map</a></p>";
    for (int i = 0; i < 60; ++i) html += "<p>Line " + std::to_string(i) + "</p>";
    Write("en/long.html", html);
    ASSERT_TRUE(view_->Open("en/long.html"));
    Frame();
    auto* scroll = World::Get().Find("Screen/Help")->GetComponent<ScrollView>();
    // The page must be higher than two screens of 1920, which leaves room for the drag of 600.
    EXPECT_GT(view_->Page().Height(), 1920 * 2);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Rect page = World::Get().Find("Screen/Help/Page")->GetComponent<Widget>()->CanvasRect();
    const auto texts = view_->Page().Texts();
    glm::vec2 onLink{page.x + texts.front().rect.Center().x, page.y + page.h - texts.front().rect.Center().y};
    // The finger goes down on the link and moves up the canvas by 600. The page follows it, so the
    // position falls below 1, which is the top.
    Drag(onLink, onLink + glm::vec2(0, 600));
    Frame();
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(view_->Path(), "en/long.html");
    // A page opened starts at its top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    ASSERT_TRUE(view_->Open("en/long.html"));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}
