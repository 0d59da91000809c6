/*
 * Keeps items as rows of a storage table, each with a name, a count, JSON and a place such as the
 * inventory or the lost items. AddItem and the Sub methods change rows inside a transaction and
 * then report the place through NotifyChanged; moving is built from these two steps. A stackable
 * catalogue item is added to one row per name and place, any other item as one row per piece.
 * Equipment is kept apart from the rows: ring slots are flags, and weapons are asked of
 * WeaponSlotAccess. An empty database path stands for the main storage database.
 */
#include "items/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/flags/Flag.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "items/ItemCatalog.h"
#include "items/ItemText.h"
#include "items/generation/RingUtility.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"

using Quarn::Item::Item;
using Quarn::Item::ItemCatalog;
namespace Text = Quarn::Item::Text;

namespace {

constexpr std::string_view kNegativeAddMessage =
    "このメソッドはアイテムを追加する処理を前提としているので負の値は処理の対象外";

// Sums are gathered in 64 bits and stop at the ends of int here instead of wrapping around.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Without a player manager the slot count of level 1 applies, and the ring methods then look at no
// slot beyond it.
int RingSlotCount() {
    PlayerManager* pm = Locator::GetPlayerManager();
    const int level = pm ? pm->PlayerLevel() : 1;
    return RingUtility::GetEquipableNum(level);
}

std::string RingFlagName(int slot) {
    return fmt::format("ring{}", slot);
}

// Empty JSON is stored as NULL, not as an empty text.
DBValue JsonValue(std::string_view json) {
    return json.empty() ? DBValue(nullptr) : DBValue(json);
}

}  // namespace

std::string Storage::Db(const std::string& dbFullPath) {
    return dbFullPath.empty() ? DBHelper::StorageDBPath() : dbFullPath;
}

// The second argument tells listeners whether the main storage database changed or another one.
void Storage::NotifyChanged(std::string_view place, const std::string& dbFullPath) {
    OnPlaceChanged(place, Db(dbFullPath) == DBHelper::StorageDBPath());
}

void Storage::CreateStorageTable(const std::string& dbFullPath) {
    // The equip table, which ReplaceEquip writes, is created in the main database only; a database
    // named by path gets just the storage table.
    if (dbFullPath.empty()) {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), CreateEquipTableQuery);
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), CreateStorageTableQuery);
    } else {
        DBHelper::ExeQuery(dbFullPath, CreateStorageTableQuery);
    }
}

// ---- adding, taking, moving ----

std::int64_t Storage::AddItem(std::string_view name, std::string_view json, int num, bool ignoreCatalog,
                              std::string_view place, const std::string& dbFullPath) {
    if (num < 1) throw std::invalid_argument(std::string(kNegativeAddMessage));
    const std::string db = Db(dbFullPath);
    auto catalog = ItemCatalog::Find(name);
    std::string stored(json);
    // The catalogue's JSON replaces the caller's unless ignoreCatalog is set. MoveItem sets it, so
    // that a piece keeps the JSON it already has.
    if (catalog && !ignoreCatalog) stored = catalog->json;

    std::int64_t id = -1;
    DBTransaction tx(db);
    if (catalog && catalog->IsStackable()) {
        auto rows = DBHelper::Read(db, "select id, num from storage where name = ? and place = ? order by id limit 1",
                                   {name, place}, 2);
        // An existing stack only has its count raised: 3 added to 5 makes 8 in the same row. The
        // row keeps its own JSON, and the one passed in is not used.
        if (!rows.empty()) {
            id = Text::ParseInt64(rows[0][0], "storage id");
            std::int64_t sum = Text::ParseInt64(rows[0][1], "num") + num;
            // The sum is 64 bits wide, so the overflow is seen before it happens. Pieces beyond
            // INT_MAX are dropped, which is why MoveItem checks the room beforehand.
            if (sum > INT_MAX) {
                Engine::Log::Warning("OverFlow at AddItem");
                sum = INT_MAX;
            }
            DBHelper::ExeQuery(db, "update storage set num = ? where id = ?", {sum, id});
        } else {
            id = DBHelper::Insert(db, "insert into storage (name, num, json, place) values (?, ?, ?, ?)",
                                  {name, num, JsonValue(stored), place});
        }
    } else {
        // A num of 3 writes three rows of count 1, so each piece has its own id and JSON. The id
        // returned is that of the last row.
        for (int i = 0; i < num; ++i)
            id = DBHelper::Insert(db, "insert into storage (name, num, json, place) values (?, 1, ?, ?)",
                                  {name, JsonValue(stored), place});
    }
    // Listeners are told after the commit; an exception before it leaves the method without a
    // commit and without a notice.
    tx.Commit();
    NotifyChanged(place, db);
    return id;
}

