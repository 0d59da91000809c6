#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

class SceneTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // One even colour for the whole sky, so that any sky pixel can be checked.
        Atmosphere& air = Atmosphere::Current();
        air.horizon = air.zenith = air.fogColor = {0.2f, 0.4f, 0.8f};
        air.fog = false;
        Object& eye = Object::Create("camera");
        eye.SetPosition({0, 0, -5});
        camera_ = &eye.AddComponent<Camera>();
    }
    MeshRenderer& Add(const std::string& name, SharedMesh mesh, glm::vec3 position) {
        Object& o = Object::Create(name);
        o.SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>(std::move(mesh));
        r.Material().castsShadow = false;
        return r;
    }
    Camera* camera_ = nullptr;
};

constexpr glm::ivec3 kSky{51, 102, 204};

TEST_F(SceneTest, UnlitQuadInTheMiddleAndSkyAround) {
    auto& quad = Add("quad", Square(2.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().tint = {1, 0, 0, 1};
    const Image shot = Frame();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(shot, 270, 5), kSky)) << "top";
    EXPECT_TRUE(Near(PixelAt(shot, 5, 950), kSky)) << "bottom left";
    window_->Present();  // shown scaled in the window, which leaves the picture as it was
    EXPECT_EQ(window_->Target().ReadPixels().rgba, shot.rgba);
}

TEST_F(SceneTest, SunAndAmbientLightAddUp) {
    Object& sun = Object::Create("sun");  // shines north, onto the quad's face
    Light& light = sun.AddComponent<Light>();
    light.SetColor({0.5f, 0.5f, 0.5f});
    light.SetIntensity(1.0f);
    light.SetAmbient({0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f});
    auto& quad = Add("quad", Square(2.0f), {0, 0, 0});
    quad.Material().emission = {0.0f, 0.0f, 0.1f};
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {191, 191, 217}));
    // Turned away from the sun, only the ambient light remains.
    sun.SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {64, 64, 89}));
}

TEST_F(SceneTest, TransparentMeshesBlendFromBackToFront) {
    // The nearer one is created first: drawing in creation order would put the blue on top.
    auto& red = Add("red", Square(2.0f), {0, 0, 0});
    auto& blue = Add("blue", Square(2.0f), {0, 0, 1});
    for (auto [r, color] : {std::pair{&red, glm::vec4(1, 0, 0, 1)}, std::pair{&blue, glm::vec4(0, 0, 1, 1)}}) {
        r->Material().lit = false;
        r->Material().tint = color;
        r->Material().alpha = 0.5f;
    }
    // sky, then blue at a half, then red at a half
    const glm::ivec3 expected{static_cast<int>(0.5f * 255 + 0.25f * 51 + 0.5f), static_cast<int>(0.25f * 102 + 0.5f),
                              static_cast<int>(0.25f * 255 + 0.25f * 204 + 0.5f)};
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), expected));
}

TEST_F(SceneTest, OutlineRimShowsAroundTheMesh) {
    auto& quad = Add("quad", Square(1.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().tint = {1, 0, 0, 1};
    quad.Material().outline = true;
    quad.Material().outlineColor = {1, 1, 0, 1};
    const Image shot = Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {255, 0, 0})) << "the mesh covers its hull";
    // The quad's right edge: half a metre at 5 m with a 40 degree view of 960 pixels.
    const int edge = 270 + static_cast<int>(0.5f / (5.0f * std::tan(glm::radians(20.0f))) * 480.0f);
    EXPECT_TRUE(Near(PixelAt(shot, edge + 1, 480), {255, 255, 0})) << "just outside the edge";
    EXPECT_TRUE(Near(PixelAt(shot, edge + 30, 480), kSky)) << "well outside";
}

