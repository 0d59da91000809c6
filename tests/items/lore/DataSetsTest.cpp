/*
 * Checks the word lists that weapon names are made of, first the game's own lists in both
 * languages, then small broken files written into a temporary folder. The loaders report a bad
 * file by throwing std::runtime_error, so the fault cases look into the message. The last test
 * needs no file: it joins given words with a base name and compares the whole text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "items/lore/DataSets.h"
#include "items/lore/NameWords.h"
#include "platform/io/TempFolder.h"

namespace {

std::filesystem::path SourceContent() {
    // The lists come from the source tree through HM_SOURCE_DIR, which the build must define as a
    // path string.
    return std::filesystem::path(HM_SOURCE_DIR) / "content";
}

// The content check of the word lists: every asset the game loads reads, in both languages, and the lists that
// names are made of are long enough that names seldom repeat.
TEST(WordLists, TheGamesListsLoadInBothLanguages) {
    for (const char* language : {"EN", "JP"}) {
        auto names =
            WeaponNameDataSet::LoadFile(DataSetFile(SourceContent(), std::string("WeaponNameDataSet_") + language));
        for (const auto* list :
             {&names.FireNameList, &names.WaterNameList, &names.SandNameList, &names.IcedNameList, &names.DarkNameList,
              &names.WindNameList, &names.LightNameList, &names.ElectroNameList, &names.SwordNameList,
              &names.AxeNameList, &names.WandNameList, &names.UselessNameList, &names.CommonNameList,
              &names.UnCommonNameList, &names.RareNameList, &names.SpecialNameList})
            EXPECT_GE(list->size(), 20u) << language;
        for (const auto* list : {&names.BlowNameList, &names.SlashNameList, &names.ThrustNameList, &names.RingNameList})
            EXPECT_GE(list->size(), 15u) << language;
        auto adjectives =
            StringDataSet::LoadFile(DataSetFile(SourceContent(), std::string("DataSet/CoolAdjective_") + language));
        EXPECT_GE(adjectives.data.size(), 20u) << language;
    }
    // These are exact counts, not lower bounds: adding or removing an opening or closing sentence
    // means changing the numbers here too.
    auto lore = WeaponLoreDataSet::LoadFile(DataSetFile(SourceContent(), "WeaponLore_JP"));
    EXPECT_EQ(lore.baseStoryA.size(), 10u);
    EXPECT_EQ(lore.baseStoryB.size(), 9u);
}

TEST(WordLists, AFaultNamesTheFileAndTheList) {
    TempFolder folder;
    // Each case pairs a file's text with a part of the expected message. The first has a good
    // 'data' list and must fail all the same, so a misspelt key is an error in itself.
    const std::pair<const char*, const char*> cases[] = {
        {"data: [a]\ndatta: [b]\n", "unknown list 'datta'"},
        {"other: [a]\n", "unknown list 'other'"},
        {"{}\n", "the list 'data' is missing"},
        {"data: []\n", "'data' holds no word"},
        {"data: [a, [b]]\n", "every word must be a text"},
        {"data: word\n", "'data' must be a list"},
        {"data: [a\n", ""},
    };
    for (const auto& [text, problem] : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before LoadFile reads it. Opening it again cuts off the text of the previous case.
        std::ofstream(folder / "list.yaml") << text;
        try {
            StringDataSet::LoadFile(folder / "list.yaml");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("list.yaml"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(StringDataSet::LoadFile(folder / "absent.yaml"), std::runtime_error);
}

}  // namespace

namespace {

// An English name puts one blank between the words that are there: a weapon of no element has no double blank.
TEST(NameWordsJoin, EnglishNamesHaveOneBlankBetweenTheWordsThereAre) {
    struct Case {
        NameWords words;
        bool japanese;
        std::string name;
    };
    // The fourth word goes between the first word and the base name; the second and third go on a
    // line of their own in angle brackets. Japanese words join without a blank.
    const Case cases[] = {
        {{"Shabby", "", "", ""}, false, "Shabby Flamberge"},
        {{"Shabby", "", "", "Fiery"}, false, "Shabby Fiery Flamberge"},
        {{"Shabby", "of", "Dawn", ""}, false, "Shabby Flamberge\n<of Dawn>"},
        {{"ぼろの", "", "", ""}, true, "ぼろのFlamberge"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.words.Join("Flamberge", c.japanese), c.name) << c.name;
}

}  // namespace
