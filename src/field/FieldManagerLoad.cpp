// Entering a field: its databases on the first visit, the placeholders' seeded rows, the daily respawn, and the
// objects built from their rows one a frame behind the loading panel, then the load-end steps.
#include <cmath>
#include <filesystem>

#include "app/db/DBHelper.h"
#include "app/sound/ContextBGM.h"
#include "app/templates/OnFieldInitPrefabLoader.h"
#include "app/util/Utility.h"
#include "battle/damage/DamageCalc.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldNameHelper.h"
#include "field/PlayerFieldLocationSaver.h"
#include "field/db/FieldObjectService.h"
#include "field/npc/FieldEnemyBehaviour.h"
#include "items/Storage.h"
#include "items/kinds/MagickMap.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/navigation/NavSurface.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "player/activity/PlayerActivityManager.h"
#include "story/GameEvent.h"
#include "story/Xmas2019.h"
#include "ui/fields/DungeonEscapeUI.h"
#include "worldmap/environment/EnvironmentEffectManager.h"
#include "worldmap/light/AbstractLightManager.h"

namespace Quarn::Field {
namespace {

// BuildFromRow compares a chest row's path with this text exactly, so a row holding any other
// spelling of the path keeps its usual look during the event.
constexpr const char* kArtifactCubePath = "Prefabs/Field/Chest/ArtifactCube";
constexpr const char* kXmasArtifactCubePath = "Prefabs/Field/Chest/XmasArtifactCube";

std::int32_t NowSec() {
    return static_cast<std::int32_t>(Engine::Clock::UnixTime());
}

// Does nothing without a canvas or without its GeneralFieldLoadUI, so a missing or already
// destroyed loading panel does not stop the load.
void SetLoadText(Engine::Object* canvas, float share) {
    if (!canvas) return;
    if (auto* ui = canvas->GetComponent<GeneralFieldLoadUI>()) ui->SetText(GeneralFieldLoadUI::GenProgressText(share));
}

}  // namespace

// The order matters: the tables must exist before anything is spawned into them, and both spawners
// read the scene's placeholders, so these are destroyed only afterwards. Without a record only the
// music starts.
void FieldManager::Start() {
    ContextBGM::Play();
    if (!hasRecord_) return;
    PrepareDatabases();
    const std::string objectDB = GetFullPath4AccessFieldDB(false);
    // On a first visit CallSpawners has just set lastSpawnTime to the present, so the time
    // measured here is close to zero.
    if (IsRespawnDue(NowSec(), fieldParam_.lastSpawnTime)) CallReSpawners();
    NPCInventoryManager::CreateFieldNPCInventoryTable(GetFullPath4AccessFieldStorageDB(false));
    DestroyPlaceholders();
    Quarn::Field::FieldEnemyBehaviour::UpdatePlayerDetectRange();
    // The routine goes on after Start has returned. It takes the path by value because the local
    // string is gone by then.
    StartRoutine(LoadFieldObjects(objectDB));
    ShowReadableName();
    // The shown name depends on the current language, so the label is written again at each
    // change.
    languageConnection_ = Engine::Localization::LanguageChanged().Connect([this] { ShowReadableName(); });
}

// Whether the object database file exists decides if this is a first visit. That has to be asked
// before CreateFieldObjectTable runs, since opening the database would create the file. The answer
// stays in isFirstVisit_ for RunLoadEndSteps.
void FieldManager::PrepareDatabases() {
    const std::string file = GetFullPath4AccessFieldDB(true);
    isFirstVisit_ = !Engine::Files::Exists(file);
    if (!isFirstVisit_) {
        if (fieldParam_.genType == GenType::develop && isRestDB && Utility::IsRunOnEditor()) {
            Engine::Log::Info("Rest DB:{}", file);
            // The rows go but the tables stay, so this branch has no need to create them again
            // before the spawners below write new rows.
            DBHelper::ExeQuery(GetFullPath4AccessFieldDB(false), "delete from field_object");
            DBHelper::ExeQuery(GetFullPath4AccessFieldStorageDB(false), "delete from storage");
        }
        InitMovePoints(file);
        if (isRestDB) CallSpawners();
        return;
    }
    // SQLite creates a missing database file but not a missing folder, so the folder comes first.
    Engine::Files::CreateFolder(std::filesystem::path(file).parent_path());
    CreateFieldObjectTable(GetFullPath4AccessFieldDB(false));
    Storage::CreateStorageTable(GetFullPath4AccessFieldStorageDB(false));
    InitMovePoints(file);
    CallSpawners();
}

// Only placeholders with an ISpawnable use up a number: of three placeholders where the second has
// none, the first gets 0 and the third gets 1. The time is saved at the end, and the next respawn
// is measured from it.
void FieldManager::CallSpawners() {
    int callCount = 0;
    // Scene order is the order of the scene's description, so every device spawns the same field.
    for (FieldObject* placeholder : Engine::World::Get().FindObjectsOfType<FieldObject>()) {
        auto* spawnable = placeholder->Owner().GetComponent<ISpawnable>();
        if (!spawnable) continue;
        spawnable->SetParam4Spawn(callCount++);
    }
    fieldParam_.lastSpawnTime = NowSec();
    SaveFieldParam();
}

// Puts objects back only where no stored row has the same position. The stored positions are read
// once before the loop, so a row added by one ReSpawn is not seen by the placeholders after it.
void FieldManager::CallReSpawners() {
    Engine::Log::Info("CallReSpawners");
    const auto stored = DB::FieldObjectService::GetFieldObjectPosArray(GetFullPath4AccessFieldDB(true));
    int count = 0;
    for (FieldObject* placeholder : Engine::World::Get().FindObjectsOfType<FieldObject>()) {
        auto* respawnable = placeholder->Owner().GetComponent<IReSpawnable>();
        if (!respawnable) continue;
        const glm::vec3 at = respawnable->Position();
        bool taken = false;
        for (const glm::vec3& pos : stored) {
            const glm::vec3 d = pos - at;
            // Squared distance, so the limit is 1e-5 units. A stored object 0.001 away on one axis
            // gives 1e-6, which is above the limit, and the place counts as free.
            if (glm::dot(d, d) < 1e-10f) {
                taken = true;
                break;
            }
        }
        if (taken) {
            Engine::Log::Info("ReSpawn: already exist object at ({}, {}, {})", at.x, at.y, at.z);
            continue;
        }
        // The count rises only for placeholders that do respawn; occupied places leave no gaps in
        // it.
        respawnable->ReSpawn(BaseReSpawnCoef, count++);
    }
    // Stamped even when every place was taken, so the wait for the next respawn starts again
    // either way.
    fieldParam_.lastSpawnTime = NowSec();
    SaveFieldParam();
}

// Runs before the loading routine starts, so it cannot catch objects built from rows. A
// FieldObject without ISpawnable is left in the scene.
void FieldManager::DestroyPlaceholders() {
    for (FieldObject* placeholder : Engine::World::Get().FindObjectsOfType<FieldObject>(true))
        if (placeholder->Owner().GetComponent<ISpawnable>()) Engine::Object::Destroy(placeholder->Owner());
}

// The event's look is put on a copy of the row and nothing is written back here, so the stored
// path stays the ordinary one and the usual cube returns when the event is over.
void FieldManager::BuildFromRow(const FieldObjectInfo& info, bool xmas) {
    FieldObjectInfo built = info;
    if (xmas && info.objType == FieldObject::Type::chest && info.resourcePath == kArtifactCubePath)
        built.resourcePath = kXmasArtifactCubePath;
    Quarn::Asset::OnFieldInitPrefabLoader(built).TryLoad();
}

// The event is asked about once, before the first wait, so all chests of one load look alike even
// if the event ends meanwhile.
Engine::Routine FieldManager::LoadFieldObjects(std::string dbPathWithPrefix) {
    const bool xmas = GameEvent::IsOnEvent(Xmas2019::Name);
    Engine::Object* canvas = Engine::Templates::Instantiate(LoadCanvasResPath);
    loadCanvas_ = canvas ? Engine::Handle<Engine::Object>(*canvas) : nullptr;
    SetLoadText(canvas, 0.0f);
    // Gives the panel a frame to appear at zero before the rows are read. From here on the canvas
    // is reached through the handle, because it may be destroyed between frames.
    co_await Engine::NextFrame{};
    const std::vector<FieldObjectInfo> rows = GetFieldObjectInfoArrayFromDB(dbPathWithPrefix);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Move points are skipped without spending a frame, yet they count in the total: with four
        // rows, the last a move point, the text ends at 0.75.
        if (rows[i].objType == FieldObject::Type::move_point) continue;
        BuildFromRow(rows[i], xmas);
        SetLoadText(loadCanvas_.Get(), static_cast<float>(i + 1) / static_cast<float>(rows.size()));
        co_await Engine::NextFrame{};
    }
    // Reached directly when there are no rows. The panel goes only after these steps, so it still
    // covers the player being put in place.
    RunLoadEndSteps();
    if (loadCanvas_) Engine::Object::Destroy(*loadCanvas_);
}

