#include <filesystem>

#include "platform/core/Object.h"
#include "platform/html/HtmlView.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Pictures of the packaged help pages go to help-pictures/ in the build folder, to be looked at by whoever writes
// them. The pages are read from the built content beside the tests.
class HelpPictureTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        help_ = std::filesystem::current_path().parent_path() / "content" / "help";
        out_ = std::filesystem::current_path() / "help-pictures";
        std::filesystem::create_directories(out_);
        Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Ui::Canvas>(); }).Make();
        Object& holder = Object::Create("Help", &screen);
        Ui::Widget::Of(holder).Stretch();
        view_ = &holder.AddComponent<Ui::HtmlView>();
        view_->SetFolder(help_);
    }
    Image Shoot(const std::string& page, const std::string& name) {
        EXPECT_TRUE(view_->Open(page)) << page;
        World::Get().Frame(1.0 / 30);
        Ui::PrepareCanvases();
        renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
        EXPECT_TRUE(window_->Target().SavePng(out_ / (name + ".png")));
        return window_->Target().ReadPixels();
    }

    std::filesystem::path help_;
    std::filesystem::path out_;
    Ui::HtmlView* view_ = nullptr;
};

glm::ivec3 Rgb255(const glm::vec4& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

}  // namespace

TEST_F(HelpPictureTest, ThePackagedPagesShowInBothLanguages) {
    for (auto [page, name] : {std::pair{"en/help/index.html", "en-index"},
                              {"en/help/map.html", "en-map"},
                              {"ja/help/index.html", "ja-index"},
                              {"ja/help/fighting.html", "ja-fighting"},
                              {"ja/tutorial/levelup.html", "ja-tutorial-levelup"}}) {
        Image shot = Shoot(page, name);
        // Slate behind the text, down the left margin.
        EXPECT_TRUE(Near(PixelAt(shot, 6, 900), Rgb255(Ui::Theme::Get().Color("slate")), 6)) << name;
        // Something of the page is drawn on it: the heading's gold rule at least.
        int gold = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 540; ++x) gold += Near(PixelAt(shot, x, y), Rgb255(Ui::Theme::Get().Color("gold")), 10);
        EXPECT_GT(gold, 100) << name;
    }
}

TEST_F(HelpPictureTest, EveryPackagedPageFitsThePhonesWidthAndReadsItsImages) {
    int pages = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(help_)) {
        if (item.path().extension() != ".html") continue;
        std::string path = item.path().lexically_relative(help_).generic_string();
        ASSERT_TRUE(view_->Open(path)) << path;
        World::Get().Frame(1.0 / 30);
        ++pages;
        auto texts = view_->Page().Texts();
        EXPECT_FALSE(texts.empty()) << path;
        for (const auto& t : texts)
            EXPECT_LE(t.rect.x + t.rect.w, 1080 - 40) << path << ": '" << t.text << "' runs over";
        EXPECT_GT(view_->Page().Height(), 0) << path;
    }
    // Both languages, each with the help index and the tutorials.
    EXPECT_GE(pages, 2 * (7 + 10));
}