TEST_F(SceneTest, AnOutlineRimsTheWholeModelAndShowsThroughWhatHidesItWhenAskedTo) {
    // A model of two red halves side by side, and a grey wall between it and the camera that hides all of it.
    Object& model = Object::Create("model");
    for (float x : {-0.25f, 0.25f}) {
        Object& half = Object::Create("half", &model);
        half.SetLocalPosition({x, 0, 0});
        auto& r = half.AddComponent<MeshRenderer>(Box({0.5f, 1.0f, 0.1f}));
        r.Material().lit = false;
        r.Material().tint = {1, 0, 0, 1};
        r.Material().castsShadow = false;
    }
    auto& wall = Add("wall", Square(3.0f), {0, 0, -2});
    wall.Material().lit = false;
    wall.Material().tint = {0.5f, 0.5f, 0.5f, 1};
    auto& outline = model.AddComponent<Outline>();
    outline.SetOutlineColor({1, 1, 0, 1});
    outline.SetOutlineWidth(8);
    // The model's right edge, half a metre off the middle at 5 m, with a 40 degree view of 960 pixels.
    const int edge = 270 + static_cast<int>(0.5f / (5.0f * std::tan(glm::radians(20.0f))) * 480.0f);
    const glm::ivec3 grey{128, 128, 128}, yellow{255, 255, 0};
    struct Case {
        Outline::Mode mode;
        bool wallUp;
        glm::ivec3 middle, rim;
    };
    for (const Case& c :
         {Case{Outline::Mode::OutlineAll, true, grey, yellow}, Case{Outline::Mode::OutlineVisible, true, grey, grey},
          Case{Outline::Mode::OutlineAll, false, {255, 0, 0}, yellow},
          Case{Outline::Mode::OutlineVisible, false, {255, 0, 0}, yellow}}) {
        outline.SetOutlineMode(c.mode);
        wall.Owner().SetActive(c.wallUp);
        const Image shot = Frame();
        SCOPED_TRACE(testing::Message() << EnumName(c.mode) << (c.wallUp ? " behind the wall" : " in the open"));
        EXPECT_TRUE(Near(PixelAt(shot, 270, 480), c.middle)) << "no rim where the halves meet or inside";
        EXPECT_TRUE(Near(PixelAt(shot, edge + 2, 480), c.rim)) << "just outside the edge";
        EXPECT_TRUE(Near(PixelAt(shot, edge + 40, 480), c.wallUp ? grey : kSky)) << "well outside";
    }
    model.Destroy(outline);
    wall.Owner().SetActive(false);
    EXPECT_TRUE(Near(PixelAt(Frame(), edge + 2, 480), kSky)) << "the rim goes with its outline";
}

TEST_F(SceneTest, SharedMeshesAreDrawnTogetherAndUnseenOnesCulled) {
    SharedMesh box = Box({0.2f, 0.2f, 0.2f}, {0.8f, 0.6f, 0.4f, 1});
    for (int i = 0; i < 300; ++i) Add("box", box, {(i % 20 - 10) * 0.2f, (i / 20 - 7) * 0.2f, 8.0f});
    for (int i = 0; i < 50; ++i) Add("behind", box, {0, 0, -20.0f - i});
    Frame();
    EXPECT_EQ(renderer_->Stats().objectsDrawn, 300);
    EXPECT_EQ(renderer_->Stats().objectsCulled, 50);
    EXPECT_LE(renderer_->Stats().drawCalls, 3) << "one batch of boxes and the sky";
}

TEST_F(SceneTest, ShadowsDarkenTheGroundBeneathACaster) {
    camera_->Owner().SetPosition({0, 6, -6});
    camera_->Owner().LookAt({0, 0, 0});
    auto& ground = Add("ground", Box({20, 0.01f, 20}, {0.6f, 0.8f, 0.4f, 1}), {0, -0.005f, 0});
    ground.Material().lit = false;
    ground.Material().castsShadow = true;  // flat: it casts none on itself
    auto& box = Add("box", Box({1, 1, 1}, {1, 1, 1, 1}), {1, 0.5f, 0});
    box.Material().castsShadow = true;
    const Image shot = Frame();
    const glm::vec3 open = camera_->WorldToScreen({-1.5f, 0, -1.5f}, {540, 960});
    const glm::vec3 shaded = camera_->WorldToScreen({1, 0, -0.55f}, {540, 960});  // just in front of the box
    const glm::ivec4 bright = PixelAt(shot, static_cast<int>(open.x), 960 - static_cast<int>(open.y));
    const glm::ivec4 dark = PixelAt(shot, static_cast<int>(shaded.x), 960 - static_cast<int>(shaded.y));
    EXPECT_TRUE(Near(bright, {153, 204, 102}));
    EXPECT_LT(dark.g, bright.g - 20) << "the soft shadow reaches past the box's foot";
}