// Runs once all rows are built. The farm tutorial is tried before the IRunAfterLoadFieldObjects
// callbacks and the dungeon ones after them. The loaded_ flag is set last, so whoever sees it true
// can rely on every step here having been run.
void FieldManager::RunLoadEndSteps() {
    using Tutorial = PlayerActivityManager::Tutorial;
    PlayerActivityManager* tutorials = PlayerActivityManager::Instance();
    if (fieldParam_.type == FieldType::farm && tutorials) tutorials->TryTutorial(Tutorial::farm, "farm");
    int callCount = 0;
    for (auto* after : Engine::World::Get().FindObjectsOfType<IRunAfterLoadFieldObjects>())
        after->RunAfterLoadFieldObjects(callCount++);
    if (fieldParam_.type == FieldType::dungeon && tutorials) tutorials->TryTutorial(Tutorial::dungeon, "dungeon");
    if (fieldParam_.unstable && tutorials) tutorials->TryTutorial(Tutorial::unstable_dungeon, "unstable-dungeon");
    ResumePlayerPosition();
    if (auto* player = Locator::GetFieldPlayer()) player->IsIndoor(true);
    if (isFirstVisit_ && IsDungeon())
        MagickMap::GetMagickMap(1, fieldParam_.fieldName,
                                FieldNameHelper::ShownName(fieldParam_.fieldName, fieldParam_.readableName));
    auto& world = Engine::World::Get();
    if (auto* weather = world.FindObjectOfType<Quarn::EnvironmentEffect::EnvironmentEffectManager>())
        weather->CheckClimateAndSetEffect();
    if (auto* light = world.FindObjectOfType<AbstractLightManager>()) light->UpdateLightIntensity();
    DamageCalc::UpdatePlayerResist();
    // The stored objects stand now: the walkable mesh is built again around them.
    if (auto* surface = world.FindObjectOfType<Engine::NavSurface>()) surface->RequestBuild();
    loaded_ = true;
}

