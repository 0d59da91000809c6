/*
 * Checks how a stored row becomes an item description: from the catalogue when the name is listed
 * there, otherwise from the JSON dictionary kept in the row. Most tests seed rows through Storage,
 * read them back through Item and compare the fields; the later ones work on dictionaries, display
 * text, ring paths, error objects and icon files without a row. The temporary folder and the
 * captured log lists come from the fixture. Translations, templates, the random generator and the
 * content root are shared by the whole process, so a test that changes one either resets it or
 * seeds it before use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/templates/LoadErrorDummy.h"
#include "items/Item.h"
#include "items/ItemCatalog.h"
#include "items/ItemDictExtractService.h"
#include "items/ItemFixture.h"
#include "items/ItemNodeTextColor.h"
#include "items/ItemResourcePath.h"
#include "items/LoadErrorDummyItemCreator.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"

using Quarn::Item::CatalogRow;
using Quarn::Item::DamagedItemError;
using Quarn::Item::Item;
using Quarn::Item::ItemCatalog;
using Quarn::Item::ItemDict;
using Quarn::Item::ItemDictExtractService;
using Quarn::Item::ItemResourcePath;
using testing::ElementsAre;

namespace {

class ItemTest : public ItemFixture {
  protected:
    // Translations set by a test live in global state and would otherwise still be there for the
    // next test.
    void TearDown() override {
        Engine::Localization::Clear();
        ItemFixture::TearDown();
    }
};

TEST_F(ItemTest, AStoredCatalogueItemIsDescribedByTheCatalogueUnlessAskedForItsOwnCopy) {
    // Three different JSON texts are in play: the one given on adding, the 40 written over it, and
    // the catalogue's 100. Whichever comes back shows the source that was read.
    const auto id = Storage::AddItem2Inventory("ration", R"({"given":"1"})", 2);
    Storage::UpdateItemJsonByID(id, R"({"hungry":"40"})");

    const auto info = Item::GetOwnItemInfoByID(id);
    EXPECT_EQ(info.id, id);
    EXPECT_EQ(info.name, "ration");
    EXPECT_EQ(info.num, 2);
    EXPECT_EQ(info.type, "food");
    EXPECT_EQ(info.rarity, 1);
    EXPECT_EQ(info.value, 30);
    EXPECT_EQ(info.modelPath, "ItemModels/food/ration");
    EXPECT_EQ(info.iconPath, "Icons/ration");
    EXPECT_EQ(info.json, R"({"hungry":"100"})") << "the row's own copy is not used";
    EXPECT_FLOAT_EQ(info.viewFOV, 12.5f);
    EXPECT_FLOAT_EQ(info.viewRot.x, -10.0f);
    EXPECT_FLOAT_EQ(info.viewRot.y, 45.0f);
    EXPECT_FLOAT_EQ(info.viewRot.z, 2.5f);

    // With the flag set, name and count still come from the row, but the description is built from
    // the row's own JSON. That JSON holds nothing but hungry, so type, rarity, value and icon stay
    // at their defaults.
    const auto own = Item::GetOwnItemInfoByID(id, {}, true);
    EXPECT_EQ(own.name, "ration");
    EXPECT_EQ(own.num, 2);
    EXPECT_EQ(own.json, R"({"hungry":"40"})");
    EXPECT_EQ(own.type, "");
    EXPECT_EQ(own.rarity, 0);
    EXPECT_EQ(own.value, 0);
    EXPECT_EQ(own.iconPath, "");

    const auto stone = Item::GetOwnItemInfoByID(Storage::AddItem2Inventory("stone", "", 1));
    EXPECT_EQ(stone.viewFOV, 0.0f) << "an empty view_fov leaves the default";
    EXPECT_EQ(stone.viewRot, glm::vec3(0));
}

TEST_F(ItemTest, AGeneratedItemIsDescribedByItsOwnDictionary) {
    // This name has no catalogue entry, so type, rarity, model, icon and view settings have to
    // come out of the JSON stored with the row.
    const auto id = Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1);
    const auto info = Item::GetOwnItemInfoByID(id);
    EXPECT_EQ(info.type, "weapon");
    EXPECT_EQ(info.rarity, 3);
    EXPECT_EQ(info.value, 0);
    EXPECT_EQ(info.modelPath, "ItemModels/sword/3_1");
    EXPECT_EQ(info.iconPath, "Icons/sword");
    EXPECT_FLOAT_EQ(info.viewFOV, 30.0f);
    EXPECT_EQ(info.viewRot, glm::vec3(1, 2, 3));

    // The way back must lose nothing: the dictionary rebuilt from the info equals the one that was
    // stored.
    auto dict = Item::GenItemDictFromItemInfo(info);
    ASSERT_TRUE(dict);
    EXPECT_EQ(*dict, ItemDict::parse(WeaponJson("Wind Cutter")));

    auto ration = Item::GenItemDictFromItemInfo(Item::GetOwnItemInfoByID(Storage::AddItem2Inventory("ration", "", 1)));
    ASSERT_TRUE(ration);
    EXPECT_EQ(*ration, ItemDict::parse(R"({"hungry":"100"})")) << "a catalogue item gives its catalogue JSON";
}

TEST_F(ItemTest, AnInfoOfACatalogueDictionaryKeepsTheCatalogueJsonNested) {
    auto row = ItemCatalog::Find("ration");
    ASSERT_TRUE(row);
    const ItemDict dict = row->ToItemDict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : dict.items()) keys.push_back(key);
    // ElementsAre checks the order too. The keys are not alphabetical, so the dictionary type has
    // to keep insertion order; a JSON type that sorts its keys would fail here.
    EXPECT_THAT(keys, ElementsAre("name", "type", "rarity", "value", "model", "icon", "stackable", "json", "view_fov",
                                  "view_rot_x", "view_rot_y", "view_rot_z"));

    const auto info = Item::GenItemInfoFromItemDict(dict);
    // An info made from a bare dictionary belongs to no storage row, which the id -1 and the count
    // 0 express.
    EXPECT_EQ(info.id, -1);
    EXPECT_EQ(info.num, 0);
    // The dictionary does carry a value key, and a stored ration reports 30, yet this conversion
    // leaves the value at 0. Code that needs the price has to go through the catalogue.
    EXPECT_EQ(info.value, 0);
    EXPECT_EQ(info.type, "food");
    EXPECT_EQ(info.rarity, 1);
    EXPECT_FLOAT_EQ(info.viewFOV, 12.5f);
    // The extra data sits as text under the json key, and the field lookup does not descend into
    // it. Callers holding such an info must fetch json first and parse that.
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(info, "hungry"), std::nullopt);
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(info, "json"), R"({"hungry":"100"})");

    EXPECT_FALSE(ItemCatalog::Find("Ration")) << "names match exactly";
    // The name has to reach the query as a bound value. Spliced into the SQL text, its quote would
    // end the literal and the second condition would match any row.
    EXPECT_FALSE(ItemCatalog::Find("ration' or '1'='1"));
}

TEST_F(ItemTest, MissingRowsGiveThePlaceholderOrTheEmptyInfo) {
    // A lookup by id that finds nothing does not throw: it answers with the requested id, the
    // placeholder name and a count of 0, and logs a warning.
    const auto missing = Item::GetOwnItemInfoByID(42);
    EXPECT_EQ(missing.id, 42);
    EXPECT_EQ(missing.name, Item::NotFoundName);
    EXPECT_EQ(missing.num, 0);
    EXPECT_TRUE(Logged(warnings_, "所持していないIDのアイテムを参照しています: 42"));

    Storage::AddItem("ration", "", 1, false, "house_storage");
    // A lookup by name is limited to the given place, so the ration in the house is not found
    // here. Unlike the lookup by id, a miss gives a default info with id 0 and an empty name.
    const auto none = Item::GetOwnItemInfoByName("ration", "inventory");
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(Item::GetOwnItemInfoByName("ration", "house_storage").name, "ration");
}

TEST_F(ItemTest, ARowWithDamagedJsonIsReportedByIdAndLeftAsItIs) {
    Storage::AddItem2Inventory("ration", "", 1);
    // Two kinds of damage: this text lacks its closing brace and does not parse, while the next
    // one parses but holds rarity as a number instead of text. Both must end in the same error
    // type.
    const auto broken = Storage::AddItem2Inventory("Old Axe", R"({"name":"Old Axe","type":"weapon")", 1);
    const auto numeric = Storage::AddItem2Inventory("Old Wand", R"({"name":"Old Wand","rarity":3})", 1);
    Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1);

    // Written as try and catch because the id carried by the exception is checked, not just its
    // type.
    try {
        Item::GetOwnItemInfoByID(broken);
        ADD_FAILURE() << "a damaged row was read";
    } catch (const DamagedItemError& e) {
        EXPECT_EQ(e.ID(), broken);
    }
    EXPECT_THROW(Item::GetOwnItemInfoByID(numeric), DamagedItemError);

    std::vector<std::string> names;
    // Reading a whole place skips damaged rows and logs them instead of throwing, so one bad row
    // does not hide its neighbours.
    for (const auto& info : Item::GetAllOwnItemInfo("inventory")) names.push_back(info.name);
    EXPECT_THAT(names, ElementsAre("ration", "Wind Cutter"));
    EXPECT_TRUE(Logged(errors_, "storage row " + std::to_string(broken)));
    EXPECT_TRUE(Logged(errors_, "storage row " + std::to_string(numeric)));
    // Reading must not repair or delete the row; the broken text is still there character for
    // character.
    EXPECT_EQ(Storage::GetSQLDataByID(broken)->Json, R"({"name":"Old Axe","type":"weapon")");
    // One ration and one Wind Cutter make 2; the damaged rows, whose type cannot be read, are left
    // out of the count.
    EXPECT_EQ(Storage::SumCountableItem("inventory"), 2);
}

TEST_F(ItemTest, APlaceReadInOneGoDescribesEachRowAsItsOwnReadDoes) {
    Storage::AddItem2Inventory("ration", "", 3);
    Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1);
    Storage::AddItem2Inventory("hp_potion", "", 2);
    Storage::AddItem("stone", "", 4, false, "house_storage");
    const auto infos = Item::GetAllOwnItemInfo("inventory");
    // The stone lies in the house, so three of the four rows belong to this place.
    ASSERT_EQ(infos.size(), 3u);
    for (const auto& info : infos) {
        const auto own = Item::GetOwnItemInfoByID(info.id);
        // Tying the fields compares them in one check. Model path and view settings are not part
        // of it.
        EXPECT_EQ(std::tie(info.name, info.num, info.type, info.rarity, info.value, info.json, info.iconPath),
                  std::tie(own.name, own.num, own.type, own.rarity, own.value, own.json, own.iconPath))
            << info.name;
    }
}

TEST_F(ItemTest, DictionariesNeedANameAndTextValues) {
    EXPECT_THROW(Item::GenItemInfoFromItemDict(ItemDict::parse(R"({"type":"food"})")), std::invalid_argument);
    EXPECT_THROW(Item::GenItemInfoFromItemDict(ItemDict::parse(R"({"name":"x","rarity":2})")), std::invalid_argument);
    // Rarity may be missing and then counts as 0, whereas a missing name or a value that is not
    // text is refused above.
    const auto info = Item::GenItemInfoFromItemDict(ItemDict::parse(R"({"name":"Gold","type":"money"})"));
    EXPECT_EQ(info.rarity, 0);
    // The info keeps the dictionary as compact text with its keys in the order they were given.
    EXPECT_EQ(info.json, R"({"name":"Gold","type":"money"})");
}

TEST_F(ItemTest, JsonFieldsAreReadFromTheRightItemThroughTheCache) {
    // These infos share the same default id and name and differ in their JSON. A cache keyed by id
    // or name would answer 3 for b as well, so asking a, b and a again shows that the entry
    // follows the JSON.
    Item::ItemInfo a;
    a.json = R"({"num":"3","icon":"Icons/a"})";
    Item::ItemInfo b;
    b.json = R"({"num":"7"})";
    Item::ItemInfo bad;
    // Valid JSON, but an array has no named fields, so the lookup must report nothing rather than
    // throw.
    bad.json = "[1,2]";
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(a, "num"), "3");
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(b, "num"), "7");
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(a, "num"), "3");
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(b, "icon"), std::nullopt);
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(bad, "num"), std::nullopt);
    EXPECT_EQ(Item::GetFieldFromItemInfoJson(Item::ItemInfo{}, "num"), std::nullopt);

    // The icon key in the JSON is the fallback for an empty iconPath; once iconPath is set it
    // wins. With neither, as for b, there is no path and a warning is logged.
    EXPECT_EQ(Item::GetIconPath(a), "Icons/a");
    a.iconPath = "Icons/own";
    EXPECT_EQ(Item::GetIconPath(a), "Icons/own");
    EXPECT_EQ(Item::GetIconPath(b), std::nullopt);
    EXPECT_TRUE(Logged(warnings_, "No ICON"));
}

TEST_F(ItemTest, NamesWithoutATranslationShowAsTheyStand) {
    // The translation key is the item name behind the prefix Item/. When no entry exists, the bare
    // name is shown, not the key.
    Engine::Localization::Set(Engine::Language::English, "Item/ration", "Ration");
    EXPECT_EQ(Item::GetTransLatedName("ration"), "Ration");
    EXPECT_EQ(Item::GetTransLatedName("Wind Cutter"), "Wind Cutter");
    EXPECT_EQ(ItemDictExtractService(ItemDict::parse(R"({"name":"ration","rarity":"4"})")).GenItemNodeText(), "Ration");
    EXPECT_EQ(ItemDictExtractService(ItemDict::parse(R"({"name":"Odd","rarity":"4"})")).GenItemNodeText(), "Odd");

    // The label is inserted as it stands, so its trailing space is what separates ATK from 20 in
    // the expected text.
    Engine::Localization::Set(Engine::Language::English, "etc/atk", "ATK ");
    // The second argument sets the rarity; 5 is what the text colour Magenta is chosen from below.
    ItemDictExtractService weapon(ItemDict::parse(WeaponJson("Wind Cutter", 5)));
    EXPECT_EQ(weapon.GenItemNodeText(), "Wind Cutter<color=white> ATK 20   <sprite name=slash>40");
    EXPECT_EQ(weapon.GetRarity(), 5);
    EXPECT_EQ(weapon.GetItemTextColor(), ItemNodeTextColor::Magenta);
    EXPECT_EQ(weapon.GetItemSpritePath(), "Icons/sword");
    EXPECT_EQ(ItemDictExtractService(ItemDict::parse(R"({"name":"x","rarity":"0"})")).GetItemSprite(), std::nullopt);
}

TEST_F(ItemTest, ARandomRingIsOneOfTheEightModelsInOneDraw) {
    const std::vector<std::string_view> rings{
        ItemResourcePath::Ring1, ItemResourcePath::Ring2, ItemResourcePath::Ring3, ItemResourcePath::Ring4,
        ItemResourcePath::Ring5, ItemResourcePath::Ring6, ItemResourcePath::Ring7, ItemResourcePath::Ring8Ruby};
    std::set<std::string_view> seen;
    // The seeds are fixed, so the test gives the same result on each run, and 200 of them are
    // enough to reach each of the eight models.
    for (int seed = 0; seed < 200; ++seed) {
        Engine::Random::Global().InitState(seed);
        // A second generator with the same seed is advanced by exactly one draw. Equal states
        // afterwards prove that picking a ring used one draw; another one would shift whatever is
        // drawn later from the same seed.
        Engine::Random after(seed);
        after.NextU32();
        const auto path = ItemResourcePath::GetRandomRingPath();
        EXPECT_NE(std::find(rings.begin(), rings.end(), path), rings.end()) << path;
        EXPECT_EQ(Engine::Random::Global().GetState(), after.GetState()) << "seed " << seed;
        seen.insert(path);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(ItemTest, AFailedModelLoadLeavesAnObjectThatShowsWhy) {
    Quarn::Item::LoadErrorDummyItemCreator::RegisterTemplate();
    auto& made = Quarn::Item::LoadErrorDummyItemCreator::Create("ItemModels/sword/9_9 is missing");
    auto* text = made.GetComponentInChildren<Quarn::Asset::LoadErrorText>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "ItemModels/sword/9_9 is missing");

    auto& placeholder = Quarn::Asset::LoadErrorDummy::Create("Models/unknown");
    EXPECT_EQ(placeholder.Name(), "Models/unknown");
    ASSERT_NE(placeholder.GetComponentInChildren<Quarn::Asset::LoadErrorText>(true), nullptr);
    EXPECT_EQ(placeholder.GetComponentInChildren<Quarn::Asset::LoadErrorText>(true)->text, "Models/unknown");
    // Empties the shared template registry so that nothing registered here reaches a later test.
    Engine::Templates::Clear();
}

TEST_F(ItemTest, AnIconIsLoadedFromItsPictureOrReportedMissing) {
    // The content root is global, so it is saved here and put back on the last line. The checks in
    // between are EXPECT ones, which carry on after a failure; a failed ASSERT would return before
    // the restore.
    const auto content = Engine::Paths::ContentRoot();
    Engine::Paths::SetContentRoot(dir_.Path());
    std::filesystem::create_directories(dir_.Path() / "Icons");
    // The stream is a temporary and closes at the end of this statement, so the picture is
    // completely written before the loader opens it.
    std::ofstream(dir_.Path() / "Icons" / "ration.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    // The counter runs on across tests, so the difference is compared and not the total.
    const int missingBefore = Engine::MissingCount();
    EXPECT_TRUE(Quarn::Item::ItemIconLoader("Icons/ration").Load().has_value());
    EXPECT_EQ(Engine::MissingCount(), missingBefore);
    Item::ItemInfo info;
    info.iconPath = "Icons/no_such_icon";
    EXPECT_FALSE(Quarn::Item::ItemIconLoader(info).Load().has_value());
    EXPECT_EQ(Engine::MissingCount(), missingBefore + 1);
    Engine::Paths::SetContentRoot(content);
}

}  // namespace
