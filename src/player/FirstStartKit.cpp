// The first-start kit of a new player: the heal skill, the starting items and the marker that they were given.
#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/flags/Flag.h"
#include "app/status/RepositoryLocator.h"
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

void GiveKitItems() {
    // TODO(item storage): 10 hp_potion, 10 ration, 5 amnesia_potion and 5 lockpick into the inventory, a house seed
    // (level 1, rarity 0), then the two starting weapons.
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