TEST_F(SceneTest, WideShadowsOfLongWallsDarkenTheGroundTogether) {
    // A long wall's blob is far wider than a contact shadow; where two such blobs overlap, the ground keeps what
    // passes through both, as if each had been laid over the other.
    camera_->Owner().SetPosition({0, 6, -6});
    camera_->Owner().LookAt({0, 0, 0});
    auto& ground = Add("ground", Box({40, 0.01f, 40}, {0.6f, 0.8f, 0.4f, 1}), {0, -0.005f, 0});
    ground.Material().lit = false;
    const Atmosphere& air = Atmosphere::Current();
    // The origin lies 6 m from each wall's middle, two thirds of the way out of its blob 9 m wide.
    const float t = (6.0f / 9.0f - 0.35f) / 0.65f;
    const float a = air.shadowOpacity * (1.0f - t * t * (3.0f - 2.0f * t));
    auto expected = [&](float through) {
        const glm::vec3 c = glm::vec3(0.6f, 0.8f, 0.4f) * through + air.shadowColor * (1.0f - through);
        return glm::ivec3(glm::round(c * 255.0f));
    };
    const glm::vec3 at = camera_->WorldToScreen({0, 0, 0}, {540, 960});
    const int x = static_cast<int>(at.x), y = 960 - static_cast<int>(at.y);
    auto& north = Add("north wall", Box({12, 1, 0.3f}, {1, 1, 1, 1}), {0, 0.5f, 6});
    north.Material().castsShadow = true;
    EXPECT_TRUE(Near(PixelAt(Frame(), x, y), expected(1.0f - a), 3)) << "one wall";
    auto& east = Add("east wall", Box({0.3f, 1, 12}, {1, 1, 1, 1}), {6, 0.5f, 0});
    east.Material().castsShadow = true;
    EXPECT_TRUE(Near(PixelAt(Frame(), x, y), expected((1.0f - a) * (1.0f - a)), 3)) << "two walls";
}

TEST_F(SceneTest, PainterDrawsOnTopWithinItsClip) {
    auto& quad = Add("quad", Square(2.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().tint = {1, 0, 0, 1};
    const Image shot = Frame([](Painter& p) {
        p.FillRect({0, 0, 1080, 200}, {0, 1, 0, 1});  // a bar along the bottom of the canvas
        p.PushClip({100, 1500, 200, 200});
        p.PushClip({150, 1400, 400, 400});  // leaves 150..300 x 1500..1700
        p.FillRect({0, 1000, 1080, 920}, {1, 1, 1, 1});
        p.PopClip();
        p.PopClip();
        p.FillRect({400, 900, 280, 120}, {0, 0, 1, 1}, 60.0f);  // a pill over the middle
    });
    EXPECT_TRUE(Near(PixelAt(shot, 270, 900), {0, 255, 0})) << "bottom bar";
    EXPECT_TRUE(Near(PixelAt(shot, 110, 180), {255, 255, 255})) << "inside both clips (canvas 220, 1600)";
    EXPECT_TRUE(Near(PixelAt(shot, 60, 180), kSky)) << "inside the outer clip only (canvas 120, 1600)";
    EXPECT_TRUE(Near(PixelAt(shot, 200, 150), kSky)) << "outside both";
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {0, 0, 255})) << "the pill's middle";
    EXPECT_TRUE(Near(PixelAt(shot, 201, 451), {255, 0, 0})) << "its rounded corner leaves the quad showing";
}

TEST_F(SceneTest, AStrokeColoursItsRimOnceAndLeavesTheInsideAsItWas) {
    const glm::vec4 halfWhite{1, 1, 1, 0.5f};
    const Image shot = Frame([&](Painter& p) {
        p.FillRect({0, 0, 1080, 1920}, {0, 1, 0, 1});
        // Pixels 50 to 490 across and rows 260 to 760 down, a rim 4 pixels wide with corners of 20.
        p.StrokeRect({100, 400, 880, 1000}, halfWhite, 8.0f, 40.0f);
        p.StrokeRect({700, 100, 40, 40}, halfWhite, 8.0f);  // too small to leave a hole out
    });
    const glm::ivec3 rim{128, 255, 128};  // half white over green, blended once
    const glm::ivec3 green{0, 255, 0};
    EXPECT_TRUE(Near(PixelAt(shot, 52, 500), rim)) << "the left rim";
    EXPECT_TRUE(Near(PixelAt(shot, 52, 735), rim)) << "the left rim near the bottom";
    EXPECT_TRUE(Near(PixelAt(shot, 270, 758), rim)) << "the bottom rim";
    EXPECT_TRUE(Near(PixelAt(shot, 488, 400), rim)) << "the right rim";
    EXPECT_TRUE(Near(PixelAt(shot, 270, 500), green)) << "the middle";
    EXPECT_TRUE(Near(PixelAt(shot, 57, 500), green)) << "just inside the rim";
    EXPECT_TRUE(Near(PixelAt(shot, 51, 261), green)) << "outside the rounded corner";
    EXPECT_TRUE(Near(PixelAt(shot, 351, 900), rim)) << "the small stroke's rim";
    EXPECT_TRUE(Near(PixelAt(shot, 360, 900), green)) << "the small stroke's middle";
}

