#include <gtest/gtest.h>

#include "ContactSheet.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelLoader.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTarget.h"
#include "platform/text/Font.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// A tall red post and a wide blue slab: one fills its cell by height, the other by width.
const char* const kPost =
    "parts: [{name: post, shape: box, size: [0.2, 2, 0.2], position: [0, 1, 0], color: \"#cc2020\"}]\n";
const char* const kSlab =
    "parts: [{name: slab, shape: box, size: [3, 0.3, 0.6], position: [0, 0.15, 0], color: \"#2040cc\"}]\n";

const glm::ivec3 kCellColor{161, 148, 133};  // the cell's warm grey, 0.63 0.58 0.52

bool IsCell(glm::ivec4 p) {
    return Near(p, kCellColor, 3);
}

// The box, in image pixels, of what differs from the cell's colour inside [x0, x1) x [y0, y1), ignoring the soft
// shadow (dark, low in saturation) so that only the thing itself counts.
glm::ivec4 ThingBox(const Image& image, int x0, int y0, int x1, int y1) {
    glm::ivec4 box{x1, y1, x0 - 1, y0 - 1};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::ivec4 p = PixelAt(image, x, y);
            const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
            if (IsCell(p) || spread < 45) continue;
            box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
        }
    return box;
}

class ContactSheetTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        ModelLibrary::Clear();
        ModelLibrary::Add(std::make_shared<const Model>(ParseModelDef(kPost, "post.yaml")));
        ModelLibrary::Add(std::make_shared<const Model>(ParseModelDef(kSlab, "slab.yaml")));
    }
};

}  // namespace

TEST_F(ContactSheetTest, EachThingIsCentredAndFramedByItsBounds) {
    Sheet::SheetOptions options;
    options.cell = 128;
    std::vector<std::string> notes;
    const std::vector<Sheet::Item> items = {{Sheet::ItemKind::Model, "post"}, {Sheet::ItemKind::Model, "slab"}};
    auto sheet = Sheet::DrawSheet(*renderer_, items, options, notes);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(notes.empty());
    const glm::ivec2 size = Sheet::SheetSize(items.size(), options);
    ASSERT_EQ(sheet->Width(), size.x);
    ASSERT_EQ(sheet->Height(), size.y);
    const Image image = sheet->ReadPixels();

    // Cells of 128 after a gap of 4, side by side; the name strip of 18 beneath.
    const int gap = 4, cell = 128;
    for (int i = 0; i < 2; ++i) {
        const int left = gap + i * (cell + gap), top = gap;
        EXPECT_TRUE(IsCell(PixelAt(image, left + 10, top + 10))) << "cell " << i << " shows the background";
        const glm::ivec4 box = ThingBox(image, left, top, left + cell, top + cell);
        ASSERT_LE(box.x, box.z) << "cell " << i << " shows nothing";
        const glm::vec2 middle{(box.x + box.z) * 0.5f - left, (box.y + box.w) * 0.5f - top};
        EXPECT_NEAR(middle.x, cell * 0.5f, 3.0f) << "cell " << i;
        EXPECT_NEAR(middle.y, cell * 0.5f, 3.0f) << "cell " << i;
        // The longer side of the thing spans most of the cell, whichever side that is.
        const int longest = std::max(box.z - box.x, box.w - box.y) + 1;
        EXPECT_NEAR(longest, cell * 0.84f, 5.0f) << "cell " << i;
    }
    // The post is tall and the slab wide, and each is its own colour.
    const glm::ivec4 post = ThingBox(image, gap, gap, gap + cell, gap + cell);
    const glm::ivec4 slab = ThingBox(image, 2 * gap + cell, gap, 2 * gap + 2 * cell, gap + cell);
    EXPECT_GT(post.w - post.y, 2 * (post.z - post.x));
    EXPECT_GT(slab.z - slab.x, 2 * (slab.w - slab.y));
    const glm::ivec4 red = PixelAt(image, (post.x + post.z) / 2, (post.y + post.w) / 2);
    EXPECT_GT(red.r, red.b + 40);

    // A soft shadow lies on the ground at the post's foot: darker than the cell just below it, fading outwards.
    const glm::ivec4 foot = PixelAt(image, (post.x + post.z) / 2, post.w + 2);
    EXPECT_LT(foot.r, kCellColor.r - 12);
    EXPECT_TRUE(IsCell(PixelAt(image, gap + 6, gap + cell - 6)));

    // The name is printed in pale text in the strip beneath each cell.
    if (Font::Default()) {
        int pale = 0;
        for (int y = gap + cell; y < gap + cell + 18; ++y)
            for (int x = gap; x < gap + cell; ++x) pale += PixelAt(image, x, y).r > 150;
        EXPECT_GT(pale, 20);
    }
}

TEST_F(ContactSheetTest, AStateTheModelLacksIsNotedAndTheModelStillDrawn) {
    Sheet::SheetOptions options;
    options.cell = 64;
    options.state = "walk";
    options.time = 0.5f;
    std::vector<std::string> notes;
    auto sheet = Sheet::DrawSheet(*renderer_, {{Sheet::ItemKind::Model, "post"}}, options, notes);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(notes, std::vector<std::string>{"model 'post' has no state 'walk'; drawn as it is made"});
    const Image image = sheet->ReadPixels();
    EXPECT_FALSE(IsCell(PixelAt(image, 4 + 32, 4 + 32)));
}
