#pragma once

#include "app/registry/Locator.h"
#include "field/FieldPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

// The manager of a field scene: its record, its objects and leaving it.
class FieldManager : public Engine::Component {
  public:
    // The field player's object, or nothing outside a field.
    static Engine::Object* PlayerTrans() {
        auto* player = Locator::GetFieldPlayer();
        return player ? &player->Owner() : nullptr;
    }

    ENGINE_NESTED_ENUM(FieldType, int, none, farm, dungeon, castle_dungeon, cave_dungeon, snow_dungeon, forest_dungeon)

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

  protected:
    void Awake() override { Locator::ProvideFieldManager(this); }
    // TODO(fields): the field's record, placement, conquest and leaving.

  private:
    FieldType fieldType_ = FieldType::none;
};

}  // namespace Quarn::Field
