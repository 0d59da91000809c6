#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "items/generation/MapMaterialKinds.h"
#include "items/loot/GotItemInfoQueue.h"
#include "items/loot/GotItemLootInfo.h"
#include "items/loot/HowGot.h"
#include "items/loot/ILootPresenter.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Routine.h"

class MapChest;

namespace Quarn::Item::Loot {

// The one place where the game hands items to the player. Chests, drops, gathering, rewards, crafts and gifts all
// become item dictionaries that are queued one record per item, then shown one at a time by the presentation
// routine; the take step stores each.
//
// Chest and drop loot is reproducible: the shared generator is seeded with the chest's or the enemy's seed and a
// fixed number of draws is thrown away first, so everyone who opens the same chest at the same level gets the same
// items. The order of the draws below is part of that contract.
class LootManager : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(LootType, int, chest, enemy, map_material, quest)

    static constexpr float sWait50msec = 0.05f;
    static constexpr float sWait500msec = 0.5f;
    // Rings drop only for item levels of at least this.
    static constexpr int RingAppearLevel = 3;
    // The chest-opening effect placed where a map chest opens.
    static constexpr const char* kChestOpenEffectPath = "Prefabs/Effect/ChestOpen";

    // The scene's loot manager, searched again once the cached one has gone with its scene.
    static LootManager* Instance();

    // Who shows the got items; without one they are taken at once. The presenter must outlive its registration.
    static void SetPresenter(ILootPresenter* presenter);
    static ILootPresenter& Presenter();
    // Shows the got item in the item window (the inventory opened first), or takes it at once where the scene has
    // no window for it.
    static void ShowLootItemViewer(const GotItemLootInfo& gotItemLootInfo) { Presenter().Show(gotItemLootInfo); }
    // The presentation routine runs or a got item is on view.
    static bool IsGettingItem();

    // A world-map chest. Its caller opens it only while no presentation runs. The quality bonus is not used.
    void OpenChest(MapChest& mapChest, std::int8_t quantityBonus, std::int8_t qualityBonus);
    // A field chest: items of at most the chest's and the player's level. The quality bonus is not used.
    void OpenFieldChest(std::int32_t seed, int rarity, std::int8_t quantityBonus, std::int8_t qualityBonus,
                        int chestLevel);
    // The drop of a defeated enemy, at most of the player's level. False while a presentation runs.
    bool GetDropItem(int rarity, std::int32_t seed, G::EnemyType enemyType, int enemyLevel);
    // What a world-map material gives: two for a large crystal, else one. False while a presentation runs.
    bool GetMapMaterial(int rarity, std::int32_t seed, MapMaterialKinds::Type materialType);

    // One loot item of a chest or an enemy; a maxItemLevel of 0 is the player's level. With insertDB it is also put
    // into the inventory.
    ItemDict GetItem(bool insertDB, int rarity, LootType lootType, int maxItemLevel, G::EnemyType enemyType);

    // Queues the given items. With checkInventorySpace, refused with a toast when the inventory lacks room for all
    // of them; refused silently while loot is being got.
    bool GetSpecificItems(const std::vector<ItemDict>& itemList, HowGot howGot, bool checkInventorySpace);
    bool GetSpecificItem(const ItemDict& itemDict, HowGot howGot);
    // Catalogue items by name, how-got none; a name the catalogue lacks throws after the earlier ones were queued.
    bool GetItemsByName(const std::vector<std::string>& nameList);
    bool GetItemByName(std::string_view name);
    bool GetItemsByName(std::string_view name, int num);
    bool GetMoney(int amount);
    bool GetRareStone(int amount);
    // num quest rewards of that name; "random" draws each from a table of potions and gems.
    bool GetRewardItem(std::string_view name, int num);

    // The got item now presented.
    const GotItemLootInfo& GetGotItemLootInfo() const { return gotItemLootInfo_; }
    // True while the presentation routine runs; the routine raises and lowers it (a test may stand in for it).
    bool OnCheckItemDictList() const { return onCheckItemDictList_; }
    void SetOnCheckItemDictList(bool running) { onCheckItemDictList_ = running; }
    // The last item made or presented.
    const ItemDict& LastItemDict() const { return itemDict_; }
    int QueuedCount() const { return gotItemInfoQueue_.Count(); }

    // The artifact test of a chest: one value draw.
    static bool IsArtifactFromChest(int rarity);
    // The item type of one loot item: one draw. Only chest and enemy have tables.
    static G::ItemType ChoseItemType(LootType lootType);
    // The item rarity by the source's rarity: one draw, none for 100.
    static int RandomChoseItemRarityByRarity(int rarity);
    // The draws of a chest's item count, before the quantity bonus.
    static int ChoseMapChestItemNum(int rarity);
    static int ChoseFieldChestItemNum(int rarity);
    // One draw whose value no seed keeps: 0 to 3 below player level 4, else 0 to 99.
    static int ChoseElement();

  protected:
    void Awake() override;

  private:
    // Every chest's first steps: the draws seeded from the chest, empty results; a chest that holds an artifact
    // gives it alone, and then true.
    bool StartChest(std::int32_t seed, int rarity);
    void Register(const ItemDict& item, HowGot howGot);
    void BeginPresentation();
    Engine::Routine CheckItemDictList();
    ItemDict GenSeedItem(int level, int rarity);

    GotItemInfoQueue gotItemInfoQueue_;
    GotItemLootInfo gotItemLootInfo_;
    ItemDict itemDict_ = ItemDict::object();
    MapChest* mapChest_ = nullptr;
    bool onCheckItemDictList_ = false;
};

}  // namespace Quarn::Item::Loot