std::int64_t Storage::AddItem2Inventory(std::string_view name, std::string_view json, int num, bool ignoreCatalog) {
    return AddItem(name, json, num, ignoreCatalog, DefaultStoragePlace);
}

std::int64_t Storage::AddArtifact(std::string_view name, std::string_view json, int num, bool ignoreCatalog) {
    return AddItem(name, json, num, ignoreCatalog, ArtifactPlace);
}

namespace {

// Lowers the count of one row whose id and count were read inside the caller's transaction.
bool TakeFromRow(const std::string& db, std::int64_t id, int count, int num) {
    if (num < 1 || num > count) {
        Engine::Log::Error("storage row {} holds {}; taking {} is refused", id, count, num);
        return false;
    }
    // An emptied row is deleted and not left at 0: from a row of 5, taking 5 removes it and taking
    // 2 leaves 3.
    if (num == count)
        DBHelper::ExeQuery(db, "delete from storage where id = ?", {id});
    else
        DBHelper::ExeQuery(db, "update storage set num = ? where id = ?", {count - num, id});
    return true;
}

}  // namespace

bool Storage::SubItemByID(std::int64_t id, int num, const std::string& dbFullPath) {
    const std::string db = Db(dbFullPath);
    DBTransaction tx(db);
    // The place is read together with the count, because the row may be gone by the time
    // NotifyChanged needs it. Each return of false leaves the transaction uncommitted.
    auto rows = DBHelper::Read(db, "select num, place from storage where id = ?", {id}, 2);
    if (rows.empty()) {
        Engine::Log::Error("storage row {} does not exist; nothing is taken", id);
        return false;
    }
    if (!TakeFromRow(db, id, Text::ParseInt(rows[0][0], "num"), num)) return false;
    tx.Commit();
    NotifyChanged(rows[0][1], db);
    return true;
}

bool Storage::SubItemByName(std::string_view name, std::string_view place, int num, const std::string& dbFullPath) {
    const std::string db = Db(dbFullPath);
    DBTransaction tx(db);
    // Only the row with the lowest id is used. An item stored as one row per piece can therefore
    // give one piece per call, and a larger num is refused even if more rows exist.
    auto rows = DBHelper::Read(db, "select id, num from storage where name = ? and place = ? order by id limit 1",
                               {name, place}, 2);
    if (rows.empty()) {
        Engine::Log::Error("{} holds no {}; nothing is taken", place, name);
        return false;
    }
    if (!TakeFromRow(db, Text::ParseInt64(rows[0][0], "storage id"), Text::ParseInt(rows[0][1], "num"), num))
        return false;
    tx.Commit();
    NotifyChanged(place, db);
    return true;
}

// Returns the id of the row the pieces landed in, or -1 when the move is refused. Pieces that
// change place are added anew and taken from the old row, so a caller has to go on with the
// returned id.
std::int64_t Storage::MoveItem(std::int64_t itemID, int num, std::string_view toPlace,
                               const std::string& fromDBFullPath, const std::string& toDBFullPath) {
    const std::string from = Db(fromDBFullPath);
    const bool oneDatabase = DBHelper::GetDBFilePath(from) == DBHelper::GetDBFilePath(Db(toDBFullPath));
    // One text for one file, so that the calls below share the transaction.
    const std::string to = oneDatabase ? from : Db(toDBFullPath);
    auto data = GetSQLDataByID(itemID, from);
    if (!data) {
        Engine::Log::Error("storage row {} does not exist; nothing is moved", itemID);
        return -1;
    }
    if (num < 1 || num > data->Num) {
        Engine::Log::Error("storage row {} holds {}; moving {} is refused", itemID, data->Num, num);
        return -1;
    }
    // Already in place counts as success and writes nothing. The test follows the count check, so
    // asking for more than the row holds is refused here as well.
    if (oneDatabase && data->Place == toPlace) return itemID;
    // A stack that cannot take the pieces would swallow them.
    auto catalog = ItemCatalog::Find(data->Name);
    // With 2147483640 in the target stack, 7 more pieces fit and 8 do not. The sum is widened to
    // 64 bits so that the test itself cannot overflow.
    if (catalog && catalog->IsStackable() && std::int64_t{CountItemByName(data->Name, toPlace, to)} + num > INT_MAX) {
        Engine::Log::Error("{} in {} cannot take {} more; the move is refused", data->Name, toPlace, num);
        return -1;
    }

    if (!oneDatabase) {
        // Added first: a failure in between leaves a piece twice, never none.
        std::int64_t target = AddItem(data->Name, data->Json, num, true, toPlace, to);
        SubItemByID(itemID, num, from);
        return target;
    }
    DBTransaction tx(from);
    std::int64_t target = AddItem(data->Name, data->Json, num, true, toPlace, to);
    // Within one database both steps stand or fall together: if the taking is refused, the return
    // skips the commit that would have kept the added pieces.
    if (!SubItemByID(itemID, num, from)) return -1;
    tx.Commit();
    return target;
}

