#include <filesystem>

#include "online/help/WebViewManager.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderFixture.h"
#include "platform/text/Localization.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Testing;

// The help popup as the player sees it, over the built content's pages, to help-pictures/ in the build folder.
using HelpPopUpPicture = RenderTest;

TEST_F(HelpPopUpPicture, TheHelpPopUpShowsAPackagedPageAboveItsCloseButton) {
    auto content = std::filesystem::current_path().parent_path() / "content";
    Paths::SetContentRoot(content);
    ASSERT_TRUE(Localization::Load(content / "terms").empty());
    auto out = std::filesystem::current_path() / "help-pictures";
    std::filesystem::create_directories(out);
    for (auto [language, name] : {std::pair{Language::English, "popup-en"}, {Language::Japanese, "popup-ja"}}) {
        Localization::SetCurrent(language);
        WebViewManager::ShowHTMLWithLangPrefix("help/items.html");
        World::Get().Frame(1.0 / 30);
        World::Get().Frame(1.0 / 30);
        Ui::PrepareCanvases();
        renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
        EXPECT_TRUE(window_->Target().SavePng(out / (std::string(name) + ".png")));
        // The close button is gold, in the middle of the band below the page.
        Image shot = window_->Target().ReadPixels();
        Rect r = WebViewManager::PopUp()->FindDeep("CloseButton")->GetComponent<Ui::Widget>()->CanvasRect();
        EXPECT_TRUE(Near(PixelAt(shot, static_cast<int>((r.x + 12) / 2), static_cast<int>((1920 - r.Center().y) / 2)),
                         {0xD9, 0xA9, 0x3F}, 8));
    }
}