TEST_F(SceneTest, ObjectRenderedIntoATextureForAWidget) {
    // The item lives away from the world camera's view, with a camera of its own.
    auto [item, itemCamera] = ItemWithItsOwnCamera({0, 1, 0, 1});
    auto target = RenderTarget::Create(64, 64);
    ASSERT_TRUE(target);
    renderer_->RenderObject(item, itemCamera, *target);
    const Image picture = target->ReadPixels();
    EXPECT_EQ(PixelAt(picture, 32, 32), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(picture, 1, 1).a, 0) << "the background stays clear for the widget behind";

    // Shown through the painter in the middle of the frame.
    const Image shot = Frame([&](Painter& p) {
        p.DrawSprite({target->ColorTexture(), {}, {}}, {440, 860, 200, 200}, glm::vec4(1.0f));
    });
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {0, 255, 0}));
}

}  // namespace

namespace {

TEST_F(SceneTest, ACutAwayMeshOpensRoundThePointKeptInSight) {
    // A red square 2 m behind a grey wall; the camera is 5 m in front of the wall.
    auto& subject = Add("subject", Square(4.0f), {0, 0, 2});
    auto& wall = Add("wall", Square(6.0f), {0, 0, 0});
    for (auto [r, color] :
         {std::pair{&subject, glm::vec4(1, 0, 0, 1)}, std::pair{&wall, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)}}) {
        r->Material().lit = false;
        r->Material().tint = color;
    }
    const glm::ivec3 red{255, 0, 0}, grey{128, 128, 128};
    // Half a metre at 7 m with a 40 degree view of 960 pixels: 94 pixels.
    const int opening = static_cast<int>(0.5f / (7.0f * std::tan(glm::radians(20.0f))) * 480.0f);
    struct Case {
        const char* what;
        bool cutAway;
        glm::vec3 sight;
        float radius;
        glm::ivec3 middle, beside;
    };
    const Case cases[] = {
        {"no sight kept", true, {0, 0, 2}, 0.0f, grey, grey},
        {"the wall opens round the point behind it", true, {0, 0, 2}, 0.5f, red, grey},
        {"a wall that is not cut away", false, {0, 0, 2}, 0.5f, grey, grey},
        {"a point in front of the wall", true, {0, 0, -1}, 0.5f, grey, grey},
    };
    for (const Case& c : cases) {
        wall.Material().cutAway = c.cutAway;
        if (c.radius > 0)
            camera_->KeepInSight(c.sight, c.radius);
        else
            camera_->ClearSight();
        const Image shot = Frame();
        EXPECT_TRUE(Near(PixelAt(shot, 270, 480), c.middle)) << c.what;
        EXPECT_TRUE(Near(PixelAt(shot, 270 + opening + 10, 480), c.beside)) << c.what << ", beside the opening";
        EXPECT_TRUE(Near(PixelAt(shot, 270 + opening - 10, 480), c.middle)) << c.what << ", inside its edge";
    }
}

