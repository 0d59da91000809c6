#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/G.h"
#include "app/config/ItemSQLData.h"
#include "items/Item.h"
#include "platform/core/Enum.h"
#include "platform/core/Signal.h"

class PlayerManager;

// Everything the player owns is a row of the table storage: the main storage database holds the inventory, the
// artifacts, the house storage and what defeats took; every field has a storage database of its own with the same
// table. This is the only code that writes those rows. An empty database path means the main storage database.
//
// Counts stay between 1 and 2147483647: adding saturates with a warning, and taking more than a row holds is refused
// before anything is written. A move within one database lands in one transaction; across two databases the target
// gets its pieces first, so that a failure in between can duplicate a piece but never lose one.
class Storage {
  public:
    using ItemInfo = Quarn::Item::Item::ItemInfo;

    static constexpr std::string_view DefaultStoragePlace = "inventory";
    static constexpr std::string_view LostItemPlace = "lost";
    static constexpr std::string_view ArtifactPlace = "artifact";
    static constexpr std::string_view HouseStoragePlace = "house_storage";

    static constexpr std::string_view CreateEquipTableQuery =
        "create table if not exists equip (id integer primary key autoincrement, item_id integer)";
    static constexpr std::string_view CreateStorageTableQuery =
        "create table if not exists storage (id integer primary key autoincrement, name text, num integer, json "
        "text, place text)";

    static constexpr int defaultHouseStorageNum = 50;
    static constexpr int UnitAdditionalHouseStorageSize = 25;
    static constexpr std::string_view AdditionalHouseStorageFlagName = "add_house_storage";
    static constexpr std::string_view AdditionalInventoryFlagPrefix = "add_inventory";
    static constexpr int UnitAdditionalInventorySize = 5;
    // The house storage's bonus, recomputed by UpdateAdditionalHouseStorage.
    static inline int AdditionalHouseStorage = 0;

    // Raised after a change of a place, with the place and whether it was the main database: the inventory and
    // house-storage counters listen to it.
    static inline Engine::Signal<std::string_view, bool> OnPlaceChanged;

    // Without a path: equip, then storage, in the main database. With one: storage in that database.
    static void CreateStorageTable(const std::string& dbFullPath = {});

    // ---- adding, taking, moving ----

    // Adds num pieces (num below 1 throws std::invalid_argument). A catalogue item is stored with the catalogue's
    // JSON unless ignoreCatalog; a catalogue-stackable item stacks on its row of that place. The id of the row that
    // took the pieces (the last one made, for one row per piece).
    static std::int64_t AddItem(std::string_view name, std::string_view json, int num, bool ignoreCatalog,
                                std::string_view place, const std::string& dbFullPath = {});
    static std::int64_t AddItem2Inventory(std::string_view name, std::string_view json, int num = 1,
                                          bool ignoreCatalog = false);
    static std::int64_t AddArtifact(std::string_view name, std::string_view json, int num = 1,
                                    bool ignoreCatalog = false);
    // Taking exactly the count deletes the row; taking more than it holds (or from no row) is refused and logged.
    // Whether the pieces were taken.
    static bool SubItemByID(std::int64_t id, int num = 1, const std::string& dbFullPath = {});
    static bool SubItemByName(std::string_view name, std::string_view place, int num = 1,
                              const std::string& dbFullPath = {});
    // Moves num pieces of a row to a place (and database); the pieces keep the row's own JSON. The id of the target
    // row, or -1 when the move was refused (more than the row holds, or no row).
    static std::int64_t MoveItem(std::int64_t itemID, int num, std::string_view toPlace,
                                 const std::string& fromDBFullPath = {}, const std::string& toDBFullPath = {});
    // Every row of a place, each with its whole count, in row order.
    static void ManyMovePlace(std::string_view fromPlace, std::string_view toPlace, const std::string& fromDBFullPath,
                              const std::string& toDBFullPath);
    static void DeleteItemsByPlace(std::string_view place, const std::string& dbFullPath);
    static void UpdateItemJsonByID(std::int64_t itemID, std::string_view json, const std::string& dbFullPath = {});

    // ---- reading and counting ----

    static std::optional<Quarn::DB::ItemSQLData> GetSQLDataByID(std::int64_t id, const std::string& dbFullPath = {});
    static int CountItemByID(std::int64_t id, const std::string& dbFullPath = {});
    // By name: for stackable items, which have one row per place.
    static int CountItemByName(std::string_view name, std::string_view place, const std::string& dbFullPath = {});
    static bool HasItem(std::string_view itemName, std::string_view place, int num = 1);
    // The artifacts of that name in place "artifact"; any named enumeration member (ArtifactUtil::AF) or a name.
    static int CountArtifact(std::string_view artifactName);
    template <Engine::NamedEnum AF>
    static int CountArtifact(AF artifact) {
        return CountArtifact(Engine::EnumName(artifact));
    }
    // Sums stop at 2147483647.
    static int SumAllItem(std::string_view place, const std::string& dbFullPath = {});
    static int SumCountableItem(std::string_view place, const std::string& dbFullPath = {});
    static int SumCountableItem(const std::vector<ItemInfo>& itemInfos);
    static int CountCountableItemCount(const ItemInfo& itemInfo);
    // Materials, manastones and equipment fragments take no room.
    static bool IsCountableItemType(G::ItemType itemType);
    static bool IsInMainInventory(std::int64_t id);

    // ---- equipment ----

    // The weapon of the current weapon slot while it lies in the inventory; -1 otherwise.
    static int GetWeaponID();
    static std::vector<int> GetEquipRingIDList();
    // The filled weapon slots, then the ring slots.
    static std::vector<int> GetAllEquipedItemIDs();
    // "ring1", "ring2", ...: the first empty ring slot the player's level allows, or nothing (with a warning).
    static std::optional<std::string> GetUnequipRingFlagname();
    static void EquipRing(int itemID, const std::optional<std::string>& fName = std::nullopt);
    static void UnequipRing(int itemID);
    static void ReplaceEquip(int itemID);

    // ---- capacity ----

    static int GetAdditionalInventory();
    // The registered player's MaxInventory; without one, 100 and the additional inventory.
    static int MaxInventoryNow();
    static int GetInventorySpace(const PlayerManager& pm);
    static bool HasEnoughInventorySpace(int requireNum);
    static void UpdateAdditionalHouseStorage();
    static int GetMaxHouseStorage(bool updateAdditionalNum = false);
    static int HouseStorageSpace();

    // ---- defeat ----

    // One row of the place drawn uniformly (one draw); -1 when the place is empty or the drawn item is of rarity 0
    // or equipped (with ignoreEquipedItem).
    static int ChooseRandomItemID(std::string_view place, bool ignoreEquipedItem = true);
    // Takes one to three pieces from the inventory to "lost"; the infos of the rows they came from.
    static std::vector<ItemInfo> LostItems();

  private:
    static std::string Db(const std::string& dbFullPath);
    static void NotifyChanged(std::string_view place, const std::string& dbFullPath);
};
