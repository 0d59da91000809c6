/*
 * Takes a field's record when the scene wakes, keeps it in fieldParam_ and writes changes back
 * through FieldDB. The record comes from the database, the scene's built-in copy or
 * staticFieldParam, depending on the built-in record's genType. The static path helpers find the
 * running manager through Locator and build database paths from its field name, or from
 * staticFieldParam when there is no manager. Awake therefore has to register the manager and
 * obtain the record before other code asks for the current field's databases.
 */
#include "field/FieldManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/sound/ContextBGM.h"
#include "field/db/FieldObjectService.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/OrbitCamera.h"
#include "player/effects/PlayerEffectHook.h"
#include "story/quests/QuestManager.h"
#include "worldmap/db/MapObjectService.h"

namespace Quarn::Field {

// The dot keeps map id and seed apart: 17 with 5 gives 17.5 and 1 with 75 gives 1.75, where plain
// digits would give 175 for both.
std::string FieldManager::GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed) {
    return fmt::format("{}{}.{}", Engine::EnumName(fieldType), mapObjID, seed);
}

bool FieldManager::IsDungeonType(FieldType type) {
    return std::find(DungeonTypes.begin(), DungeonTypes.end(), type) != DungeonTypes.end();
}

bool FieldManager::CanPutItem() const {
    if (fieldParam_.unstable) return false;
    return fieldParam_.type == FieldType::farm || IsOwn();
}

// The count is taken before the new item is stored: at 30 the answer is still true and a 31st may
// be placed, at 31 it is false.
bool FieldManager::CanPutItemAnyMore() const {
    return Storage::SumAllItem(FieldStoragePutPlaceName, GetFullPath4AccessFieldStorageDB(false)) <=
           DefaultMaxPutItemNum;
}

// ---- databases ----

namespace {

// A registered manager decides even while its own name is empty, and the path helpers then return
// empty text. The handed-over record is used only when there is no manager.
std::string CurrentFieldName() {
    if (auto* manager = Locator::GetFieldManager()) return manager->FieldName();
    return FieldManager::staticFieldParam.fieldName;
}

std::string AsPath(bool getFilePath, const std::filesystem::path& file) {
    return getFilePath ? file.string() : std::string(DBHelper::DBPathPrefix) + file.string();
}

}  // namespace

std::string FieldManager::CurrentFieldDBPath() {
    return GetFullPath4AccessFieldDB(false);
}

std::string FieldManager::GetFullPath4AccessFieldDB(bool getFilePath, const std::optional<std::string>& fieldName) {
    const std::string name = fieldName ? *fieldName : CurrentFieldName();
    // Outside a field there is no field database.
    if (name.empty()) return {};
    return AsPath(getFilePath, FieldDB::ObjectDBFile(name));
}

std::string FieldManager::GetFullPath4AccessFieldStorageDB(bool getFilePath,
                                                           const std::optional<std::string>& fieldName) {
    // The override stands for the current field only, so a caller that names a field gets that
    // field's own file. It is held as a connection text and is converted when a file path is
    // wanted.
    if (!fieldName)
        if (auto* manager = Locator::GetFieldManager(); manager && !manager->storageDBOverride_.empty())
            return getFilePath ? DBHelper::GetDBFilePath(manager->storageDBOverride_) : manager->storageDBOverride_;
    const std::string name = fieldName ? *fieldName : CurrentFieldName();
    if (name.empty()) return {};
    return AsPath(getFilePath, FieldDB::StorageDBFile(name));
}

void FieldManager::CreateFieldObjectTable(const std::string& dbFullPath) {
    DBHelper::ExeQuery(dbFullPath, FieldObject::CreateTableQuery);
}

std::vector<FieldObjectInfo> FieldManager::GetFieldObjectInfoArrayFromDB(const std::string& dbPathWithPrefix) {
    return DB::FieldObjectService::GetFieldObjectInfoArrayFromDB(dbPathWithPrefix);
}

// ---- the player ----

