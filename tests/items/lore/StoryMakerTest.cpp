/*
 * Checks the legends that StoryMaker builds from a seed: exact texts for fixed seeds, no tag left
 * unfilled over many seeds, and the filling of repeated and nested tags from a small list file.
 * The lists are found through the content root in Engine::Paths, which the tests share, so the
 * set-up points it at the built content before each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "items/lore/StoryMaker.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/io/TempFolder.h"

namespace {

std::filesystem::path BuiltContent() {
    // Going up twice from the running program, a program at build/bin/tests gives build/content.
    // The /proc link ties this to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

class StoryMakerTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Paths::SetContentRoot(BuiltContent()); }
};

// Worked out by hand from the sentences and words: the first draws pick the opening and the closing, then each
// pass fills the tags in their order.
TEST_F(StoryMakerTest, SeededLegendsComeOutAsWorkedOut) {
    const std::pair<std::int32_t, const char*> cases[] = {
        // The legend every generated weapon carries.
        {0, "魔界の遺跡で発掘された武器。\nこの世界には存在しない物質で構成されている。"},
        // The creature inside the move is filled in the second pass.
        {1,
         "もとは普通の武器であったが、多数の魂を刈り取る過程で、伝説級の魔物とも渡り合える強力な武器となった。\n"
         "時々オークの血を求めだす。"},
        {7,
         "深海の蛮族エクトマがトロールとの友好の証として授かった武器\n"
         "過去の持ち主の意思が宿っており時々力を借してくれる。"},
    };
    for (const auto& [seed, legend] : cases) EXPECT_EQ(StoryMaker(seed).MakeStory("Japanese"), legend) << seed;
}

TEST_F(StoryMakerTest, OnlyJapaneseHasLegendsAndTheSharedGeneratorIsLeftAlone) {
    // A known state lets the last line compare with a fresh generator of seed 3; a single draw
    // from the shared one would make them differ.
    Engine::Random::Global().InitState(3);
    StoryMaker maker(0);
    EXPECT_EQ(maker.MakeStory("English"), "");
    EXPECT_EQ(maker.MakeStory("Japanese"), StoryMaker(0).MakeStory("Japanese")) << "English drew nothing";
    for (std::int32_t seed = 0; seed < 500; ++seed) {
        std::string legend = StoryMaker(seed).MakeStory("Japanese");
        EXPECT_EQ(legend.find_first_of("{}"), std::string::npos) << legend;
    }
    EXPECT_EQ(Engine::Random::Global().GetState(), Engine::Random(3).GetState());
}

TEST_F(StoryMakerTest, ATagTwiceGetsOneWord) {
    TempFolder content;
    std::filesystem::create_directories(content / "words");
    // A word may hold tags itself: {place} can become "{direction}の{place}" and then "北の湖", so one
    // pass is not enough.
    std::ofstream(content / "words" / "WeaponLore_JP.yaml")
        << "baseStoryA: [\"{name}と{name}\"]\nbaseStoryB: [\"{place}\"]\n"
           "creature: [a]\nplace: [\"{direction}の{place}\", 湖]\ndirection: [北, 南]\nrole: [r]\n"
           "name: [ペリー, ヤマダ, アントニー]\nwork: [w]\nobjectName: [o]\nhumanStatus: [h]\nwhen: [t]\nmove: [m]\n"
           "great_concept: [g]\nsomething_power: [s]\n";
    Engine::Paths::SetContentRoot(content.Path());
    for (std::int32_t seed = 0; seed < 30; ++seed) {
        std::string legend = StoryMaker(seed).MakeStory("Japanese");
        auto at = legend.find("と");
        ASSERT_NE(at, std::string::npos) << legend;
        // Positions are in bytes. ペリー takes 9 and と takes 3, so the second name is read from byte
        // 12 for 9 bytes. No name in the list holds と, so the first one found is the separator.
        EXPECT_EQ(legend.substr(0, at), legend.substr(at + std::string("と").size(), at)) << legend;
        EXPECT_EQ(legend.find_first_of("{}"), std::string::npos) << legend;
    }
}

}  // namespace
