#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/registry/Locator.h"
#include "field/FieldDB.h"
#include "field/FieldObject.h"
#include "field/FieldObjectInfo.h"
#include "field/FieldPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {

class FieldTapHandler;

// The manager of a field scene. When the scene wakes it takes the field's record; when it starts it prepares the
// field's databases, lets the scene's placeholders write their seeded rows on the first visit, respawns gathering
// points once a day and builds every stored object from its row, one a frame, behind a loading panel. It also reads
// the field's taps and hands the chosen action to the tapped object, and ends the visit. Each of those features
// lives in a file of its own (FieldManagerLoad.cpp, FieldManagerTap.cpp, FieldManagerLeave.cpp, ...).
class FieldManager : public Engine::Component {
  public:
    using FieldType = Quarn::Field::FieldType;
    using FieldState = Quarn::Field::FieldState;
    using GenType = Quarn::Field::GenType;
    using InteractType = FieldObject::InteractType;

    static constexpr std::string_view FieldDBDirName = "field";
    static constexpr std::string_view FieldStorageDBPathPrefix = "storage";
    static constexpr std::string_view FieldStoragePutPlaceName = "put";
    static constexpr const char* InteractContextCanvasResPath = "Prefabs/UI/InteractiveContextCanvas";
    static constexpr const char* DungeonLostDropPrefabResPath = "Prefabs/Field/DungeonLostDrop";
    static constexpr const char* LoadCanvasResPath = "Prefabs/UI/GeneralFieldLoadCanvas";
    static constexpr int DefaultMaxPutItemNum = 30;
    static constexpr std::array<std::string_view, 1> OnGUIIgnoreUIElementNameArray{"SkillInfoText"};
    static constexpr std::array<FieldType, 5> DungeonTypes{FieldType::dungeon, FieldType::castle_dungeon,
                                                           FieldType::cave_dungeon, FieldType::snow_dungeon,
                                                           FieldType::forest_dungeon};
    // Every physics layer but 12, which holds what taps pass through.
    static constexpr int interactLayerMask = -4097;
    // A day: gathering points grow again once this much has passed since the last spawn.
    static constexpr std::int64_t FieldMaterialRespawnSec = 86400;
    static constexpr float BaseReSpawnCoef = 0.1f;

    // ---- set by the scene's designer ----
    // Rewrite the built-in record (and, for a developer's field on a desktop build, empty its databases) and spawn
    // again.
    bool isRestDB = false;
    // The notice shown in a developer's field.
    std::string developerNoticeCanvas;
    // The scene's built-in record; its genType says how the record is obtained.
    FieldDB::FieldParam inspectorFieldParam;

    // ---- the field's record ----
    // The scene's field manager, or nothing outside field scenes.
    static FieldManager* Instance() { return Locator::GetFieldManager(); }
    const FieldDB::FieldParam& FieldParam() const { return fieldParam_; }
    const std::string& FieldName() const { return fieldParam_.fieldName; }
    const std::string& ReadableName() const { return fieldParam_.readableName; }
    FieldType CurrentFieldType() const { return fieldParam_.type; }
    FieldState State() const { return fieldParam_.state; }
    static bool IsDungeonType(FieldType type);
    bool IsDungeon() const { return IsDungeonType(fieldParam_.type); }
    bool IsOwn() const { return fieldParam_.state == FieldState::own; }
    bool IsConquered() const { return IsOwn(); }
    bool IsOwnDungeon() const { return IsDungeon() && IsOwn(); }
    // What is got in such a dungeon stays in the field's storage unless it is a quest reward.
    bool IsNotOwnDungeon() const { return IsDungeon() && !IsOwn(); }
    // Items may stand in the farm and in an own field, never in an unstable one.
    bool CanPutItem() const;
    // Checked before a placement, so a field holds at most one more than the limit.
    bool CanPutItemAnyMore() const;
    // The record's parts one at a time, for code that makes a manager without a scene (tests, tools); the scene
    // sets the whole record when it wakes.
    void SetCurrentFieldType(FieldType type) { fieldParam_.type = type; }
    void SetState(FieldState state) { fieldParam_.state = state; }
    void SetFieldParam(const FieldDB::FieldParam& param) { fieldParam_ = param; }
    // Whether the scene has started with a record: false in a scene whose record could not be obtained.
    bool HasRecord() const { return hasRecord_; }
    bool EndResumePosition() const { return endResumePosition_; }
    bool IsFirstVisit() const { return isFirstVisit_; }

