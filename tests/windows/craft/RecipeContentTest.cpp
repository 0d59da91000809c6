#include <map>
#include <set>

#include "field/chests/BeatingChest.h"
#include "field/gather/PickUpRules.h"
#include "field/objects/FieldDungeonCrystal.h"
#include "field/objects/FieldManaTree.h"
#include "items/ItemGen.h"
#include "items/ItemNames.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/artifacts/MultidimensionalPot.h"
#include "items/chests/TreasureChestItem.h"
#include "items/kinds/AlchemyTable.h"
#include "items/kinds/ConquestItemService.h"
#include "items/kinds/MMEProvider.h"
#include "items/loot/LootTest.h"
#include "items/merchant/NPCInventoryManager.h"
#include "items/recipes/RecipeCatalog.h"
#include "items/weapons/EquipmentFlagment.h"
#include "story/quests/MainQuestList.h"
#include "story/quests/QuestDict.h"
#include "windows/shops/HeartCoinShopLogic.h"
#include "windows/shops/RSShopUI.h"

namespace {

using Quarn::Item::RecipeCatalog;
using Quarn::Item::RecipeInfo;

// Whether a new player can come by every item of the catalogue and make every recipe. What the game hands out is
// gathered by running its own sources over many seeds (the first kit, chests, drops, gathering, merchants, quest
// rewards, the house's shops, artifacts, the field's gifts); the recipes then add what they make, station by station,
// as long as their level, their flag, their ingredients and the station itself can be had.
class RecipeContentTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(BuiltGameContent() / "recipe_catalog.sqlite"));
        std::filesystem::copy_file(BuiltGameContent() / "recipe_catalog.sqlite",
                                   data_.Path() / "recipe_catalog.sqlite");
        NPCInventoryManager::CreateFieldNPCInventoryTable(DBHelper::InventoryDBPath());
    }

    void Add(const Json& item, const std::string& from) {
        if (!item.contains("name")) return;
        const std::string name = item["name"];
        if (!sources_.contains(name)) sources_[name] = from;
    }
    void AddName(std::string_view name, const std::string& from) {
        if (!sources_.contains(std::string(name))) sources_[std::string(name)] = from;
    }

    void GatherSources() {
        using LootType = LootManager::LootType;
        // The first kit of a new player.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from intstatus where name = 'init_game'");
        player_->GiveFirstStartKitIfNew();
        for (const auto& name : DBHelper::Read(DBHelper::StorageDBPath(), "select name from storage"))
            AddName(name, "first kit");
        // Chests and drops at every level.
        for (int level : {1, 3, 6, 9, 12, 15, 18, 21, Quarn::Player::PlayerEXP::MaxLevel}) {
            SetPlayerLevel(level);
            for (std::int32_t seed = 1; seed <= 150; ++seed) {
                for (int rarity : {1, 2, 3, 4, 5, 100}) {
                    Engine::Random::Global().InitState(seed * 7 + rarity);
                    Add(loot_->GetItem(false, rarity, LootType::chest, 0, G::EnemyType::none), "chest");
                }
                for (int rarity : {0, 1, 2, 5}) {
                    for (auto enemy : Engine::EnumValues<G::EnemyType>()) {
                        Engine::Random::Global().InitState(seed * 11 + rarity);
                        Add(loot_->GetItem(false, rarity, LootType::enemy, level, enemy), "drop");
                    }
                }
            }
        }
        const ItemGen& gen = Engine::Object::Create("ItemGen").AddComponent<ItemGen>();
        for (std::int32_t seed = 1; seed <= 400; ++seed) {
            Engine::Random::Global().InitState(seed);
            Add(Quarn::Field::BeatingChest::GenItem(20), "beating chest");
            Add(Quarn::ArtifactUtil::GenRandomArtifact(seed, false), "artifact");
            Add(Quarn::Item::TreasureChestItem::GenDragonChestItemDict(), "dragon chest");
            Add(Quarn::Item::Artifacts::MultidimensionalPot::GenMultidimensionalPotItemDict(), "pot");
            Add(Quarn::Item::ConquestItemService::GenRandomConquestItem(), "conquest");
            Add(ItemGen::GenFertilizerAtRandom(), "fertilizer");
            for (int kind = 1; kind <= static_cast<int>(Quarn::Field::PickUpRules::Type::tree); ++kind) {
                Engine::Random random(seed);
                AddName(
                    Quarn::Field::PickUpRules::ChooseItem(random, static_cast<Quarn::Field::PickUpRules::Type>(kind)),
                    "gathering");
            }
            for (auto kind : Engine::EnumValues<MapMaterialKinds::Type>()) Add(gen.GenMapMaterial(1, 1, kind), "map");
        }
        for (auto af : Engine::EnumValues<Quarn::ArtifactUtil::AF>())
            Add(Quarn::ArtifactUtil::GenItemDictt(af), "artifact");
        // Merchants: their stock, and the gem and seed merchants'.
        for (std::int32_t seed = 1; seed <= 400; ++seed) {
            for (const auto& json :
                 NPCInventoryManager::GenNPCItems(NPCInventoryManager::NPCPlace::map, seed, seed, 8, 8))
                Add(Json::parse(json), "merchant");
            for (const auto& json : NPCInventoryManager::GenNPCItems(NPCInventoryManager::NPCPlace::map, seed, seed, 4,
                                                                     4, std::nullopt, {{G::ItemType::manastone}}))
                Add(Json::parse(json), "gem merchant");
        }
        // What the field's objects give.
        AddName(Quarn::Field::FieldManaTree::FruitName, "mana tree");
        AddName(Quarn::Field::FieldDungeonCrystal::GiftName, "dungeon crystal");
        // The chest the raid dragon leaves when it falls.
        AddName(Quarn::Item::ItemNames::DragonChest, "raid dragon");
        // Quest rewards of the "random" kind, through the loot queue.
        HoldingPresenter presenter;
        LootManager::SetPresenter(&presenter);
        ASSERT_TRUE(loot_->GetRewardItem("random", 40));
        for (int i = 0; i < 400 && (loot_->OnCheckItemDictList() || presenter.viewing); ++i) {
            presenter.viewing = false;
            Run(0.1);
        }
        for (const auto& info : presenter.shown) AddName(info.itemInfo.value("name", ""), "quest reward");
        LootManager::SetPresenter(nullptr);
        // The master quests' rewards: a named item, or a seed of the chest kind at rarity 4 to 6.
        for (const auto& quest : Quarn::Quest::MainQuestList::Get()) {
            if (quest.rewardType == "item") {
                const auto reward = Quarn::Quest::QuestDict::FromJson(quest.rewardJson);
                ASSERT_TRUE(reward) << quest.name;
                if (auto item = reward->Get("item"); item && *item != "random") AddName(*item, "main quest");
            } else if (quest.rewardType == "seed") {
                for (int level : {1, 5, 10, 15, 20, Quarn::Player::PlayerEXP::MaxLevel})
                    for (int rarity = 4; rarity <= 6; ++rarity)
                        Add(ItemGen::GenSeed(level, rarity, G::AttributeType::normal, G::SeedType::chest),
                            "main quest");
            }
        }
        // The house's shops: the rare-stone and heart-coin goods; the extra-experience shop's artifact is the random
        // artifact above.
        for (const auto& good : RSShopUI::GenItems()) Add(good, "rare-stone shop");
        for (const auto& product : Quarn::Shops::HeartShopProductCreateService().Create())
            Add(product.ItemDict(), "heart-coin shop");
    }

    // The station a recipe is made at, as an item the player must own; the house workbench needs none.
    static std::optional<std::string> StationItem(const RecipeInfo& recipe) {
        if (recipe.method == "alchemy") return std::string(AlchemyTable::ItemName);
        if (recipe.method == "cooking") return std::string("campfire");
        if (recipe.method == "big_craft") return std::string("big_workbench");
        return std::nullopt;
    }

    // Makes every recipe it can until nothing new comes; gives the recipes never made.
    std::vector<std::string> MakeWhatCanBeMade(const std::vector<RecipeInfo>& recipes) {
        std::set<std::string> flags;
        std::set<std::string> made;
        for (bool more = true; more;) {
            more = false;
            for (const RecipeInfo& recipe : recipes) {
                if (made.contains(recipe.name)) continue;
                if (!recipe.requierFlag.empty() && !flags.contains(recipe.requierFlag)) continue;
                if (auto station = StationItem(recipe); station && !sources_.contains(*station)) continue;
                bool ready = true;
                for (const auto& [name, count] : RecipeCatalog::ParseRequireItems(recipe.requireItemJson)) {
                    if (name == "sec") continue;
                    if (name == "mme") {
                        ready = ready && (count <= 0 || sources_.contains(std::string(MMEProvider::ItemName)));
                        continue;
                    }
                    ready = ready && sources_.contains(name);
                }
                if (!ready) continue;
                made.insert(recipe.name);
                more = true;
                if (recipe.type == "flag") {
                    flags.insert(recipe.name);
                    // The resolver takes weapons apart into the fragments of their kind.
                    if (recipe.name == RecipeCatalog::ManaResolverFlag)
                        for (const auto& [type, fragment] : EquipmentFlagment::WeaponFlagmentDict)
                            AddName(fragment, "mana resolver");
                } else
                    AddName(recipe.name, "recipe");
            }
        }
        std::vector<std::string> never;
        for (const RecipeInfo& recipe : recipes)
            if (!made.contains(recipe.name)) never.push_back(recipe.name);
        return never;
    }

    std::map<std::string, std::string> sources_;
};

TEST_F(RecipeContentTest, ANewPlayerCanComeByEveryCatalogueItemAndMakeEveryRecipe) {
    GatherSources();
    const auto recipes = RecipeCatalog::RecipesUpToLevel(Quarn::Player::PlayerEXP::MaxLevel);
    EXPECT_GE(recipes.size(), 40u);
    EXPECT_EQ(MakeWhatCanBeMade(recipes), std::vector<std::string>{}) << "recipes that can never be made";
    std::vector<std::string> missing;
    for (const auto& name : DBHelper::Read(DBHelper::ItemCatalogPath(), "select name from item order by id"))
        if (!sources_.contains(name)) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{}) << "catalogue items that nothing gives";
}

}  // namespace
