/*
 * Generates loot in bulk from fixed seeds and checks the results against the built game content.
 * Items come directly from the generators, first without a field and then inside a dungeon, and
 * pass through Check. Material and reward requests go through the loot manager's queue instead,
 * are collected by a presenter, and are checked together at the end. A new generator belongs in
 * one of these two routes.
 */
#include <filesystem>

#include "field/FieldManager.h"
#include "field/chests/BeatingChest.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/artifacts/MultidimensionalPot.h"
#include "items/chests/TreasureChestItem.h"
#include "items/kinds/ConquestItemService.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/model/ModelLibrary.h"
#include "platform/text/Localization.h"

namespace {

using Engine::Language;

// Every way loot is made, over a few thousand seeds, checked against the built content: a named item has its
// catalogue row and its name and description in both languages, and every item its icon and its model.
class LootContentTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // Models and their resource paths are loaded before an item is checked, because Check
        // looks each model up among the templates.
        Engine::ModelLibrary::LoadFolder(BuiltGameContent() / "models");
        Engine::ModelLibrary::LoadPaths(BuiltGameContent() / "resource_paths.yaml");
    }
    void TearDown() override {
        Engine::ModelLibrary::Clear();
        LootTest::TearDown();
    }

    // A failed ASSERT in here leaves this function only, so the calling loop goes on with the next
    // item. The scoped trace adds the source and the whole item to the failure message.
    void Check(const Json& item, const std::string& from) {
        ++checked_;
        SCOPED_TRACE(from + ": " + item.dump());
        for (const char* key : {"name", "type", "rarity", "model"}) ASSERT_TRUE(item.contains(key)) << key;
        const std::string name = item["name"];
        const std::string type = item["type"];
        // The stackable key marks an item that must have a catalogue row, and with it texts in
        // both languages.
        if (item.contains("stackable")) {
            ASSERT_TRUE(ItemGen::QueryItemDictFromDB(name)) << name;
            for (Language language : {Language::English, Language::Japanese}) {
                EXPECT_TRUE(Engine::Localization::Find("Item/" + name, language)) << name;
                EXPECT_TRUE(Engine::Localization::Find("ItemDesc/" + name, language)) << name;
            }
        } else if (type == "gold_generator") {
            // Gold generators are held to the texts but not to a catalogue row.
            for (Language language : {Language::English, Language::Japanese}) {
                EXPECT_TRUE(Engine::Localization::Find("Item/" + name, language)) << name;
                EXPECT_TRUE(Engine::Localization::Find("ItemDesc/" + name, language)) << name;
            }
        }
        if (type == "money" || type == "rare_stone") {
            // Money and rare stones carry an amount as text and need no icon.
            EXPECT_GT(std::stoi(item["amount"].get<std::string>()), 0);
        } else {
            ASSERT_TRUE(item.contains("icon"));
            const std::string icon = item["icon"];
            // The icon is a path without its extension.
            EXPECT_TRUE(std::filesystem::exists(BuiltGameContent() / (icon + ".svg"))) << icon;
        }
        EXPECT_TRUE(Engine::Templates::Has(item["model"].get<std::string>())) << item["model"];
    }

    int checked_ = 0;
};

TEST_F(LootContentTest, EveryLootPathYieldsWhatTheContentHolds) {
    using LootType = LootManager::LootType;
    for (int level : {1, 3, 12, 40}) {
        SetPlayerLevel(level);
        for (std::int32_t seed = 1; seed <= 400; ++seed) {
            for (int rarity : {1, 3, 4, 5, 100}) {
                // Seeding before each call makes the item depend on seed and rarity, not on the
                // calls before it; seed 2 with rarity 3 starts from 17.
                Engine::Random::Global().InitState(seed * 7 + rarity);
                Check(loot_->GetItem(false, rarity, LootType::chest, 0, G::EnemyType::none), "chest");
            }
            for (int rarity : {0, 1, 2, 5}) {
                // The remainder walks through the enemy types as the seed grows.
                const auto enemy = static_cast<G::EnemyType>(seed % Engine::EnumCount<G::EnemyType>());
                Engine::Random::Global().InitState(seed * 11 + rarity);
                Check(loot_->GetItem(false, rarity, LootType::enemy, level, enemy), "enemy");
            }
        }
    }
    // Inside a dungeon money takes the rich-man rate.
    auto& field = Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    // The field is created after the first loops, so those ran without one.
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::dungeon);
    // What is taken there is carried in the field's own storage.
    field.SetStorageDBFullPath(DBHelper::GenDBFullPath("field_storage.sqlite"));
    // The path is asked of the field manager, so it has to be set on the field first.
    Storage::CreateStorageTable(Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
    for (std::int32_t seed = 1; seed <= 300; ++seed) {
        Engine::Random::Global().InitState(seed);
        Check(Quarn::Field::BeatingChest::GenItem(20), "beating chest");
        Check(Quarn::ArtifactUtil::GenRandomArtifact(seed, false), "artifact");
        Check(Quarn::Item::TreasureChestItem::GenDragonChestItemDict(), "dragon chest");
        Check(Quarn::Item::Artifacts::MultidimensionalPot::GenMultidimensionalPotItemDict(), "pot");
        Check(Quarn::Item::ConquestItemService::GenRandomConquestItem(), "conquest");
    }
    for (auto af : Engine::EnumValues<Quarn::ArtifactUtil::AF>()) Check(Quarn::ArtifactUtil::GenItemDictt(af), "kind");

    // The named and gathered paths go through the queue; the take step stores what they give.
    HoldingPresenter presenter;
    LootManager::SetPresenter(&presenter);
    auto drain = [&] {
        // Closes the open view and advances a tenth of a second until nothing is pending. The
        // limit of 400 steps, 40 seconds of game time, keeps a stuck queue from hanging the test.
        for (int i = 0; i < 400 && (loot_->OnCheckItemDictList() || presenter.viewing); ++i) {
            presenter.viewing = false;
            Run(0.1);
        }
    };
    for (auto kind : Engine::EnumValues<MapMaterialKinds::Type>()) {
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(loot_->GetMapMaterial(1, 0, kind));
            // Emptied after each request, so that the next one does not meet a busy routine and
            // fail the assertion.
            drain();
        }
    }
    ASSERT_TRUE(loot_->GetRewardItem("random", 60));
    drain();
    // Repeated common materials are quick-got and bypass the presenter, so this covers the ones
    // that were shown.
    for (const auto& info : presenter.shown) Check(info.itemInfo, "queued");
    // Guards against loops that silently do nothing. The first part makes 4 x 400 x 9 = 14400
    // checks and the dungeon part 300 x 5 = 1500, together 15900 before the rest.
    EXPECT_GT(checked_, 15000);
}

}  // namespace