// Each way out sets endResumePosition_, even without a player, so code waiting for it is not held
// up. MoveWarpDstPos stands left of warpedIn_ because it does the moving; the other way round, a
// true warpedIn_ would skip the call.
void FieldManager::ResumePlayerPosition() {
    FieldPlayer* player = Locator::GetFieldPlayer();
    if (!player) {
        Engine::Log::Warning("no field player to put at its place");
        endResumePosition_ = true;
        return;
    }
    // A warp's destination wins over the place saved before it: the avatar may already stand there, moved when it
    // started, so the saved place is never read once a warp brought the player in.
    const bool warped = player->MoveWarpDstPos() || warpedIn_;
    if (!warped && PlayerFieldLocationSaver::ExistLocationData()) {
        try {
            const auto saved = PlayerFieldLocationSaver::Load();
            // A place saved in another field means nothing here; it falls through and is replaced
            // below.
            if (saved.fieldName == fieldParam_.fieldName) {
                player->MovePos(saved.position);
                endResumePosition_ = true;
                return;
            }
        } catch (const std::exception& e) {
            Engine::Log::Warning("the saved location is not used: {}", e.what());
        }
    }
    // Reached after a warp, with no saved place, with one from another field or with one that
    // failed to load. The record then names this field and the player's present position.
    PlayerFieldLocationSaver::Save(player->Owner().Position(), fieldParam_.fieldName);
    endResumePosition_ = true;
}

// Looks for the label inside the window first and by its name in the whole scene when there is no
// window. With no label at all it returns early and the window is left as it was.
void FieldManager::ShowReadableName() {
    // The map canvas keeps the window hidden until a field names itself there.
    Engine::Object* canvas = Engine::World::Get().Find("MapCanvas");
    Engine::Object* window = canvas ? canvas->FindDeep("FieldNameWindow", true) : nullptr;
    Engine::Object* label = window ? window->FindDeep("FieldName", true) : Engine::World::Get().Find("FieldName");
    if (!label) return;
    if (auto* text = label->GetComponent<Engine::Ui::Label>())
        text->SetText(FieldNameHelper::ShownName(fieldParam_.fieldName, fieldParam_.readableName));
    if (window) window->SetActive(!fieldParam_.readableName.empty());
}

}  // namespace Quarn::Field
