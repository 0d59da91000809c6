#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/registry/Locator.h"
#include "field/FieldDB.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {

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

    using InteractType = FieldObject::InteractType;
    // The interaction the player chose in the context menu.
    // TODO(fields): walking to the object and carrying the interaction out.
    void Interact(InteractType type) { chosenInteract_ = type; }
    std::optional<InteractType> ChosenInteract() const { return chosenInteract_; }
    // TODO(fields): the outlines of the objects the menu is about.
    void RemoveOutlines() {}

    // "{0}{1}.{2}": the type's name, the map object id and the seed (castle_dungeon17.5).
    static std::string GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed);

  protected:
    void Awake() override { Locator::ProvideFieldManager(this); }
    // TODO(fields): the field's record, placement, conquest and leaving.

  private:
    FieldType fieldType_ = FieldType::none;
    FieldState state_ = FieldState::none;
    std::string storageDBFullPath_;
    std::string readableName_;
    std::optional<InteractType> chosenInteract_;
};

}  // namespace Quarn::Field
