/*
 * Checks how dungeon names are drawn from word lists and how a stored name is shown in the
 * player's language. A draw depends on global state: the content root, the current language, the
 * random generator and the loaded word lists. The tests set these in that order before each draw
 * and unload the lists whenever the language changes. The later tests use one seed in both
 * languages to get the same name twice and then expect ShownName to turn one into the other. At
 * the end they put English back and unload the lists, as that state is shared with other tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "field/FieldNameHelper.h"
#include "items/kinds/MagickMap.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/text/Localization.h"

namespace {

// Finds the content beside the running program through Linux's link to it: for /build/tests/run
// the two parent steps lead to /build, and so to /build/content. The working directory plays no
// part.
std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

using Quarn::Field::FieldNameHelper;
using Quarn::Field::FieldType;

TEST(FieldNameHelper, NamesAreThreeWordsInTheLanguage) {
    Engine::Paths::SetContentRoot(BuiltContent());
    Engine::Localization::SetCurrent(Engine::Language::English);
    // The lists stay loaded once read, so a test starts without those an earlier one left, perhaps
    // in another language.
    FieldNameHelper::UnloadFieldNameDataSets();
    Engine::Random::Global().InitState(3);
    std::string name = FieldNameHelper::GenReadableName(FieldType::castle_dungeon);
    // The generator moves on with each draw, so it has to be set back before the name can come out
    // the same.
    Engine::Random::Global().InitState(3);
    EXPECT_EQ(FieldNameHelper::GenReadableName(FieldType::castle_dungeon), name) << "the same seed, the same name";
    EXPECT_NE(name.front(), ' ') << "no gap where a castle has no prefix";
    // Two spaces mean three words; the forest's prefix below adds a fourth word and so a third
    // space.
    EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 2) << name;
    // The prefix is a term and not a word from the lists, so the test sets its own text for it and
    // does not depend on the game's terms.
    Engine::Localization::Set(Engine::Language::English, "Field/unstable", "Unstable");
    const std::string unstable = FieldNameHelper::GenReadableName(FieldType::forest_dungeon);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(unstable.rfind("Unstable ", 0), 0u) << unstable;
    EXPECT_EQ(std::count(unstable.begin(), unstable.end(), ' '), 3) << unstable;

    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    Engine::Localization::Set(Engine::Language::Japanese, "Field/unstable", "不安定な");
    FieldNameHelper::UnloadFieldNameDataSets();
    std::string forest = FieldNameHelper::GenReadableName(FieldType::forest_dungeon);
    EXPECT_EQ(forest.rfind("不安定な", 0), 0u) << forest;
    // Japanese names are joined without spaces, so a gap would come from the English way of
    // joining.
    EXPECT_EQ(forest.find(' '), std::string::npos) << forest;
    // The first dungeon's name is fixed and not drawn. A farm has no such name at all, so the next
    // call throws.
    EXPECT_EQ(FieldNameHelper::GenReadableName(FieldType::dungeon), "テストだんじょん");
    EXPECT_THROW(FieldNameHelper::GenReadableName(FieldType::farm), std::invalid_argument);
    Engine::Localization::SetCurrent(Engine::Language::English);
    FieldNameHelper::UnloadFieldNameDataSets();
}

// The first dungeon's record keeps one name; the player reads it in the language of the game, from the game's terms.
TEST(FieldNameHelper, TheFirstDungeonIsShownInThePlayersLanguageAndOtherNamesAsKept) {
    Engine::Paths::SetContentRoot(BuiltContent());
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    const std::string stored = FieldNameHelper::GenReadableName(FieldType::dungeon);
    for (auto language : {Engine::Language::English, Engine::Language::Japanese}) {
        Engine::Localization::SetCurrent(language);
        // The field's name, not the stored text, selects the term, so the stored Japanese name is
        // replaced even when the game runs in Japanese.
        const std::string shown = FieldNameHelper::ShownName("TestDungeon", stored);
        EXPECT_EQ(shown, Engine::Localization::Translate("FieldName/TestDungeon"));
        EXPECT_NE(shown, stored);
        EXPECT_NE(shown.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(FieldNameHelper::ShownName("Castle_3", "Grey Owl Keep"), "Grey Owl Keep");
    }
    Engine::Localization::SetCurrent(Engine::Language::English);
}

// The same entrance draws the same words in either language, so a name made before a change of language reads in
// the new one as if it had been drawn there; a name of the player's own stays as written.
TEST(FieldNameHelper, ADrawnNameIsShownInThePlayersLanguageWordForWord) {
    Engine::Paths::SetContentRoot(BuiltContent());
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    // The seed is set last, just before the draw, so that nothing in between can use up a random
    // number and shift the words.
    auto drawn = [](Engine::Language language, FieldType type, std::int32_t seed) {
        Engine::Localization::SetCurrent(language);
        FieldNameHelper::UnloadFieldNameDataSets();
        Engine::Random::Global().InitState(seed);
        return FieldNameHelper::GenReadableName(type);
    };
    for (auto type :
         {FieldType::castle_dungeon, FieldType::cave_dungeon, FieldType::snow_dungeon, FieldType::forest_dungeon})
        for (std::int32_t seed : {3, 42, -7}) {
            const std::string english = drawn(Engine::Language::English, type, seed);
            const std::string japanese = drawn(Engine::Language::Japanese, type, seed);
            // If both languages gave the same text, the comparisons below would hold without any
            // translation.
            ASSERT_NE(english, japanese);
            Engine::Localization::SetCurrent(Engine::Language::Japanese);
            // Each name is shown in both languages, which covers the way there, the way back, and
            // a name already in the right language, which must stay as it is.
            EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", english), japanese) << english;
            EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", japanese), japanese);
            Engine::Localization::SetCurrent(Engine::Language::English);
            EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", japanese), english) << japanese;
            EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", english), english);
        }
    for (auto language : {Engine::Language::English, Engine::Language::Japanese}) {
        Engine::Localization::SetCurrent(language);
        // The type in the field's name is that of a drawn one, but the words are not from the
        // lists, so the player's own name is kept. An empty name stays empty.
        EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", "Mira's Keep"), "Mira's Keep");
        EXPECT_EQ(FieldNameHelper::ShownName("castle_dungeon-1.3", ""), "");
    }
    Engine::Localization::SetCurrent(Engine::Language::English);
    FieldNameHelper::UnloadFieldNameDataSets();
}

// A magic map stores its name once, in the language of its day; the name shown follows the player's language.
TEST(FieldNameHelper, AMagicMapsNameReadsInThePlayersLanguage) {
    Engine::Paths::SetContentRoot(BuiltContent());
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    using Engine::Language;
    // Gives the name a map stores when it is made in that language, together with the field's
    // plain name, for comparison.
    auto stored = [](Language language, std::int32_t seed) {
        Engine::Localization::SetCurrent(language);
        FieldNameHelper::UnloadFieldNameDataSets();
        Engine::Random::Global().InitState(seed);
        std::string field = FieldNameHelper::GenReadableName(FieldType::cave_dungeon);
        return std::pair{MagickMap::GenMagickMap("cave_dungeon-1.3", field)["name"].get<std::string>(), field};
    };
    auto [english, englishField] = stored(Language::English, 42);
    auto [japanese, japaneseField] = stored(Language::Japanese, 42);
    Engine::Localization::SetCurrent(Language::English);
    // The first dungeon's map is made while the game is in English, so it stores the English term,
    // which the loop then expects to see in Japanese as well.
    const std::string first =
        MagickMap::GenMagickMap("TestDungeon", FieldNameHelper::ShownName("TestDungeon", "テストだんじょん"))["name"]
            .get<std::string>();
    for (Language language : {Language::English, Language::Japanese}) {
        Engine::Localization::SetCurrent(language);
        const std::string word = Engine::Localization::Translate("Item/magick_map");
        // One seed drew both field names, so each is the other's translation, and both stored maps
        // must read the same in either language.
        const std::string field = language == Language::English ? englishField : japaneseField;
        for (const std::string& name : {english, japanese})
            EXPECT_EQ(Quarn::Item::Item::GetTransLatedName(name), word + " <" + field + ">") << name;
        EXPECT_EQ(Quarn::Item::Item::GetTransLatedName(first),
                  word + " <" + Engine::Localization::Translate("FieldName/TestDungeon") + ">");
        // A map named by the player's own field name keeps that name; other items are not touched.
        EXPECT_EQ(Quarn::Item::Item::GetTransLatedName(english.substr(0, english.find('<')) + "<Mira's Keep>"),
                  word + " <Mira's Keep>");
        // This has the form of a map's name, with a part in angle brackets, but does not start
        // with the word for a magic map, so it comes back unchanged.
        EXPECT_EQ(Quarn::Item::Item::GetTransLatedName("Sword <Keen>"), "Sword <Keen>");
    }
    Engine::Localization::SetCurrent(Language::English);
    FieldNameHelper::UnloadFieldNameDataSets();
}

// Goes through 200 seeds for each kind of dungeon in each language and checks every name against
// all names the lists allow.
TEST(FieldNameHelper, OverManySeedsEveryNameIsAWordOfEachListInEitherLanguage) {
    Engine::Paths::SetContentRoot(BuiltContent());
    struct Kind {
        FieldType type;
        const char* list;
    };
    for (auto [lang, suffix] : {std::pair{"English", "EN"}, std::pair{"Japanese", "JP"}}) {
        // English words are joined by a space and Japanese ones by nothing, as in the generated
        // names.
        const std::string separator = std::string(lang) == "Japanese" ? "" : " ";
        auto words = [&](const std::string& stem) { return StringDataSet::Load(stem + suffix).data; };
        const auto a = words("DataSet/Field_A_"), b = words("DataSet/Field_B_");
        for (auto [type, list] : {Kind{FieldType::castle_dungeon, "DataSet/CastleField_"},
                                  {FieldType::cave_dungeon, "DataSet/CaveField_"},
                                  {FieldType::snow_dungeon, "DataSet/SnowMountainField_"},
                                  {FieldType::forest_dungeon, "DataSet/ForestField_"}}) {
            std::set<std::string> names;
            // A name takes one word from list A, one from list B and one of the kind's own, in
            // that order; lists of 2, 3 and 4 words would allow 24 names. The forest's prefix is
            // not among them, as GenFieldName gives only the drawn words.
            for (const std::string& c : words(list))
                for (const std::string& x : a)
                    for (const std::string& y : b) names.insert(x + separator + y + separator + c);
            FieldNameHelper::UnloadFieldNameDataSets();
            std::set<std::string> seen;
            for (std::int32_t seed = -100; seed < 100; ++seed) {
                Engine::Random::Global().InitState(seed);
                // The language is passed in here, so the current language of the game does not
                // have to be set.
                const std::string name = FieldNameHelper::GenFieldName(type, lang);
                // Stops at the first wrong name, and the message gives the language and the name.
                ASSERT_TRUE(names.contains(name)) << lang << " " << name;
                seen.insert(name);
            }
            // Entrances close together may have seeds close together, so a generator whose first
            // draws hardly change from seed to seed would repeat names. More than 150 of the 200
            // must differ.
            EXPECT_GT(seen.size(), 150u) << lang << ": neighbouring seeds give different names";
        }
    }
    FieldNameHelper::UnloadFieldNameDataSets();
}

}  // namespace