TEST_F(SceneTest, EachFrameColoursEveryPixelAfresh) {
    // A frame filled by a red square, then one without it and with an opaque widget over the middle: the sky takes
    // every pixel outside the widget, and the clear colour (black) the hidden ones, none of them left red.
    auto& quad = Add("quad", Square(20.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().tint = {1, 0, 0, 1};
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {255, 0, 0}));
    quad.Owner().SetActive(false);
    World::Get().Frame(1.0 / 30);
    renderer_->RenderFrame(World::Get(), window_->Target(), {}, true, {Rect{340, 760, 400, 400}});
    const Image shot = window_->Target().ReadPixels();
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {0, 0, 0})) << "under the widget";
    // Beside the widget's left and right edges, in cells of the sky that it covers in part.
    for (auto [x, y] :
         {std::pair{5, 5}, std::pair{270, 300}, std::pair{530, 950}, std::pair{165, 480}, std::pair{375, 480}})
        EXPECT_TRUE(Near(PixelAt(shot, x, y), kSky)) << x << ", " << y;
}

TEST_F(SceneTest, AClosedMeshLeavesOutOnlyTheBackFacesItHides) {
    // A closed box 2 m across at the origin, its near face (towards the camera at z = -5) red and the rest blue; all
    // unlit, so that a face's inside looks as its outside. Wherever a back face shows (from inside, through the near
    // plane, through a cut-away opening), it must still be drawn.
    auto mesh = std::make_shared<MeshData>(*Box({2, 2, 2}));
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->vertices[i].color = i >= 20 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1);  // the -z face is last
    ASSERT_TRUE(IsClosedOutwards(*mesh));
    auto& box = Add("box", mesh, {0, 0, 0});
    box.Material().lit = false;
    const glm::ivec3 red{255, 0, 0}, blue{0, 0, 255};
    struct Case {
        const char* what;
        glm::vec3 eye;
        glm::vec3 scale;
        bool cutAway;
        glm::ivec3 middle;
    };
    const Case cases[] = {
        {"seen from outside", {0, 0, -5}, {1, 1, 1}, false, red},
        {"mirrored", {0, 0, -5}, {-1, 1, 1}, false, red},
        {"the near plane cuts into it", {0, 0, -1.1f}, {1, 1, 1}, false, blue},
        {"the eye inside", {0, 0, 0}, {1, 1, 1}, false, blue},
        {"cut away round a point inside", {0, 0, -5}, {1, 1, 1}, true, blue},
    };
    for (const Case& c : cases) {
        camera_->Owner().SetPosition(c.eye);
        box.Owner().SetLocalScale(c.scale);
        box.Material().cutAway = c.cutAway;
        if (c.cutAway)
            camera_->KeepInSight({0, 0, 0}, 0.5f);
        else
            camera_->ClearSight();
        EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), c.middle)) << c.what;
    }
}