Engine::Object* FieldManager::PlayerTrans() {
    auto* player = Locator::GetFieldPlayer();
    if (!player) throw std::runtime_error("FieldPlayer was not found");
    return &player->Owner();
}

void FieldManager::SetOrbitCameraTarget(Engine::Object* go) {
    if (auto* orbit = Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>()) orbit->SetFollowTarget(go);
}

// ---- the record ----

void FieldManager::Awake() {
    // Registration comes first because the static helpers reach the manager through Locator.
    Locator::ProvideFieldManager(this);
    TapHandler();
    warpedIn_ = FieldPlayer::WarpPos.has_value();
    ObtainRecord();
    Quarn::Quest::QuestManager::Init();
    // Reads the record just obtained, so this has to follow ObtainRecord; a scene without a record
    // shows no notice.
    if (hasRecord_ && fieldParam_.genType == GenType::develop && !developerNoticeCanvas.empty())
        Engine::Templates::Instantiate(developerNoticeCanvas);
    if (!Locator::GetPlayerEffectHook()) {
        Engine::Log::Warning("no player-effect holder in the field; one is made");
        Engine::Object& effects = Engine::Object::Create(PlayerEffectHook::kTag);
        effects.SetTag(PlayerEffectHook::kTag);
        effects.AddComponent<PlayerEffectHook>();
    }
}

// Sets fieldParam_ and hasRecord_ together. For unique and develop fields the stored record wins
// over the built-in one, so a new name or state survives the next visit. The built-in record is
// saved when nothing is stored yet, or when isRestDB skips the load and so overwrites what was
// there.
void FieldManager::ObtainRecord() {
    switch (inspectorFieldParam.genType) {
        case GenType::unique:
        case GenType::develop: {
            const std::string& name = inspectorFieldParam.fieldName;
            std::optional<FieldDB::FieldParam> stored = isRestDB ? std::nullopt : FieldDB::TryLoad(name);
            if (stored) {
                fieldParam_ = *stored;
            } else {
                fieldParam_ = inspectorFieldParam;
                FieldDB::Save(name, fieldParam_);
            }
            hasRecord_ = true;
            return;
        }
        // The handed-over record is copied even when its name fails the check; hasRecord_, not
        // fieldParam_, tells whether there is a field to load.
        case GenType::random:
            fieldParam_ = staticFieldParam;
            // Nobody handed a record over (the scene was loaded on its own): there is no field to load.
            hasRecord_ = FieldDB::IsSafeFieldName(fieldParam_.fieldName);
            if (!hasRecord_)
                Engine::Log::Error("the field scene {} was loaded without its field's record",
                                   inspectorFieldParam.sceneName);
            return;
        default:
            // A manager made by code without a scene (tests) keeps what its maker sets.
            if (inspectorFieldParam == FieldDB::FieldParam{}) return;
            Engine::Log::Error("inspectorFieldParam.genTypeの設定が不適切です。フィールドをロードできません");
            return;
    }
}

// A record without a name has no place to be stored, so nothing is written.
void FieldManager::SaveFieldParam() {
    if (!fieldParam_.fieldName.empty()) FieldDB::Save(fieldParam_.fieldName, fieldParam_);
}

void FieldManager::OnDestroy() {
    // The loading panel may still be up when the scene ends in the middle of a load.
    if (loadCanvas_) Engine::Object::Destroy(*loadCanvas_);
}

// The record is saved before the map is touched, so a missing map row costs only a warning. A
// negative mapObjID means there is no entrance to rename, and the map is not asked at all.
void FieldManager::ChangeReadableName(std::string newName) {
    fieldParam_.readableName = newName;
    if (!fieldParam_.fieldName.empty()) SaveFieldParam();
    ShowReadableName();
    if (fieldParam_.mapObjID >= 0 &&
        !Quarn::WorldMap::MapObjectService::ChangeReadableName(fieldParam_.mapObjID, newName))
        Engine::Log::Warning("the entrance of {} has no map row; only its record is renamed", fieldParam_.fieldName);
}

}  // namespace Quarn::Field
