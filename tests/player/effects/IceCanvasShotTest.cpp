/*
 * Draws a map of three coloured images under the frost overlay and compares pixels with a frame in
 * which the overlay is fully transparent. For levels 1 to 3, two points on the vertical centre
 * line must match that frame exactly and four points near the corners must differ clearly. Each
 * level is also saved as a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Templates.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetTree.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/cold/IceCanvas.h"

using Engine::Testing::PixelAt;

namespace {

// The frost drawn over a stand-in for the map at each level of cold, saved under ice-shots/ in the test's folder.
class IceCanvasShotTest : public Engine::Testing::RenderTest {};

TEST_F(IceCanvasShotTest, FrostCoversTheEdgesAndLeavesTheMiddleClear) {
    namespace Build = Engine::Build;
    Engine::Templates::Clear();
    Engine::Object& map = Build::Empty("Map")
                              .With([](Engine::Object& o) { o.AddComponent<Engine::Ui::Canvas>(); })
                              .Children({
                                  Build::Image("Meadow").Stretch().Color(glm::vec4(0.36f, 0.55f, 0.30f, 1)),
                                  Build::Image("Road").Stretch(460, 0, 460, 0).Color(glm::vec4(0.80f, 0.72f, 0.55f, 1)),
                                  Build::Image("Lake").Size(520, 360).Color(glm::vec4(0.30f, 0.50f, 0.75f, 1)),
                              })
                              .Make();
    (void)map;
    IceCanvas* overlay = IceCanvas::FindOrCreate();
    ASSERT_NE(overlay, nullptr);
    std::filesystem::create_directories("ice-shots");

    auto draw = [](Engine::Painter& p) { Engine::Ui::DrawCanvases(p); };
    // Alpha 0 hides the overlay but leaves it in the scene, so the reference frame differs from
    // the later ones in the tint alone.
    overlay->SetColor(glm::vec4(1, 1, 1, 0));
    Engine::Image clear = Frame(draw);
    for (int level : {1, 2, 3}) {
        overlay->SetColor(AbstractPlayerIceEffect::TintAt(level));
        Engine::Image image = Frame(draw);
        EXPECT_TRUE(Engine::SavePng(image, "ice-shots/level-" + std::to_string(level) + ".png"));
        SCOPED_TRACE("level " + std::to_string(level));
        int w = image.width, h = image.height;
        // The middle of the screen, where the player looks, stays as it was.
        EXPECT_EQ(PixelAt(image, w / 2, h / 2), PixelAt(clear, w / 2, h / 2));
        // A second point, a third of the height along, shows that the clear part is wider than the
        // exact centre.
        EXPECT_EQ(PixelAt(image, w / 2, h / 3), PixelAt(clear, w / 2, h / 3));
        // The corners are frosted over.
        for (auto [x, y] : {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}}) {
            // The points lie two pixels inside the border: with a width of 100, w - 3 is column 97
            // and the last column is 99.
            glm::ivec4 before = PixelAt(clear, x, y), after = PixelAt(image, x, y);
            // The changes of the three channels are added up: 21 in each gives 63 and passes, 20
            // in each gives 60 and fails.
            EXPECT_GT(std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b), 60)
                << x << ", " << y;
        }
    }
}

}  // namespace