TEST(ClosedMeshes, OnlyASurfaceClosedAndWoundOutwardsPieceByPieceCounts) {
    auto box = [](glm::vec3 at) {
        MeshData m = *Box({1, 1, 1});
        for (Vertex& v : m.vertices) v.position += at;
        return m;
    };
    auto join = [](MeshData a, const MeshData& b) {
        const auto base = static_cast<std::uint32_t>(a.vertices.size());
        a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
        for (std::uint32_t i : b.indices) a.indices.push_back(base + i);
        return a;
    };
    auto reversed = [](MeshData m) {
        for (std::size_t t = 0; t < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
        return m;
    };
    MeshData open = box({0, 0, 0});
    open.indices.resize(open.indices.size() - 6);  // a face left out
    MeshData welded;                               // a box whose corners are shared by its faces
    for (int i = 0; i < 8; ++i)
        welded.vertices.push_back({{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f}});
    welded.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    MeshData sheet = *Square(1.0f);  // a square seen from both sides: closed, but it holds nothing
    sheet = join(sheet, reversed(sheet));
    struct Case {
        const char* what;
        MeshData mesh;
        bool closed;
    };
    const Case cases[] = {
        {"a box", box({0, 0, 0}), true},
        {"a box far from the origin", box({1000, -20, 3000}), true},
        {"a box with shared corners", welded, true},
        {"two boxes apart", join(box({0, 0, 0}), box({3, 0, 0})), true},
        {"a box wound inwards", reversed(box({0, 0, 0})), false},
        {"two boxes, one wound inwards", join(box({0, 0, 0}), reversed(box({3, 0, 0}))), false},
        {"a box with a face left out", open, false},
        {"a square", *Square(1.0f), false},
        {"a square seen from both sides", sheet, false},
        {"nothing", MeshData{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsClosedOutwards(c.mesh), c.closed) << c.what;
}

TEST_F(SceneTest, FogFadesByDepthTowardsItsColour) {
    Atmosphere& air = Atmosphere::Current();
    air.fog = true;
    air.fogStart = 0.0f;
    air.fogEnd = 10.0f;  // the quad, 5 m away, is half in the fog
    auto& quad = Add("quad", Square(2.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().tint = {1, 0, 0, 1};
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {153, 51, 102}));
}

TEST_F(SceneTest, ScrollingTextureMovesWithTime) {
    // Left half red, right half blue; scrolled by half its width a second, the halves trade places.
    const auto folder =
        std::filesystem::temp_directory_path() / ("hm-scroll-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SavePng(Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}, folder / "water.png"));
    auto& quad = Add("water", Square(2.0f), {0, 0, 0});
    quad.Material().lit = false;
    quad.Material().texture = (folder / "water.png").string();
    quad.Material().textureScroll = {0.5f, 0.0f};
    const glm::vec3 left = camera_->WorldToScreen({-0.5f, 0, 0}, {540, 960});
    const int x = static_cast<int>(left.x), y = 480;
    const glm::ivec4 before = PixelAt(Frame(), x, y);
    for (int i = 0; i < 29; ++i) World::Get().Frame(1.0 / 30);
    const glm::ivec4 after = PixelAt(Frame(), x, y);  // 31 frames: just over a second later
    EXPECT_GT(before.r, 200);
    EXPECT_LT(before.b, 60);
    EXPECT_GT(after.b, 200);
    EXPECT_LT(after.r, 60);
    std::filesystem::remove_all(folder);
}

TEST(WindowStart, WithoutGlTheFailureIsOneLine) {
    // The driver goes back as it was, for the tests that open windows after this one in the same process.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string before = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a video driver without GL
    std::string error;
    auto window = Window::Create(WindowOptions{}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(HasGraphicsDevice());
    EXPECT_EQ(Renderer::Create(), nullptr);
    if (driver)
        setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

namespace {

TEST_F(SceneTest, ParticlesShowAsBillboardsFacingTheCamera) {
    Object& o = Object::Create("glow");
    auto& glow = o.AddComponent<ParticleSystem>();
    glow.Settings().speed = 0.0f;
    glow.Settings().gravity = {0, 0, 0};
    glow.Settings().startSize = glow.Settings().endSize = 1.0f;
    glow.Settings().startColor = glow.Settings().endColor = {1, 1, 0, 1};
    glow.Emit(1);
    const Image shot = Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 270, 480), {255, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(shot, 270 + 150, 480), kSky)) << "a metre across at 5 m is about 264 pixels";
    // Seen from the side the billboard turns to face the camera.
    camera_->Owner().SetPosition({-5, 0, 0});
    camera_->Owner().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {255, 255, 0}));
}

TEST_F(SceneTest, GpuCopiesGoWithTheirMeshes) {
    MeshCache cache;
    SharedMesh shared = Box({1, 1, 1});
    GpuMesh* a = cache.Get(shared);
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.Get(shared), a) << "one copy per mesh";
    EXPECT_EQ(a->boundsMin, glm::vec3(-0.5f));
    EXPECT_EQ(a->indexCount, 36);
    EXPECT_EQ(cache.Get(std::make_shared<MeshData>()), nullptr) << "an empty mesh has nothing to draw";
    cache.Collect();
    EXPECT_EQ(cache.Size(), 1u) << "kept while the mesh is held";
    shared.reset();
    cache.Collect();
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace

namespace {

class LayerTest : public SceneTest {};

TEST_F(LayerTest, FillLightsAddFromTheirOwnSidesAndTheSkyTakesItsTint) {
    Object& sun = Object::Create("sun");  // the first light: shines away from the quad's face
    sun.SetEulerAngles({0, 180, 0});
    Light& light = sun.AddComponent<Light>();
    light.SetColor({0.5f, 0.5f, 0.5f});
    light.SetAmbient({0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f});
    Object& fill = Object::Create("fill");  // the second: shines onto it at half gain
    Light& second = fill.AddComponent<Light>();
    second.SetColor({1.0f, 0.0f, 0.0f});
    second.SetIntensity(1.0f);
    second.SetGain(0.5f);
    Add("quad", Square(2.0f), {0, 0, 0});
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {191, 64, 64})) << "ambient 0.25 and half the fill's red";
    second.SetIntensity(0.0f);
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 480), {64, 64, 64}));

    // A tint of 0.5 grey leaves the sky as it is; another multiplies it twice over.
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 5), kSky));
    Atmosphere::Current().skyTint = {0.25f, 0.5f, 0.5f};
    EXPECT_TRUE(Near(PixelAt(Frame(), 270, 5), {26, 102, 204}));
    Atmosphere::Current().skyTint = glm::vec3(0.5f);
}