void Storage::ManyMovePlace(std::string_view fromPlace, std::string_view toPlace, const std::string& fromDBFullPath,
                            const std::string& toDBFullPath) {
    const std::string from = Db(fromDBFullPath);
    const bool oneDatabase = DBHelper::GetDBFilePath(from) == DBHelper::GetDBFilePath(Db(toDBFullPath));
    const std::string to = oneDatabase ? from : Db(toDBFullPath);
    // One transaction spans all the moves when both places are in the same database. Between two
    // databases each row is moved on its own, so a failure midway leaves the earlier rows moved.
    std::optional<DBTransaction> tx;
    if (oneDatabase) tx.emplace(from);
    // The list is read in full before the first move, because the moves delete and insert rows in
    // the table being read. A row whose move is refused stays where it is, and the loop goes on.
    auto rows = DBHelper::Read(from, "select id, num from storage where place = ? order by id", {fromPlace}, 2);
    for (const auto& row : rows)
        MoveItem(Text::ParseInt64(row[0], "storage id"), Text::ParseInt(row[1], "num"), toPlace, from, to);
    if (tx) tx->Commit();
}

void Storage::DeleteItemsByPlace(std::string_view place, const std::string& dbFullPath) {
    const std::string db = Db(dbFullPath);
    DBHelper::ExeQuery(db, "delete from storage where place = ?", {place});
    NotifyChanged(place, db);
}

// Changes the JSON alone and sends no change notice; an unknown id matches no row and changes
// nothing.
void Storage::UpdateItemJsonByID(std::int64_t itemID, std::string_view json, const std::string& dbFullPath) {
    DBHelper::ExeQuery(Db(dbFullPath), "update storage set json = ? where id = ?", {JsonValue(json), itemID});
}

// ---- reading and counting ----

std::optional<Quarn::DB::ItemSQLData> Storage::GetSQLDataByID(std::int64_t id, const std::string& dbFullPath) {
    auto rows = DBHelper::Read(Db(dbFullPath), "select id, name, num, json, place from storage where id = ?", {id}, 5);
    if (rows.empty()) return std::nullopt;
    const auto& r = rows.front();
    // The columns are taken by position, so the select list and the fields of ItemSQLData have to
    // keep the same order.
    return Quarn::DB::ItemSQLData{Text::ParseInt64(r[0], "storage id"), r[1], Text::ParseInt(r[2], "num"), r[3], r[4]};
}

int Storage::CountItemByID(std::int64_t id, const std::string& dbFullPath) {
    auto rows = DBHelper::Read(Db(dbFullPath), "select num from storage where id = ?", {id});
    return rows.empty() ? 0 : Text::ParseInt(rows.front(), "num");
}

// A stack is a single row, so the first row holds its whole count. For an item stored as one row
// per piece the result only tells whether there is one. HasItem and CountArtifact inherit this.
int Storage::CountItemByName(std::string_view name, std::string_view place, const std::string& dbFullPath) {
    auto rows = DBHelper::Read(
        Db(dbFullPath), "select num from storage where name = ? and place = ? order by id limit 1", {name, place});
    return rows.empty() ? 0 : Text::ParseInt(rows.front(), "num");
}

bool Storage::HasItem(std::string_view itemName, std::string_view place, int num) {
    return CountItemByName(itemName, place) >= num;
}

int Storage::CountArtifact(std::string_view artifactName) {
    return CountItemByName(artifactName, ArtifactPlace);
}

// Counts the pieces of every type, also those that SumCountableItem leaves out because they take
// no room.
int Storage::SumAllItem(std::string_view place, const std::string& dbFullPath) {
    std::int64_t sum = 0;
    for (const std::string& n : DBHelper::Read(Db(dbFullPath), "select num from storage where place = ?", {place}))
        sum += Text::ParseInt(n, "num");
    return ClampToInt(sum);
}

