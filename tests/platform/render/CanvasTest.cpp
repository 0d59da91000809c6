#include <gtest/gtest.h>

#include "platform/render/CanvasTransform.h"
#include "platform/render/ClipStack.h"
#include "platform/render/NineSlice.h"

using namespace Engine;

namespace {

::testing::AssertionResult SameRect(const Rect& a, const Rect& b) {
    if (std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.w - b.w) < 1e-4f &&
        std::abs(a.h - b.h) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x << ", " << a.y << ", " << a.w << ", " << a.h << "} vs {" << b.x
                                         << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

// A 30 x 20 texel region at (10, 5) with borders left 4, bottom 3, right 6, top 2, drawn into 100 x 50 at (200, 300).
TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    std::array<SlicePiece, 9> pieces;
    ASSERT_EQ(NineSlice({200, 300, 100, 50}, {10, 5, 30, 20}, {4, 3, 6, 2}, pieces), 9);
    const SlicePiece expected[9] = {
        // bottom row: canvas y 300..303, texel rows 22..25
        {{200, 300, 4, 3}, {10, 22, 4, 3}},
        {{204, 300, 90, 3}, {14, 22, 20, 3}},
        {{294, 300, 6, 3}, {34, 22, 6, 3}},
        // middle
        {{200, 303, 4, 45}, {10, 7, 4, 15}},
        {{204, 303, 90, 45}, {14, 7, 20, 15}},
        {{294, 303, 6, 45}, {34, 7, 6, 15}},
        // top row: canvas y 348..350, texel rows 5..7
        {{200, 348, 4, 2}, {10, 5, 4, 2}},
        {{204, 348, 90, 2}, {14, 5, 20, 2}},
        {{294, 348, 6, 2}, {34, 5, 6, 2}},
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(SameRect(pieces[i].target, expected[i].target)) << "piece " << i;
        EXPECT_TRUE(SameRect(pieces[i].texels, expected[i].texels)) << "piece " << i;
    }
}

TEST(NineSlice, BordersShrinkWhenTheTargetIsSmallerThanThem) {
    std::array<SlicePiece, 9> pieces;
    // Borders of 10 and 30 across a 20 wide target: scaled by a half, and no middle column.
    ASSERT_EQ(NineSlice({0, 0, 20, 100}, {0, 0, 64, 64}, {10, 0, 30, 0}, pieces), 2)
        << "one row (no top or bottom border) and no middle column";
    EXPECT_TRUE(SameRect(pieces[0].target, {0, 0, 5, 100}));
    EXPECT_TRUE(SameRect(pieces[0].texels, {0, 0, 10, 64}));
    EXPECT_TRUE(SameRect(pieces[1].target, {5, 0, 15, 100}));
    EXPECT_TRUE(SameRect(pieces[1].texels, {34, 0, 30, 64}));
}

TEST(ClipStack, NestedClipsIntersectAndUnwind) {
    ClipStack clips;
    clips.Push({0, 0, 100, 100});
    clips.Push({50, -20, 100, 60});
    EXPECT_TRUE(SameRect(clips.Current(), {50, 0, 50, 40}));
    clips.Push({200, 200, 10, 10});  // outside: nothing may be drawn
    EXPECT_EQ(clips.Current().w * clips.Current().h, 0.0f);
    clips.Push({0, 0, 1000, 1000});  // a wide child of an empty clip stays empty
    EXPECT_EQ(clips.Current().w * clips.Current().h, 0.0f);
    clips.Pop();
    clips.Pop();
    EXPECT_TRUE(SameRect(clips.Current(), {50, 0, 50, 40}));
    clips.Pop();
    EXPECT_TRUE(SameRect(clips.Current(), {0, 0, 100, 100}));
    clips.Pop();
    EXPECT_TRUE(clips.Empty());
    clips.Pop();  // one too many is ignored
    EXPECT_TRUE(clips.Empty());
}

TEST(CanvasTransform, FitsTheCanvasAndCentresIt) {
    struct Case {
        int width, height;
        glm::vec2 canvas, pixel, imagePixel;
    };
    for (const Case& c : {Case{540, 960, {540, 960}, {270, 480}, {270, 480}},
                          Case{540, 960, {0, 1920}, {0, 960}, {0, 0}}, Case{540, 960, {1080, 0}, {540, 0}, {540, 960}},
                          // wider than the canvas: bars left and right of 1920 / 1.0 * 1080 = 1080 wide
                          Case{1280, 1920, {0, 0}, {100, 0}, {100, 1920}}}) {
        const CanvasTransform t = CanvasTransform::Fit(c.width, c.height);
        EXPECT_LT(glm::distance(t.ToPixel(c.canvas), c.pixel), 1e-3f) << c.width << "x" << c.height;
        EXPECT_LT(glm::distance(t.ToImagePixel(c.canvas), c.imagePixel), 1e-3f) << c.width << "x" << c.height;
        EXPECT_LT(glm::distance(t.FromImagePixel(c.imagePixel), c.canvas), 1e-3f);
    }
}

}  // namespace
