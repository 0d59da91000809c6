/*
 * Draws canvases on the GPU and reads pixels back to see what reached the picture. A test builds
 * its objects, runs a world frame, paints through RenderFrame and compares single pixels. The
 * canvas is 1080 by 1920 points with y up, while the picture is half that size with y down, so
 * canvas point (x, y) lands on pixel (x / 2, (1920 - y) / 2). Plain, clearly different colours
 * tell which layer was drawn at a point.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

using ModelViewTest = RenderTest;
using CanvasDrawTest = RenderTest;

// Turns a colour with channels from 0 to 1 into bytes to compare with a pixel, dropping alpha. It
// rounds, so 0.5 becomes 128 and not 127.
glm::ivec3 Rgb255(const glm::vec4& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

}  // namespace

TEST_F(ModelViewTest, ShowsItsModelInsideTheWidgetAndReportsDrags) {
    auto [item, camera] = ItemWithItsOwnCamera({0, 1, 0, 1});

    Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Ui::Canvas>(); }).Make();
    // Centred on the canvas, this spans x 340 to 740 and y 760 to 1160, which is pixels 170 to 370
    // across and 380 to 580 down. Pixel (270, 480) is its middle and (175, 385) lies just inside
    // its top left corner.
    Object& view = Build::Empty("Preview").Size(400, 400).Make(&screen);
    auto& preview = view.AddComponent<Ui::ModelView>();
    preview.SetBackground({0, 0, 1, 1});

    // No model yet: the background alone.
    Image before = Frame([](Painter& p) { Ui::DrawCanvases(p); });
    EXPECT_TRUE(Near(PixelAt(before, 270, 480), {0, 0, 255}));

    preview.SetModel(&item);
    preview.SetCamera(&camera);
    World::Get().Frame(1.0 / 30);
    // The model views are rendered before the frame whose canvases show them; in the other order
    // the canvas would be painted without the new model picture.
    Ui::ModelView::RenderAll(*renderer_);
    renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
    Image shot = window_->Target().ReadPixels();
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {0, 255, 0})) << "the model in the middle";
    EXPECT_TRUE(Near(PixelAt(shot, 175, 385), {0, 0, 255})) << "the background in the widget's corner";

    glm::vec2 moved{0};
    // Adds up what each drag event reports. The steps are 60 and 40, so the sum is 100 only if
    // Dragged gives the change since the last event; distances from the press would add up to 160.
    preview.Dragged.Add([&moved](glm::vec2 d) { moved += d; });
    auto& events = Ui::EventSystem::Get();
    Ui::InputEvent e;
    for (auto [type, x] : {std::pair{Ui::InputEventType::PointerDown, 540.0f},
                           {Ui::InputEventType::PointerMove, 600.0f},
                           {Ui::InputEventType::PointerMove, 640.0f},
                           {Ui::InputEventType::PointerUp, 640.0f}}) {
        e.type = type;
        e.position = {x, 960};
        events.Handle(e);
    }
    EXPECT_FLOAT_EQ(moved.x, 100);
}

TEST_F(CanvasDrawTest, AWindowWithTextDrawsItsPanelsOnTheGpu) {
    // Four by four pixels of four bytes each; the loop below fills in all 16. The sprite's rect
    // covers the whole image.
    Image red{4, 4, {}};
    for (int i = 0; i < 16; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    Sprite icon{CreateTexture(red, false), {0, 0, 4, 4}, glm::vec4(0.0f)};
    Build::Window("Notice")
        .Title("A letter")
        .Closable()
        .Children({
            Build::Label("Body", "The harvest festival starts at dawn, when the bells of the old mill ring twice."),
            Build::Image("Icon").Sprite(icon).Size(96, 96),
            Build::Input("Name", "Your name"),
            Build::Toggle("Ask", "Ask me every time"),
            Build::Dropdown("Speed", {"Slow", "Normal", "Fast"}).Selected(1),
            Build::Row("Buttons").Children({Build::Button("Ok", "OK"), Build::SecondaryButton("Later", "Later")}),
        })
        .Make();
    // The frame comes before anything is prepared or painted, so that the new window is in place
    // when its rects are read.
    World::Get().Frame(1.0 / 30);
    // As the frame loop does: glyphs are made and uploaded before painting begins.
    Ui::PrepareCanvases();
    renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
    Image shot = window_->Target().ReadPixels();
    Object* panel = World::Get().Find("Notice/Panel");
    ASSERT_NE(panel, nullptr);
    Rect r = panel->GetComponent<Ui::Widget>()->CanvasRect();
    // In the panel's left padding, half way up: slate.
    int x = static_cast<int>((r.x + 14) / 2), y = static_cast<int>((1920 - r.Center().y) / 2);
    // The tolerance of 6 leaves room for small differences between the theme's colour and the
    // drawn pixel.
    EXPECT_TRUE(Near(PixelAt(shot, x, y), Rgb255(Ui::Theme::Get().Color("slate")), 6));
    // Boxes drawn after text keep their colours: the OK button is gold and the input field dark where no letter is.
    auto probe = [&](const char* name) {
        // Samples 12 points in from the widget's left edge at half its height, beside the words
        // and not on them. A left edge at 100 gives pixel column 56.
        Rect b = World::Get().Find("Notice")->FindDeep(name)->GetComponent<Ui::Widget>()->CanvasRect();
        return PixelAt(shot, static_cast<int>((b.x + 12) / 2), static_cast<int>((1920 - b.Center().y) / 2));
    };
    EXPECT_TRUE(Near(probe("Ok"), Rgb255(Ui::Theme::Get().Color("gold")), 6));
    EXPECT_TRUE(Near(probe("Name"), Rgb255(Ui::Theme::Get().Color("slateDark")), 6));
    // A sprite drawn before new letters keeps its own texture.
    Rect at = World::Get().Find("Notice")->FindDeep("Icon")->GetComponent<Ui::Widget>()->CanvasRect();
    // The middle of the icon, far from its edges, must be pure red; another texture bound in its
    // place would show here.
    EXPECT_TRUE(Near(PixelAt(shot, static_cast<int>(at.Center().x / 2), static_cast<int>((1920 - at.Center().y) / 2)),
                     {255, 0, 0}));
}

namespace {

// A widget turned about the view's axis draws turned about its pivot, its children with it: a needle upright, then a
// quarter turn later lying across.
TEST_F(CanvasDrawTest, ATurnedWidgetDrawsTurnedAboutItsPivot) {
    Image red{4, 4, {}};
    for (int i = 0; i < 16; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    Object& screen = Object::Create("Screen");
    screen.AddComponent<Ui::Canvas>();
    Object& needle = Object::Create("Needle", &screen);
    // Upright, it covers x 520 to 560 and y 660 to 1260. A point 250 above the middle is therefore
    // on it, and one 250 to the right is not.
    Ui::Widget::Of(needle).SetSize({40, 600});  // about the middle of the canvas, (540, 960)
    needle.AddComponent<Ui::Image>().SetSprite(Sprite{CreateTexture(red, false), {0, 0, 4, 4}, glm::vec4(0.0f)});
    // Canvas points to the picture's pixels: half size, y down.
    auto shot = [&] {
        // Goes through the whole sequence each time, so that an angle set since the last picture
        // is taken up.
        World::Get().Frame(1.0 / 30);
        Ui::PrepareCanvases();
        renderer_->RenderFrame(World::Get(), window_->Target(), [](Painter& p) { Ui::DrawCanvases(p); });
        return window_->Target().ReadPixels();
    };
    auto isRed = [](const Image& image, float x, float y) {
        return Near(PixelAt(image, static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2)), {255, 0, 0}, 8);
    };
    Image upright = shot();
    EXPECT_TRUE(isRed(upright, 540, 960 + 250));
    EXPECT_FALSE(isRed(upright, 540 + 250, 960));
    needle.SetLocalEulerAngles({0, 0, 90});
    Image across = shot();
    // After the quarter turn it covers x 240 to 840 and y 940 to 980, so the two answers swap.
    EXPECT_FALSE(isRed(across, 540, 960 + 250));
    EXPECT_TRUE(isRed(across, 540 + 250, 960));
    EXPECT_TRUE(isRed(across, 540 - 250, 960));
    needle.SetLocalEulerAngles({0, 0, 45});
    Image slant = shot();
    // The point is about 212 from the pivot along the needle, within its half length of 300. Its
    // mirror image on the right is as far off to the side, well beyond the half width of 20.
    EXPECT_TRUE(isRed(slant, 540 - 150, 960 + 150)) << "counter-clockwise, y up";
    EXPECT_FALSE(isRed(slant, 540 + 150, 960 + 150));
}

}  // namespace
