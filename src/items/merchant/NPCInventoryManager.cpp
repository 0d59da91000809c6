/*
 * Makes a merchant's stock from a seed and stores it in the npc_inventory table, either of the
 * inventory database or of a field's own. Stock making seeds the shared generator, draws a count,
 * then draws each item by tier or from the given types and turns it into JSON. The rows are
 * written once all items exist, and the generator gets its earlier state back at the end. The
 * order of the draws decides what a seed yields.
 */
#include "items/merchant/NPCInventoryManager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"

namespace {

using ItemDict = ItemGen::ItemDict;

// Both ends count: Draw(0, 99) has 100 outcomes, so the limits compared with it below read as
// percentages.
int Draw(int a, int b) {
    return Engine::Random::Global().Range(a, b + 1);
}

// Puts the shared generator back where it stood, however the stock's making ends: a merchant's seed must not leak
// into the draws that follow.
class RandomStateGuard {
  public:
    RandomStateGuard() : saved_(Engine::Random::Global().GetState()) {}
    ~RandomStateGuard() { Engine::Random::Global().SetState(saved_); }
    // A copy would put the saved state back a second time, undoing draws made in between.
    RandomStateGuard(const RandomStateGuard&) = delete;
    RandomStateGuard& operator=(const RandomStateGuard&) = delete;

  private:
    Engine::Random::State saved_;
};

// The player's level, which new weapons take; 1 where the scene has no player.
int PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

// A map merchant ignores the given path; a field merchant without one is refused.
std::string DatabaseOf(NPCInventoryManager::NPCPlace place, const std::optional<std::string>& fieldStorageDBFullPath) {
    if (place == NPCInventoryManager::NPCPlace::map) return DBHelper::InventoryDBPath();
    if (!fieldStorageDBFullPath || fieldStorageDBFullPath->empty())
        throw std::invalid_argument("a field merchant's stock needs the field's storage database");
    return *fieldStorageDBFullPath;
}

ItemDict Named(const std::vector<std::string>& names) {
    return ItemGen::GenItemDictByName(Utility::RandomChoice(names));
}

ItemDict Weapon(int rarity) {
    const int level = PlayerLevel();
    return ItemGen::GenWeapon(level, rarity);
}

// One roll picks the band: 20% ration, 20% potion, 15% lockpick, 5% weapon, 40% material. A roll
// of 57 is a weapon, whose rarity of 1 to 3 costs a further draw.
ItemDict NormalItem() {
    const int r = Draw(0, 99);
    if (r < 20) return ItemGen::GenItemDictByName("ration");
    if (r < 40) return ItemGen::GenItemDictByName("hp_potion");
    if (r < 55) return ItemGen::GenItemDictByName("lockpick");
    if (r < 60) {
        const int rarity = Draw(1, 3);
        return Weapon(rarity);
    }
    return Named(NPCInventoryManager::NormalMaterials);
}

// The bands are 40% material, 25% weapon of rarity 4, 15% food, 10% potion and 10% fertilizer.
ItemDict RareItem() {
    const int r = Draw(0, 99);
    if (r < 40) return Named(NPCInventoryManager::RareMaterials);
    if (r < 65) return Weapon(4);
    if (r < 80) return Named(NPCInventoryManager::Foods);
    if (r < 90) return Named(NPCInventoryManager::RarePotion);
    return Named(NPCInventoryManager::Fertilizers);
}

ItemDict VeryRareItem() {
    const int r = Draw(0, 99);
    if (r < 50) return Weapon(5);
    if (r < 90) return Named(NPCInventoryManager::VeryRareMaterials);
    // The last tenth rolls again: 0 to 32, 33 to 65 and 66 to 99 give shares of 33, 33 and 34 in
    // 100.
    const int s = Draw(0, 99);
    if (s <= 32) return ItemGen::GenItemDictByName("magick_forge");
    if (s < 66) return ItemGen::GenItemDictByName("player_warp_rune");
    return ItemGen::GenItemDictByName("ice_barrel");
}

// Only seeds and manastones can be made; another type in the list throws once it is drawn, and
// then no stock is stored.
ItemDict ItemOfType(const std::vector<G::ItemType>& itemTypeList) {
    Engine::Log::Info("Start GenSpecific Item");
    const G::ItemType type = Utility::RandomChoice(itemTypeList);
    if (type == G::ItemType::seed) {
        const int quality = Draw(85, 125);
        return ItemGen::GenCropSeed(1, 1, quality, ItemGen::CropType::random);
    }
    if (type == G::ItemType::manastone) return ItemGen::GenItemDictByName("gem_critical_damage_up");
    throw std::invalid_argument("処理が定義されていないアイテムタイプです" + std::string(Engine::EnumName(type)));
}

}  // namespace

