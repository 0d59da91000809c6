// The first-start kit of a new player: the heal skill, the starting items and the marker that they were given.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/flags/Flag.h"
#include "app/startup/GameStartWeaponGen.h"
#include "app/status/RepositoryLocator.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "player/skills/SkillManager.h"

using Quarn::Models::IntStatus::KeyName;

namespace {

// The kit lands in two databases, the skill and the marker in the status database and the items in the storage
// database, which no one transaction spans. While it is being given, this flag holds the highest storage row id from
// before the items went in: a start cut short between the two finds the flag, and rows above that id tell whether
// the items already landed. So the kit is given exactly once, however the first start ends.
constexpr const char* kKitMarkFlag = "_first_kit_storage_mark";

bool KitGiven() {
    return DBHelper::Count(DBHelper::StatusDBPath(), "select count(*) from intstatus where name = ?",
                           {std::string(Engine::EnumName(KeyName::init_game))}) > 0;
}

int HighestStorageId() {
    if (!DBHelper::HasTable(DBHelper::StorageDBPath(), "storage")) return 0;
    return static_cast<int>(DBHelper::Count(DBHelper::StorageDBPath(), "select coalesce(max(id), 0) from storage"));
}

// What a new player carries: potions, rations, amnesia potions and lockpicks from the catalogue, a house seed and the
// two starting weapons.
void GiveKitItems() {
    Storage::CreateStorageTable();
    for (auto [name, count] : {std::pair{"hp_potion", 10}, {"ration", 10}, {"amnesia_potion", 5}, {"lockpick", 5}})
        Storage::AddItem2Inventory(name, "", count, false);
    const ItemGen::ItemDict seed = ItemGen::GenSeed(1, 0, G::AttributeType::wind, G::SeedType::house);
    Storage::AddItem2Inventory(seed["name"].get<std::string>(), seed.dump(), 1, false);
    Quarn::QuarnPrevious::GameStartWeaponGen::AddFirstWeapons();
}

}  // namespace

void PlayerManager::GiveFirstStartKitIfNew() {
    Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().PrepareForFirstUse();
    if (KitGiven()) return;
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    int mark = 0;
    if (Flag::Check(kKitMarkFlag)) {
        mark = Flag::GetValue(kKitMarkFlag);
        Engine::Log::Warning("the first-start kit was cut short; giving what is missing");
    } else {
        mark = HighestStorageId();
        DBTransaction tx(DBHelper::StatusDBPath());
        Quarn::Skill::SkillManager::LearnFirstSkillSet();
        Flag::InsertValue(kKitMarkFlag, mark);
        tx.Commit();
    }
    if (HighestStorageId() <= mark) {
        DBTransaction tx(DBHelper::StorageDBPath());
        GiveKitItems();
        tx.Commit();
    }
    {
        DBTransaction tx(DBHelper::StatusDBPath());
        Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().Load(KeyName::init_game, 1);
        Flag::Delete(kKitMarkFlag);
        tx.Commit();
    }
    // A skill manager that started first has read the table without heal.
    if (auto* skills = Quarn::Skill::SkillManager::Instance()) skills->LoadUnlockedSkill();
    signals_.skillCount();
}
