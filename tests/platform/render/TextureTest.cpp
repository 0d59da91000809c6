/*
 * Checks loading, creating, updating, drawing and saving textures with a real window and renderer,
 * reading the results back as pixels. Files go into a temporary folder that a test makes the
 * content root before it asks for them by relative name. Missing files show in a running count, so
 * the tests compare it with a value taken beforehand. Canvas coordinates run upwards over 1080 x
 * 1920, the image read back downwards over 540 x 960: canvas point (200, 1720) is pixel (100,
 * 100).
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GlTexture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLoader.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// The running test's own folder under the temporary one; the fixture removes it when the test ends.
std::filesystem::path TestFolder() {
    // The process id keeps test programs running side by side apart, the test's name the tests
    // within one. current_test_info() is null outside a running test, so the path can be asked for
    // only while one runs, TearDown included.
    return std::filesystem::temp_directory_path() /
           ("hm-render-" + std::to_string(::getpid()) + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The test's folder, emptied.
std::filesystem::path FreshFolder() {
    auto folder = TestFolder();
    // A second call in the same test deletes the files written since the first, so they must have
    // been read by then.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(Textures, MissingFileIsReportedEvenWithoutAGraphicsDevice) {
    const int before = MissingCount();
    EXPECT_EQ(LoadTexture("Icons/none.png"), nullptr) << "no device, no texture";
    EXPECT_EQ(MissingCount(), before + 1);
    EXPECT_EQ(CreateTexture(Image{1, 1, {1, 2, 3, 4}}), nullptr);
}

class TextureTest : public RenderTest {
  protected:
    void TearDown() override {
        std::error_code ignored;
        // This overload does not throw on failure, and a folder that was never made is no error.
        std::filesystem::remove_all(TestFolder(), ignored);
        RenderTest::TearDown();
    }
};

TEST_F(TextureTest, MissingFileShowsThePlaceholderOnceReported) {
    Paths::SetContentRoot(FreshFolder());
    const int before = MissingCount();
    SharedTexture missing = LoadTexture("Icons/none.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing, PlaceholderTexture());
    EXPECT_EQ(LoadTexture("Icons/none.png"), missing) << "cached";
    EXPECT_EQ(MissingCount(), before + 1) << "reported once";
    EXPECT_EQ(LoadSvgTexture("Icons/none.svg", 32, 32), PlaceholderTexture());
    EXPECT_EQ(MissingCount(), before + 2);
}

TEST_F(TextureTest, PngAndSvgFilesLoadAtTheirSizes) {
    const auto folder = FreshFolder();
    Paths::SetContentRoot(folder);
    Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
    ASSERT_TRUE(SavePng(image, folder / "pixel.png"));
    {
        std::FILE* f = std::fopen((folder / "dot.svg").string().c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                   R"(<rect width="10" height="10" fill="#ff0000"/></svg>)",
                   f);
        // Closing flushes the buffered text, so the loader below finds the whole file.
        std::fclose(f);
    }
    const int before = MissingCount();
    SharedTexture png = LoadTexture("pixel.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 3);
    EXPECT_EQ(png->Height(), 2);
    SharedTexture svg = LoadSvgTexture("dot.svg", 48, 48);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Width(), 48);
    EXPECT_NE(LoadSvgTexture("dot.svg", 24, 24), svg) << "each size is its own texture";
    EXPECT_EQ(MissingCount(), before);

    // Drawn stretched over the whole canvas, the SVG's red fills the frame.
    const Image shot = Frame([&](Painter& p) { p.DrawSprite({svg, {}, {}}, {0, 0, 1080, 1920}, glm::vec4(1)); });
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {255, 0, 0}));
}

TEST_F(TextureTest, UpdatedRegionShowsInTheSlicedSprite) {
    // A 4 x 4 texture, black, then its top-left 2 x 2 made white: drawn with the top-left texel only, it shows white.
    Image black{4, 4, std::vector<std::uint8_t>(64, 0)};
    // Bytes 3, 7 and so on up to 63 are the alphas of the 16 texels; raising only them makes the
    // black opaque.
    for (std::size_t i = 3; i < black.rgba.size(); i += 4) black.rgba[i] = 255;
    SharedTexture texture = CreateTexture(black, false);
    ASSERT_TRUE(texture);
    Image white{2, 2, std::vector<std::uint8_t>(16, 255)};
    UpdateTexture(*texture, white, 0, 0);
    // The second sprite takes texels 2 and 3 on both axes, which the update must leave black.
    // Pixel (400, 800) is canvas point (800, 320), inside its rectangle.
    const Image shot = Frame([&](Painter& p) {
        p.DrawSprite({texture, {0, 0, 1, 1}, {}}, {0, 960, 540, 960}, {1, 1, 1, 1});  // top left quarter
        p.DrawSprite({texture, {2, 2, 2, 2}, {}}, {540, 0, 540, 960}, {1, 1, 1, 1});  // bottom right
    });
    EXPECT_TRUE(Near(PixelAt(shot, 100, 100), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(shot, 400, 800), {0, 0, 0}));
}

// Glyph pages are created and updated while widgets are being painted. Each sprite queued before such an upload
// must still show its own texture.
TEST_F(TextureTest, UploadsWhilePaintingLeaveQueuedSpritesTheirTextures) {
    auto plain = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Image image{2, 2, {}};
        for (int i = 0; i < 4; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
        return image;
    };
    SharedTexture red = CreateTexture(plain(255, 0, 0), false);
    SharedTexture yellow = CreateTexture(plain(255, 255, 0), false);
    ASSERT_TRUE(red && yellow);
    // Held outside the painting callback, so the texture made in mid-frame lives until the frame
    // is finished.
    SharedTexture page;
    const Image shot = Frame([&](Painter& p) {
        p.DrawSprite({red, {}, {}}, {0, 960, 540, 960}, glm::vec4(1));  // top left quarter
        page = CreateTexture(plain(0, 255, 0), false);
        p.DrawSprite({yellow, {}, {}}, {540, 0, 540, 960}, glm::vec4(1));  // bottom right
        UpdateTexture(*page, plain(0, 0, 255), 0, 0);
    });
    ASSERT_TRUE(page);
    EXPECT_TRUE(Near(PixelAt(shot, 100, 100), {255, 0, 0})) << "queued before a texture was created";
    EXPECT_TRUE(Near(PixelAt(shot, 400, 800), {255, 255, 0})) << "queued before a texture was updated";
}

}  // namespace

namespace {

TEST_F(TextureTest, ScreenshotIsThePictureAsAPng) {
    Object& sun = Object::Create("sun");
    sun.SetEulerAngles({45, 30, 0});
    sun.AddComponent<Light>();
    Object& eye = Object::Create("camera");
    eye.SetPosition({0, 3, -6});
    eye.LookAt({0, 0, 0});
    eye.AddComponent<Camera>();
    Object::Create("box").AddComponent<MeshRenderer>(Box({2, 2, 2}, {0.9f, 0.5f, 0.3f, 1}));
    // Nothing is drawn between this and SavePng, so both hold the same picture and the check below
    // can be exact instead of Near.
    const Image frame = Frame();
    const auto file = FreshFolder() / "shot.png";
    ASSERT_TRUE(window_->Target().SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 lays the bytes out in memory as R, G, B, A on any byte order, so p[0] below is red.
    // The conversion makes a new surface, which is why the loaded one can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    for (auto [x, y] : {std::pair{270, 480}, std::pair{10, 10}, std::pair{530, 950}}) {
        // Rows may be padded, so the step from row to row is the pitch in bytes, not the width
        // times 4: pixel (10, 10) starts at 10 * pitch + 40.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        EXPECT_EQ(glm::ivec4(p[0], p[1], p[2], p[3]), glm::ivec4(glm::ivec3(PixelAt(frame, x, y)), 255))
            << x << ", " << y;
    }
    SDL_FreeSurface(rgba);
    // The folder has just been emptied, so no/such does not exist, and SavePng must answer false
    // rather than create it.
    EXPECT_FALSE(window_->Target().SavePng(FreshFolder() / "no" / "such" / "folder.png"));
}

}  // namespace

TEST_F(TextureTest, ATextureKeptPastItsContextLeavesTheNextContextsTexturesAlone) {
    SharedTexture old = CreateTexture(Image{1, 1, {255, 0, 0, 255}}, false);
    ASSERT_TRUE(dynamic_cast<GlTexture*>(old.get()));
    const GLuint oldId = dynamic_cast<GlTexture*>(old.get())->Id();
    // The renderer goes before the window, the reverse of the order in which they are made below.
    renderer_.reset();
    window_.reset();
    WindowOptions options;
    options.hidden = true;
    std::string error;
    window_ = Window::Create(options, error);
    ASSERT_TRUE(window_) << error;
    renderer_ = Renderer::Create();
    // The next context hands out the same numbers again: find the texture that carries the old one's.
    std::vector<SharedTexture> fresh;
    GlTexture* twin = nullptr;
    for (int i = 0; i < 256 && !twin; ++i) {
        // Keeping each texture in fresh holds its number in use; a freed one could be handed out
        // again and again, and the search would not move on. The vector also owns the texture twin
        // points to.
        fresh.push_back(CreateTexture(Image{1, 1, {0, 255, 0, 255}}, false));
        auto* gl = dynamic_cast<GlTexture*>(fresh.back().get());
        if (gl && gl->Id() == oldId) twin = gl;
    }
    ASSERT_TRUE(twin) << "no texture of the new context took number " << oldId;
    // Letting go of the old texture must not delete its namesake.
    old.reset();
    // Both objects carry the same number, so a glDeleteTextures for the old one in this context
    // would take twin's texture, and glIsTexture would answer false.
    EXPECT_TRUE(glIsTexture(twin->Id()));
}
