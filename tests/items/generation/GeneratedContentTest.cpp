/*
 * Runs the item generators over many seeds in English and Japanese and checks each result against
 * the game's content. `SetUp` uses the built catalogue, models and templates if the catalogue file
 * exists, and otherwise makes a catalogue of its own. `Check` then applies the rules on keys and
 * words in both cases, but looks up rows, icons and models only with the built content. Two
 * further tests make sure that generated items have no catalogue row and that weapon and ring
 * names rarely repeat.
 */
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/FieldTemplateFiles.h"
#include "items/generation/GenerationTest.h"
#include "platform/core/Templates.h"
#include "platform/model/ModelLibrary.h"

namespace {

using Json = nlohmann::ordered_json;
using Engine::Language;

std::filesystem::path BuiltCatalogue() {
    return BuiltGameContent() / "item_catalog.sqlite";
}

// Every generator over a few thousand seeds, and what it yields checked against the content: the keys every item
// needs, the words of the items the game makes itself, and, once the content holds the catalogue, that each named
// item has its row and each item its icon and model.
class GeneratedContentTest : public GenerationTest {
  protected:
    // The base `SetUp` runs first because `data_` is used right after it. `copy_file` without
    // options fails if the target exists, so that folder must not already hold a catalogue.
    void SetUp() override {
        GenerationTest::SetUp();
        withBuiltCatalogue_ = std::filesystem::exists(BuiltCatalogue());
        if (withBuiltCatalogue_) {
            std::filesystem::copy_file(BuiltCatalogue(), data_ / "item_catalog.sqlite");
            Engine::ModelLibrary::LoadFolder(BuiltGameContent() / "models");
            Engine::ModelLibrary::LoadPaths(BuiltGameContent() / "resource_paths.yaml");
            // The ripe crops' models are field templates, made of the kinds they name.
            Quarn::Field::Scene::RegisterFieldKinds();
            Quarn::Field::Scene::FieldTemplateFiles::LoadFolder(BuiltGameContent() / "field_templates");
        } else {
            MakeCatalogue();
        }
        NPCInventoryManager::CreateFieldNPCInventoryTable(DBHelper::InventoryDBPath());
    }
    // Clears the model library, which the built content may have filled, before the base class
    // tears down the rest.
    void TearDown() override {
        Engine::ModelLibrary::Clear();
        GenerationTest::TearDown();
    }

    // A failed `ASSERT` leaves only this function, so the calling test goes on with the next item.
    // The trace adds the generator's label and the whole item to each failure message.
    void Check(const Json& item, const std::string& from) {
        // Counted before any check, so the total is the number of items made, not the number that
        // passed.
        ++checked_;
        SCOPED_TRACE(from + ": " + item.dump());
        // Values must be strings, numbers included. Only `attribute_list` may be an array instead.
        for (const auto& [key, value] : item.items())
            ASSERT_TRUE(value.is_string() || (key == "attribute_list" && value.is_array())) << key;
        for (const char* key : {"name", "type", "rarity", "model"}) ASSERT_TRUE(item.contains(key)) << key;
        const std::string name = item["name"];
        const std::string type = item["type"];
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.find("<Not implmented"), std::string::npos);
        // Throws if the text does not start with a number, which ends the whole test and not just
        // this item.
        std::stoi(item["rarity"].get<std::string>());
        // Money and rare stones must carry an amount where all other types must carry an icon.
        const bool amount = type == "money" || type == "rare_stone";
        ASSERT_TRUE(item.contains(amount ? "amount" : "icon"));

        // The `stackable` key decides how an item is checked: with it, a catalogue row is
        // required; without it, the item needs its own words, apart from weapons, rings, money and
        // rare stones.
        const bool named = item.contains("stackable");
        if (!named && type != "weapon" && type != "ring" && type != "money" && type != "rare_stone") {
            // The items the game makes itself are named by their own terms.
            const std::string base = type == "melody_apple" ? "melody_apple" : name;
            for (Language language : {Language::English, Language::Japanese}) {
                EXPECT_TRUE(Engine::Localization::Find("Item/" + base, language)) << base;
                EXPECT_TRUE(Engine::Localization::Find("ItemDesc/" + base, language)) << base;
            }
        }
        if (!withBuiltCatalogue_) return;
        if (named) {
            EXPECT_TRUE(ItemGen::QueryItemDictFromDB(name)) << name;
        }
        if (item.contains("icon")) {
            std::string icon = item["icon"];
            EXPECT_TRUE(std::filesystem::exists(BuiltGameContent() / (icon + ".svg"))) << icon;
        }
        EXPECT_TRUE(Engine::Templates::Has(item["model"].get<std::string>())) << item["model"];
    }

    bool withBuiltCatalogue_ = false;
    int checked_ = 0;
};

