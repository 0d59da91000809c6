// Ending a visit: the forced retreat, the exit, carrying items out or losing them, the last enemy, conquest and
// clear.
#include <limits>

#include "app/db/DBHelper.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "story/quests/QuestManager.h"
#include "ui/fields/DungeonEscapeUI.h"

namespace Quarn::Field {
namespace {

constexpr std::int32_t kNeverExpires = std::numeric_limits<std::int32_t>::max();
constexpr const char* kMonsterHunterQuest = "MonsterHunterQuestStart";

// The scene that a leave has already ended, known by its first root object.
Engine::Handle<Engine::Object>& LeftScene() {
    static Engine::Handle<Engine::Object> scene;
    return scene;
}

}  // namespace

// Compares the active scene's first root object with the one remembered from the last leave. The
// first call remembers it and returns true, and a second call in the same scene finds it and
// returns false. A scene without root objects cannot be remembered, so there each call returns
// true.
bool FieldManager::LeaveSceneOnce() {
    auto& roots = Engine::World::Get().ActiveScene().Roots();
    Engine::Object* scene = roots.empty() ? nullptr : roots.front().get();
    if (scene && LeftScene().Get() == scene) return false;
    LeftScene() = scene ? Engine::Handle<Engine::Object>(*scene) : nullptr;
    return true;
}

// Saving is stopped before the saved place is deleted; in the other order the player could write
// it again.
void FieldManager::ForgetLocation() {
    if (auto* player = Locator::GetFieldPlayer()) player->StopLocationSave();
    PlayerFieldLocationSaver::Delete();
}

// The old lost items are deleted before the carried ones move to the same place, or the new loss
// would be deleted with them. Old drops go even when nothing countable is carried, so each retreat
// ends the chance to recover the previous loss.
bool FieldManager::LeaveCarriedItemsBehind(const std::string& fieldStorageDB) {
    Storage::DeleteItemsByPlace(Storage::LostItemPlace, fieldStorageDB);
    for (FieldObject* object : Engine::World::Get().FindObjectsOfType<FieldObject>(true))
        if (object->ObjType() == FieldObject::Type::dungeon_drop && !object->Owner().IsDestroyQueued())
            object->Delete(true);
    // Materials and the other kinds that take no room are no loss: they stay carried.
    if (Storage::SumCountableItem(Storage::DefaultStoragePlace, fieldStorageDB) <= 0) return false;
    Storage::ManyMovePlace(Storage::DefaultStoragePlace, Storage::LostItemPlace, fieldStorageDB, fieldStorageDB);
    glm::vec3 at{0.0f};
    if (auto* player = Locator::GetFieldPlayer()) at = player->Owner().Position();
    if (FieldObject* drop = FieldObject::MakeInstance(DungeonLostDropPrefabResPath, at, glm::vec3(0.0f))) {
        drop->SetObjType(FieldObject::Type::dungeon_drop);
        drop->Insert2DB(DungeonLostDropPrefabResPath, std::nullopt, true);
    } else {
        Engine::Log::Error("the lost items' drop could not be made; its items wait in the field's storage");
    }
    return true;
}

// The guard comes before any change. The items are left behind before the house loads, because
// that step needs the player's position and the drops of the running scene. Its result is not
// used: a player who carries nothing still goes home.
void FieldManager::EscapeFromDungeon() {
    if (!LeaveSceneOnce()) {
        Engine::Log::Warning("the player has already left this field");
        return;
    }
    Engine::Templates::Instantiate(Quarn::Scene::SceneChangeService::kLoadingCanvasPath);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::runAwaySE, 0.4f);
    ForgetLocation();
    LeaveCarriedItemsBehind(GetFullPath4AccessFieldStorageDB(false));
    Engine::World::Get().LoadScene(std::string(G::HouseSceneName));
}

void FieldManager::OnExitDungeonByEntrace() {
    DungeonEscapeUI::Open(DungeonEscapeUI::Mode::entrance,
                          Utility::Translate("etc/would_you_like_to_bring_items_from_dungeon", true));
}

int FieldManager::GetItemsFromDungeon(int maxNum) {
    return MoveCarriedRows(GetFullPath4AccessFieldStorageDB(false), maxNum);
}

// A row moves with its full count but adds one to moved. A row that fails is logged and does not
// use up the limit: with maxNum 2 and rows A, B and C where B fails, A and C come out and 2 is
// returned.
int FieldManager::MoveCarriedRows(const std::string& fieldDB, int maxNum) {
    int moved = 0;
    for (const auto& info : Quarn::Item::Item::GetAllItemInfo(fieldDB, Storage::DefaultStoragePlace)) {
        if (moved >= maxNum) break;
        if (Storage::MoveItem(info.id, info.num, Storage::DefaultStoragePlace, fieldDB, {}) < 0) {
            Engine::Log::Warning("the carried row {} ({}) did not come out of the dungeon", info.id, info.name);
            continue;
        }
        ++moved;
    }
    return moved;
}

int FieldManager::GetCurrentFieldGetItemNum() {
    return Storage::SumCountableItem(Storage::DefaultStoragePlace, GetFullPath4AccessFieldStorageDB(false));
}

// The dying enemy is still counted, so 1 means it is the last. With two left, the first death sees
// 2 and returns, and the second sees 1 and shows the message.
void FieldManager::OnFieldEnemyDead() {
    if (CountEnemies() != 1) return;
    Utility::TransToast("Field/you_defeated_all_enemies_here", true, std::string(SpeakerPaths::notifySE));
    TryClearMonsterHunterQuest();
}

// A dungeon that is already owned does not qualify, and neither does any state other than share or
// cleared. Here the last enemy must be gone, so the count has to be 0.
bool FieldManager::IsConquerable() const {
    if (!IsDungeon()) return false;
    if (fieldParam_.state != FieldState::share && fieldParam_.state != FieldState::cleared) return false;
    return CountEnemies() == 0;
}

// State and expiry are both set before the save, so the record is written once with the two in
// step. The map row gets the same expiry, but only when the field has an entrance id and the
// map_object table exists.
void FieldManager::OnConquer() {
    if (!IsDungeon()) return;
    Utility::TransToast("Field/conquered_dungeon", true, std::string(SpeakerPaths::CelebrationSE));
    fieldParam_.state = FieldState::own;
    fieldParam_.expireTime = kNeverExpires;
    if (fieldParam_.mapObjID > 0 && DBHelper::HasTable(DBHelper::MapDBPath(), "map_object"))
        DBHelper::ExeQuery(DBHelper::MapDBPath(), "update map_object set expire_time = ? where id = ?",
                           {kNeverExpires, fieldParam_.mapObjID});
    SaveFieldParam();
    TryClearMonsterHunterQuest();
}

void FieldManager::TryClearMonsterHunterQuest() const {
    // Only the first dungeon counts, not the other dungeons of the map.
    if (fieldParam_.type == FieldType::dungeon)
        Quarn::Quest::QuestManager::TryClearActiveQuestByName(kMonsterHunterQuest);
}

void FieldManager::OnClear() {
    // Owned ranks above cleared: clearing an own dungeon again must not take the ownership away.
    if (fieldParam_.state != FieldState::own) fieldParam_.state = FieldState::cleared;
    SaveFieldParam();
    Utility::TransToast("Field/win_dungeon_master", true, std::string(SpeakerPaths::decisionSE2));
}

// Counts by tag alone, so an enemy without EnemyTag would hold up neither the last-enemy message
// nor a conquest.
int FieldManager::CountEnemies() const {
    return static_cast<int>(Engine::World::Get().FindAllWithTag(EnemyTag).size());
}

}  // namespace Quarn::Field