TEST_F(LayerTest, AHigherDepthLayerWinsOverTheSameFlatFarAway) {
    // Two grounds in one plane, far off and seen edge-on: without layers the depth test picks either pixel by pixel.
    camera_->SetClipPlanes(0.3f, 2000.0f);
    camera_->Owner().SetPosition({0, 2, 0});
    camera_->Owner().SetEulerAngles({1.5f, 0, 0});
    auto flat = [&](const char* name, glm::vec4 color, int layer) {
        auto& r = Add(name, Square(600.0f), {0, 0, 500});
        r.Owner().SetEulerAngles({90, 0, 0});
        r.Material().lit = false;
        r.Material().tint = color;
        r.Material().depthLayer = layer;
    };
    flat("green", {0, 1, 0, 1}, 2);
    flat("ground", {1, 0, 0, 1}, 1);
    const Image shot = Frame();
    int green = 0, red = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; x += 4) {
            const glm::ivec3 p = PixelAt(shot, x, y);
            if (p.g > 200 && p.r < 50) ++green;
            if (p.r > 200 && p.g < 50) ++red;
        }
    EXPECT_GT(green, 1000);
    EXPECT_EQ(red, 0) << "the lower layer shows through";
}

}  // namespace

TEST(Lights, AnImportantLightFillsAheadOfTheRestButIsNeverTheSun) {
    World::Get().Reset();
    auto make = [](const char* name, bool important) -> Light& {
        Light& l = Object::Create(name).AddComponent<Light>();
        l.SetImportant(important);
        return l;
    };
    Light& key = make("Key", true);
    Light& sun = make("Sun", false);
    Light& fill1 = make("Fill1", false);
    Light& fill2 = make("Fill2", false);
    Light& fill3 = make("Fill3", false);
    Light& camera = make("CameraLight", true);
    // The renderer takes the sun and three fills: both important lights are among them.
    EXPECT_EQ(Light::All(), (std::vector<Light*>{&sun, &key, &camera, &fill1, &fill2, &fill3}));
    EXPECT_EQ(Light::Current(), &sun);
    sun.SetEnabled(false);
    EXPECT_EQ(Light::Current(), &fill1);
    World::Get().Reset();
}

namespace {

TEST_F(SceneTest, ABloomGlowsAroundWhatIsBrightAndOnlyWhileEnabled) {
    Atmosphere& air = Atmosphere::Current();
    air.horizon = air.zenith = air.fogColor = {0.1f, 0.1f, 0.1f};
    auto& white = Add("white", Square(0.5f), {-0.5f, 0, 0});
    white.Material().lit = false;
    white.Material().tint = {1, 1, 1, 1};
    auto& grey = Add("grey", Square(0.5f), {0.5f, 0, 0});
    grey.Material().lit = false;
    grey.Material().tint = {0.5f, 0.5f, 0.5f, 1};
    // Each square is 132 pixels across: the white one from x = 72 to 204, the grey one from 336 to 468.
    const int whiteEdge = 204;
    const int greyEdge = 468;
    const glm::ivec3 sky{26, 26, 26};
    const Image plain = Frame();
    EXPECT_TRUE(Near(PixelAt(plain, whiteEdge + 10, 480), sky));

    Bloom& bloom = camera_->Owner().AddComponent<Bloom>();
    const Image glowing = Frame();
    EXPECT_GT(PixelAt(glowing, whiteEdge + 6, 480).r, sky.r + 8) << "light spills out of the white square";
    EXPECT_TRUE(Near(PixelAt(glowing, greyEdge + 6, 480), sky)) << "grey is below the threshold";
    EXPECT_TRUE(Near(PixelAt(glowing, 20, 20), sky)) << "far away nothing glows";
    EXPECT_TRUE(Near(PixelAt(glowing, 138, 480), {255, 255, 255}));

    bloom.SetEnabled(false);
    EXPECT_EQ(Frame().rgba, plain.rgba);
}

}  // namespace