TEST_F(GeneratedContentTest, EveryGeneratorYieldsWhatTheContentHolds) {
    ItemGen gen;
    for (Language language : {Language::English, Language::Japanese}) {
        ForgetWordSets();
        Engine::Localization::SetCurrent(language);
        for (std::int32_t seed = 0; seed < 1500; ++seed) {
            auto& random = Engine::Random::Global();
            // Seeding at the start of each round makes a failure repeatable from its seed. The
            // generators below share this one sequence, so adding or moving a call changes what
            // the later ones draw.
            random.InitState(seed);
            const int level = 1 + seed % 30;
            // The remainder runs from 0 to 5 and so always picks one of the six rarities. The
            // casts below rely on the same pattern to stay within their ranges.
            const int rarity = std::vector{1, 2, 3, 4, 5, 100}[static_cast<std::size_t>(seed % 6)];
            Check(ItemGen::GenWeapon(level, rarity), "weapon");
            Check(RingUtility::GenRing(level, rarity), "ring");
            Check(ItemGen::GenSeed(level, rarity, G::AttributeType::normal,
                                   std::vector{G::SeedType::chest, G::SeedType::dungeon, G::SeedType::house,
                                               G::SeedType::random}[static_cast<std::size_t>(seed % 4)]),
                  "seed");
            Check(ItemGen::GenCropSeed(level, 1, 100, ItemGen::CropType::random), "crop seed");
            const auto crop = static_cast<ItemGen::CropType>(seed % 6);
            Check(ItemGen::GenCropSeed(level, 1, 100, crop), "crop seed");
            Check(ItemGen::GenCrop(level, 1, 100, crop), "crop");
            // 17 and 6 have no common factor, so each of the 102 pairs of enemy type and rarity
            // comes up within the 1500 seeds.
            Check(ItemGen::GenMaterial(level, rarity, static_cast<G::EnemyType>(seed % 17)), "drop");
            Check(gen.GenMapMaterial(level, rarity, static_cast<MapMaterialKinds::Type>(seed % 10)), "gathering");
            Check(ItemGen::GenFertilizerAtRandom(), "fertilizer");
            Check(gen.GenRecipeBook(), "recipe book");
            Check(ItemGen::GenMoney(level, rarity, 1.0f), "money");
            Check(ItemGen::GenRareStone(1 + seed % 10), "rare stones");
            Check(ItemGen::GenItemDictByName("mme_provider"), "mana provider");
            // Merchants run on every tenth seed only. Their goods come back as JSON text and are
            // parsed before the check.
            if (seed % 10 == 0)
                for (const auto& json :
                     NPCInventoryManager::GenNPCItems(NPCInventoryManager::NPCPlace::map, seed, seed, 3, 8))
                    Check(Json::parse(json), "merchant");
        }
    }
    // The 13 fixed checks per seed give 13 x 1500 x 2 = 39,000, so the 300 merchant calls must add
    // more than 1,000. A generator dropped from the loop, or merchants with hardly any goods,
    // would fail here.
    EXPECT_GT(checked_, 40000);
}

// A row would replace the stored dictionary of a generated item when it is read back, so none may have one.
TEST_F(GeneratedContentTest, GeneratedItemsHaveNoCatalogueRow) {
    // The check is meaningful only against the built catalogue, so the test is skipped without it.
    if (!withBuiltCatalogue_) GTEST_SKIP() << "the content has no item catalogue";
    for (const char* name :
         {"chest_seed", "dungeon_seed",    "house_seed",   "carrot_seed", "water_melon_seed", "broccoli_seed",
          "corn_seed",  "sun_flower_seed", "pumpkin_seed", "carrot",      "water_melon",      "broccoli",
          "corn",       "sun_flower",      "pumpkin",      "magick_map",  "melody_apple",     "mme_provider",
          "pack_of_x",  "first_sword",     "first_wand",   "money",       "rare_stone"})
        EXPECT_FALSE(ItemGen::QueryItemDictFromDB(name)) << name;
}

// Names are made of enough words that a player's pieces seldom share one.
TEST_F(GeneratedContentTest, GeneratedNamesSeldomRepeat) {
    for (Language language : {Language::English, Language::Japanese}) {
        ForgetWordSets();
        Engine::Localization::SetCurrent(language);
        // The sets are new for each language, so a name is compared only with others of its own
        // language and kind.
        std::set<std::string> weapons;
        std::set<std::string> rings;
        for (std::int32_t seed = 0; seed < 200; ++seed) {
            Engine::Random::Global().InitState(seed);
            weapons.insert(ItemGen::GenWeapon(10, 3)["name"].get<std::string>());
            rings.insert(RingUtility::GenRing(10, 3)["name"].get<std::string>());
        }
        // Of 200 pieces at the same level and rarity, at most ten may repeat a name already seen.
        EXPECT_GE(weapons.size(), 190u);
        EXPECT_GE(rings.size(), 190u);
    }
}

}  // namespace
