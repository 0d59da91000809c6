#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/registry/Locator.h"
#include "field/FieldDB.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {

class FieldTapHandler;

// The manager of a field scene: its record, its objects and leaving it.
class FieldManager : public Engine::Component {
  public:
    // The field player's object, or nothing outside a field.
    static Engine::Object* PlayerTrans() {
        auto* player = Locator::GetFieldPlayer();
        return player ? &player->Owner() : nullptr;
    }

    using FieldType = Quarn::Field::FieldType;
    using GenType = Quarn::Field::GenType;

    // The type of the current field.
    FieldType CurrentFieldType() const { return fieldType_; }
    // The dungeon types: dungeon, castle, cave, snow and forest.
    bool IsDungeon() const {
        return fieldType_ == FieldType::dungeon || fieldType_ == FieldType::castle_dungeon ||
               fieldType_ == FieldType::cave_dungeon || fieldType_ == FieldType::snow_dungeon ||
               fieldType_ == FieldType::forest_dungeon;
    }
    // TODO(fields): read from the field record the manager holds; until then set by its callers' tests.
    void SetCurrentFieldType(FieldType type) { fieldType_ = type; }

    using FieldState = Quarn::Field::FieldState;

    // TODO(fields): the state of the field record; until then set by its callers' tests.
    FieldState State() const { return state_; }
    void SetState(FieldState state) { state_ = state; }

    // What is got in such a dungeon stays in the field's storage unless it is a quest reward.
    bool IsNotOwnDungeon() const { return IsDungeon() && state_ != FieldState::own; }

    // The connection text of a field's storage database: the current field's when no name is given.
    // TODO(fields): the storage database of a named field; until then the current field's, set when it starts.
    static std::string GetFullPath4AccessFieldStorageDB(bool getFilePath,
                                                        const std::optional<std::string>& fieldName = std::nullopt) {
        (void)getFilePath;
        (void)fieldName;
        auto* manager = Locator::GetFieldManager();
        return manager ? manager->storageDBFullPath_ : std::string{};
    }
    void SetStorageDBFullPath(std::string path) { storageDBFullPath_ = std::move(path); }

    bool IsOwnDungeon() const { return IsDungeon() && state_ == FieldState::own; }
    // TODO(fields): conquering by the field's own rule; until then a dungeon that is shared and not yet conquered.
    bool IsConquerable() const { return IsDungeon() && state_ == FieldState::share; }
    void OnConquer() { state_ = FieldState::own; }
    // TODO(fields): shown in the field once the field's scene is built.
    const std::string& ReadableName() const { return readableName_; }
    // The own dungeon's new name goes into its record and onto its world-map entrance; an entrance whose row has
    // gone is left out, and the record still keeps the name.
    void ChangeReadableName(std::string newName);

    // The record of the field being entered, handed over by whoever sends the player there; kept across scenes.
    static inline FieldDB::FieldParam staticFieldParam;
    static void SetStaticFieldParam(const FieldDB::FieldParam& param) { staticFieldParam = param; }

    // "{0}{1}.{2}": the type's name, the map object id and the seed (castle_dungeon17.5).
    static std::string GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed);

    // ---- Taps, the interaction menu and walking to act (FieldManagerTap.cpp, tap/FieldTapHandler) ----
    // Every physics layer but 12, which holds what taps pass through.
    static constexpr std::int32_t interactLayerMask = -4097;
    // Interface elements that lie over the field without taking its taps.
    static constexpr std::array<std::string_view, 1> OnGUIIgnoreUIElementNameArray{"SkillInfoText"};
    static constexpr const char* InteractContextCanvasResPath = "Prefabs/UI/InteractiveContextCanvas";
    using InteractType = FieldObject::InteractType;

    // The object of the last tap, interactable or not.
    Engine::Object* ClickedObject() const;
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
    // The reader of the field's taps, beside the manager.
    FieldTapHandler& TapHandler();
    // ---- end of taps ----

  protected:
    void Awake() override {
        Locator::ProvideFieldManager(this);
        TapHandler();
    }
    // TODO(fields): the field's record, placement, conquest and leaving.

  private:
    FieldType fieldType_ = FieldType::none;
    FieldState state_ = FieldState::none;
    std::string storageDBFullPath_;
    std::string readableName_;
    Engine::Handle<FieldTapHandler> tapHandler_;  // taps
};

}  // namespace Quarn::Field