int Storage::SumCountableItem(std::string_view place, const std::string& dbFullPath) {
    return SumCountableItem(Item::GetAllItemInfo(Db(dbFullPath), place));
}

int Storage::SumCountableItem(const std::vector<ItemInfo>& itemInfos) {
    std::int64_t sum = 0;
    // Three seeds add 3 to the sum, while a stack of twenty materials adds nothing.
    for (const ItemInfo& info : itemInfos) sum += CountCountableItemCount(info);
    return ClampToInt(sum);
}

int Storage::CountCountableItemCount(const ItemInfo& itemInfo) {
    // An item whose type names no member (none stored) takes room like any other.
    auto type = Engine::ParseEnum<G::ItemType>(itemInfo.type).value_or(G::ItemType::none);
    return IsCountableItemType(type) ? itemInfo.num : 0;
}

// These three types never use up capacity, so they can be picked up with a full inventory as far
// as the space checks here are concerned.
bool Storage::IsCountableItemType(G::ItemType itemType) {
    return itemType != G::ItemType::material && itemType != G::ItemType::manastone &&
           itemType != G::ItemType::equipment_flagment;
}

bool Storage::IsInMainInventory(std::int64_t id) {
    auto rows = DBHelper::Read(DBHelper::StorageDBPath(), "select place from storage where id = ?", {id});
    return !rows.empty() && rows.front() == DefaultStoragePlace;
}

// ---- equipment ----

int Storage::GetWeaponID() {
    return Quarn::Item::Weapons::usecase::WeaponSlotAccess().GetCurrentEquipItemID();
}