    // The record of the field being entered, handed over by whoever sends the player there; kept across scenes.
    static inline FieldDB::FieldParam staticFieldParam;
    static void SetStaticFieldParam(const FieldDB::FieldParam& param) { staticFieldParam = param; }
    // "{0}{1}.{2}": the type's name, the map object id and the seed (castle_dungeon17.5).
    static std::string GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed);

    // ---- the field's databases ----
    // The connection text of the current field's object database.
    static std::string CurrentFieldDBPath();
    // The object or storage database of a field (the current one when no name is given): a plain file path when
    // getFilePath is true, else a connection text; empty text outside a field.
    static std::string GetFullPath4AccessFieldDB(bool getFilePath,
                                                 const std::optional<std::string>& fieldName = std::nullopt);
    static std::string GetFullPath4AccessFieldStorageDB(bool getFilePath,
                                                        const std::optional<std::string>& fieldName = std::nullopt);
    // Puts the current field's storage database elsewhere (tests that make a manager without a scene).
    void SetStorageDBFullPath(std::string path) { storageDBOverride_ = std::move(path); }
    static void CreateFieldObjectTable(const std::string& dbFullPath);
    static std::vector<FieldObjectInfo> GetFieldObjectInfoArrayFromDB(const std::string& dbPathWithPrefix);

    // ---- the player ----
    // The field player's object; throws "FieldPlayer was not found" when there is none.
    static Engine::Object* PlayerTrans();
    // The play camera follows the object, when the scene has one.
    static void SetOrbitCameraTarget(Engine::Object* go);

    // ---- loading (FieldManagerLoad.cpp) ----
    // Writes every placeholder's seeded row, with callCount counting the placeholders in scene order, then stamps
    // lastSpawnTime. Placeholders are the scene's FieldObjects that carry an ISpawnable.
    void CallSpawners();
    // Lets each gathering point whose place has no row grow again, then stamps lastSpawnTime.
    void CallReSpawners();
    // Whether the respawners are due: a full day since the last spawn.
    static bool IsRespawnDue(std::int64_t now, std::int64_t lastSpawnTime) {
        return now - lastSpawnTime > FieldMaterialRespawnSec - 1;
    }
    // The move points' layout from the rows of the object database (a plain file path).
    void InitMovePoints(const std::string& dbFilePath);
    // Builds every stored object from its row, one a frame, behind the loading panel, then runs the load-end steps.
    Engine::Routine LoadFieldObjects(std::string dbPathWithPrefix);
    // The row's object, made from its template; for the row loader and for tests.
    static void BuildFromRow(const FieldObjectInfo& info, bool xmas);
    // Whether loading has ended (the load-end steps ran).
    bool IsLoaded() const { return loaded_; }

    // ---- Taps, the interaction menu and walking to act (FieldManagerTap.cpp, tap/FieldTapHandler) ----
    // The object of the last tap, interactable or not.
    Engine::Object* ClickedObject() const;
    void SetClickedObject(Engine::Object* go);
    // The field object of the last talk.
    FieldObject* GetTalkingObject() const;
    // Runs the menu's choice on the tapped object, at once or once the figure has walked within its reach; throws
    // for a type that has no action.
    void Interact(InteractType itype);
    // Stops the walk and the action it leads to, and closes the menu.
    void CancelInteractAndMove();
    // Forgets go as the tapped object and closes its menu, when it is the tapped object.
    void DeactivateInteract(const Engine::Object* go);
    void DestroyInteractContextCanvas();
    void RemoveOutlines();
    void StopPlayerMove();
    // The reader of the field's taps, beside the manager; made when the manager wakes.
    FieldTapHandler& TapHandler();
    // ---- end of taps ----

    // ---- leaving, conquest and clear (FieldManagerLeave.cpp) ----
    // Field enemies carry this tag; the field is clear of enemies when no object has it.
    static constexpr const char* EnemyTag = "FieldEnemy";
    // The forced retreat: carried items are lost to one lost-item drop, and the player wakes in the house. Once a
    // scene: a second call before the house loads does nothing.
    static void EscapeFromDungeon();
    // The exit: asks whether to bring the carried items out.
    static void OnExitDungeonByEntrace();
    // Moves at most maxNum whole rows of the carried items to the main inventory; gives how many moved.
    static int GetItemsFromDungeon(int maxNum);
    // The countable carried items of the current field.
    static int GetCurrentFieldGetItemNum();
    // The exit's way of carrying out, on a field's storage database: whole rows in stored order, at most maxNum;
    // items that take no room come out as well. The number of rows moved.
    static int MoveCarriedRows(const std::string& fieldStorageDB, int maxNum);
    // The retreat's loss: the last retreat's lost items and drops go, and the carried items become the lost items
    // with one drop where the player stands. Nothing moves when nothing countable is carried; true when it did.
    static bool LeaveCarriedItemsBehind(const std::string& fieldStorageDB);
    // An enemy dies in the field; called while it still stands.
    void OnFieldEnemyDead();
    bool IsConquerable() const;
    void OnConquer();
    // Clears the unusual wizard's quest when the field is the first dungeon.
    void TryClearMonsterHunterQuest() const;
    void OnClear();
    // The own dungeon's new name goes into its record and onto its world-map entrance; an entrance whose row has
    // gone is left out, and the record still keeps the name.
    void ChangeReadableName(std::string newName);
    // Writes the record back.
    void SaveFieldParam();
    // The three exits that leave a field for good forget the saved place, and the avatar stops saving it.
    static void ForgetLocation();
    // Marks the running scene as left; false when it was left already (by a retreat or the escape dialog), for a
    // second leave in the same scene would delete the items the first one left behind.
    static bool LeaveSceneOnce();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend class FieldManagerLoader;

    void ObtainRecord();
    void PrepareDatabases();
    void DestroyPlaceholders();
    void RunLoadEndSteps();
    void ResumePlayerPosition();
    void ShowReadableName();
    // The number of enemy objects in the scene (field enemies and NPCs that fight).
    int CountEnemies() const;

    FieldDB::FieldParam fieldParam_;
    bool hasRecord_ = false;
    bool isFirstVisit_ = false;
    bool endResumePosition_ = false;
    bool loaded_ = false;
    // A warp's destination was pending when the scene woke.
    bool warpedIn_ = false;
    std::string storageDBOverride_;
    Engine::Handle<Engine::Object> loadCanvas_;
    // The field's name follows a change of language made in the settings.
    Engine::Signal<>::Connection languageConnection_;

    // Taps (field-tap).
    Engine::Handle<FieldTapHandler> tapHandler_;
};

}  // namespace Quarn::Field
