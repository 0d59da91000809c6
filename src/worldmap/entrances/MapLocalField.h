#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/entrances/FieldKinds.h"

// The entrance of a generated dungeon on the world map. Its row keeps the dungeon's place, level, rarity and name on
// the map; the first time it is placed it registers the dungeon in the field database, whose record is from then on
// the dungeon's own state.
class MapLocalField : public MapObject {
  public:
    using FieldType = Quarn::Field::FieldType;
    using FieldState = Quarn::Field::FieldState;

    // The scene of each generated dungeon type.
    static const std::map<FieldType, std::string>& FieldSceneDict();
    static constexpr int UnstableFieldSelectPercent = 15;
    static constexpr std::string_view DungeonFieldSceneName = "TestDungeon";
    static constexpr std::string_view PrefabPath = "Prefabs/MapLocalField/DefaultLocalField";

    void Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime, FieldType fieldType,
              int level, int rarity, int difficulty, const std::string& name, bool isDeleted);
    void OnClick() override;

    // The row's JSON. A level, difficulty or rarity of 0 or less, and a missing name, are rolled from the seed.
    static std::string MakeJson4Create(std::int32_t seed, FieldState fieldState, FieldType fieldType,
                                       std::optional<std::string> name, int level, int difficulty, int rarity,
                                       std::int64_t canEnterTime, bool isDeleted);
    // The dungeon type of a new entrance, for a roll of 1 to 100.
    static FieldType SelectType(int rand100, Quarn::WorldMap::Areas::AreaType areaType);
    static Engine::Object* GenObject(FieldType fieldType, const glm::vec3& pos, Engine::Object* parrentTrans);
    static bool IsUnstableFieldType(FieldType fieldType) { return fieldType == FieldType::forest_dungeon; }
    // No database file of the field in the data folder yet.
    static bool IsFirstVisit(const std::string& fieldName);

    FieldType GetFieldType() const { return fieldType_; }
    FieldState GetFieldState() const { return fieldState_; }
    int Level() const { return level_; }
    int Rarity() const { return rarity_; }
    int Difficulty() const { return difficulty_; }
    const std::string& FieldName() const { return fieldName_; }
    const std::string& ReadableFieldName() const { return readableFieldName_; }
    // The floating label's text: name, level and state.
    const std::string& LabelText() const { return labelText_; }

  private:
    void UpdateLabel();

    FieldType fieldType_ = FieldType::none;
    FieldState fieldState_ = FieldState::share;
    int level_ = 0;
    int rarity_ = 0;
    int difficulty_ = 0;
    bool isDeleted_ = false;
    std::string fieldName_;
    std::string readableFieldName_;
    std::string labelText_;
    Engine::Signal<>::Connection languageConnection_;
};