std::vector<int> Storage::GetEquipRingIDList() {
    std::vector<int> ids;
    for (int slot = 1, n = RingSlotCount(); slot <= n; ++slot) {
        // Slots count from 1, as the flags "ring1", "ring2" and so on. A missing flag reads as -1,
        // and any value of 0 or below means an empty slot.
        int id = Flag::TryGetValue(RingFlagName(slot), -1);
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

std::vector<int> Storage::GetAllEquipedItemIDs() {
    std::vector<int> ids = Quarn::Item::Weapons::usecase::WeaponSlotAccess().GetEquipItemIDs();
    for (int id : GetEquipRingIDList()) ids.push_back(id);
    return ids;
}

// Gives the lowest free slot: with ring1 holding item 12 and ring2 at -1 the answer is "ring2".
// Nothing is reserved until EquipRing writes the flag.
std::optional<std::string> Storage::GetUnequipRingFlagname() {
    for (int slot = 1, n = RingSlotCount(); slot <= n; ++slot) {
        std::string name = RingFlagName(slot);
        if (Flag::TryGetValue(name, -1) <= 0) return name;
    }
    Engine::Log::Warning("装備可能な状態のリング装備フラグはありません");
    return std::nullopt;
}

void Storage::EquipRing(int itemID, const std::optional<std::string>& fName) {
    // A flag name passed in is used as it is, and a ring already in that slot is overwritten. The
    // search for a free slot runs only without a name.
    std::optional<std::string> name = fName ? fName : GetUnequipRingFlagname();
    if (!name) {
        Engine::Log::Error("装備可能なフラグ名なし");
        return;
    }
    Flag::UpdateOrInsertValue(*name, itemID);
}

void Storage::UnequipRing(int itemID) {
    for (int slot = 1, n = RingSlotCount(); slot <= n; ++slot) {
        std::string name = RingFlagName(slot);
        if (Flag::TryGetValue(name, -1) == itemID) {
            // The flag stays and is set to -1, the value the other ring methods read as empty.
            // Only the first slot holding the item is cleared.
            Flag::UpdateOrInsertValue(name, -1);
            return;
        }
    }
    Engine::Log::Warning("該当するリング装備フラグはありません");
    Engine::Log::Warning("指輪を外すのに失敗しました");
}

void Storage::ReplaceEquip(int itemID) {
    // The row is written under id 1 whatever the item, so that a conflicting earlier row is
    // replaced.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "insert or replace into equip (id, item_id) values (1, ?)", {itemID});
}

// ---- capacity ----

int Storage::GetAdditionalInventory() {
    int flags = 0;
    const std::string db = DBHelper::StatusDBPath();
    // Reading from a missing table would fail, so the flags then count as 0; the effects below are
    // still added.
    if (!DBHelper::HasTable(db, "flag")) {
        Engine::Log::Warning("おそらく初期起動のためflagテーブルをもつDBがない");
    } else {
        for (const std::string& name : DBHelper::Read(db, "select name from flag"))
            if (name.starts_with(AdditionalInventoryFlagPrefix)) ++flags;
    }
    std::int64_t extra = std::int64_t{flags} * UnitAdditionalInventorySize;
    // Each effect adds its own number of slots directly, not multiplied by the unit size as the
    // flags are.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        for (InventoryLimitUP* up : hook->MySceneObject().GetComponents<InventoryLimitUP>()) extra += up->Num();
    return ClampToInt(extra);
}

// The player manager's figure comes first; the base of 100 plus the additional slots serves only
// while there is none.
int Storage::MaxInventoryNow() {
    if (PlayerManager* pm = Locator::GetPlayerManager()) return pm->MaxInventory();
    return ClampToInt(std::int64_t{100} + GetAdditionalInventory());
}

// Becomes negative when the inventory holds more than its maximum.
int Storage::GetInventorySpace(const PlayerManager& pm) {
    return pm.MaxInventory() - SumCountableItem(DefaultStoragePlace);
}

bool Storage::HasEnoughInventorySpace(int requireNum) {
    // With 98 of 100 slots in use, a request for 2 passes and one for 3 does not.
    return std::int64_t{MaxInventoryNow()} - SumCountableItem(DefaultStoragePlace) >= requireNum;
}

void Storage::UpdateAdditionalHouseStorage() {
    int flags = 0;
    // LIKE takes '_' for any character: only names that really begin with the prefix count.
    std::string pattern(AdditionalHouseStorageFlagName);
    pattern.push_back('%');
    for (const auto& [name, value] : Flag::GetDictByLike(pattern))
        if (name.starts_with(AdditionalHouseStorageFlagName)) ++flags;
    // The result is kept in shared state, which GetMaxHouseStorage(false) and HouseStorageSpace
    // use without counting again. It has to be refreshed after a house storage flag is added.
    AdditionalHouseStorage = ClampToInt(std::int64_t{flags} * UnitAdditionalHouseStorageSize);
}

int Storage::GetMaxHouseStorage(bool updateAdditionalNum) {
    if (updateAdditionalNum) UpdateAdditionalHouseStorage();
    return defaultHouseStorageNum + AdditionalHouseStorage;
}

int Storage::HouseStorageSpace() {
    return GetMaxHouseStorage(false) - SumCountableItem(HouseStoragePlace);
}

// ---- defeat ----

int Storage::ChooseRandomItemID(std::string_view place, bool ignoreEquipedItem) {
    const std::vector<int> equipped = GetAllEquipedItemIDs();
    const std::vector<ItemInfo> infos = Item::GetAllOwnItemInfo(place);
    // An empty place must be left before the draw, which would have no valid index to give.
    if (infos.empty()) return -1;
    // The draw is among rows, not pieces: a stack of 50 is as likely to be hit as a single item.
    const int drawn = Engine::Random::Global().Range(0, static_cast<int>(infos.size()));
    const ItemInfo& info = infos[static_cast<std::size_t>(drawn)];
    // Items of rarity 0 are never chosen. A spared item ends the call with -1 and is not replaced
    // by a second draw.
    if (info.rarity == 0) return -1;
    if (ignoreEquipedItem && std::find(equipped.begin(), equipped.end(), info.id) != equipped.end()) return -1;
    return info.id;
}

std::vector<Storage::ItemInfo> Storage::LostItems() {
    // This reseeds the shared generator, so draws made elsewhere afterwards continue from this
    // seed too.
    Engine::Random::Global().InitState(Utility::TimeAndFrameSeed());
    // Gives 1 to 3 tries, since the upper end is excluded.
    const int pieces = Engine::Random::Global().Range(1, 4);
    std::vector<ItemInfo> lost;
    for (int k = 0; k < pieces; ++k) {
        const int id = ChooseRandomItemID(DefaultStoragePlace);
        // A try without a result is not repeated, so fewer pieces than drawn, or none, may be
        // lost.
        if (id == -1) continue;
        // The info is read before the move, which may delete the row. Each try looks at the
        // inventory afresh, so one stack can lose several pieces and appear in the list more than
        // once.
        lost.push_back(Item::GetOwnItemInfoByID(id));
        MoveItem(id, 1, LostItemPlace);
    }
    return lost;
}