// Older rows are not cleared, so a second call for the same merchant adds to the first stock.
// ExistInventory lets a caller test for that.
std::vector<std::string> NPCInventoryManager::GenNPCItems(NPCPlace npcPlace, std::int64_t npcID, std::int32_t seed,
                                                          int itemMinNum, int itemMaxNum,
                                                          const std::optional<std::string>& fieldStorageDBFullPath,
                                                          const std::optional<std::vector<G::ItemType>>& itemTypeList) {
    Engine::Log::Info("Start GenNPItems");
    // Must stand before InitState: the guard saves the state when it is made, and would otherwise
    // bring back the merchant's seeded one.
    RandomStateGuard restore;
    Engine::Random::Global().InitState(seed);
    // Settled before any item is drawn, so a missing path fails early; the guard still restores
    // the generator.
    const std::string db = DatabaseOf(npcPlace, fieldStorageDBFullPath);

    const int count = Draw(itemMinNum, itemMaxNum);
    std::vector<std::string> jsons;
    for (int i = 0; i < count; ++i) {
        ItemDict item;
        if (itemTypeList) {
            item = ItemOfType(*itemTypeList);
        } else {
            const int r = Draw(0, 99);
            // 80% normal, 15% rare, 5% very rare: a roll of 94 is still rare, 95 is very rare.
            item = r < 80 ? NormalItem() : r < 95 ? RareItem() : VeryRareItem();
        }
        std::string json = Quarn::Item::Item::GenJsonFromitemDict(item);
        Engine::Log::Info("{}", json);
        // The text is moved away here, so it must be logged first.
        jsons.push_back(std::move(json));
    }

    // Writing after the loop means that an item that throws leaves the table as it was.
    std::vector<DBStatement> rows;
    for (const auto& json : jsons)
        rows.push_back({"insert into npc_inventory (npc_id, json, sold) values (?, ?, 0)", {npcID, json}});
    DBHelper::MultipleInsert(db, rows);
    return jsons;
}

// Sold rows count too, so a merchant who has sold everything still has an inventory and is not
// taken for a new one.
bool NPCInventoryManager::ExistInventory(NPCPlace npcPlace, std::int64_t npcID,
                                         const std::optional<std::string>& fieldStorageDBFullPath) {
    return DBHelper::Count(DatabaseOf(npcPlace, fieldStorageDBFullPath),
                           "select count(*) from npc_inventory where npc_id = ?", {npcID}) > 0;
}

void NPCInventoryManager::DeleteMapNPCInventory(std::int64_t npcID) {
    DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "delete from npc_inventory where npc_id = ?", {npcID});
}

// Touches the given field's database only; rows with the same id elsewhere stay.
void NPCInventoryManager::DeleteFieldNPCInventory(std::int64_t npcID, const std::string& fieldStorageDBFullPath) {
    DBHelper::ExeQuery(fieldStorageDBFullPath, "delete from npc_inventory where npc_id = ?", {npcID});
}

// The table comes first because an index needs its table.
void NPCInventoryManager::CreateFieldNPCInventoryTable(const std::string& dbFullPath) {
    DBHelper::ExeQuery(dbFullPath, CreateTableQuery);
    DBHelper::ExeQuery(dbFullPath, CreateIndexQuery);
}
