#include <nlohmann/json.hpp>

#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "field/FieldNameHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "worldmap/entrances/MapLocalField.h"

// The driver's set-up of random dungeons: the record a dungeon entrance of the map would write, so that a script can
// enter the dungeon by its field name.
namespace Driver {

std::string ScriptRunner::Dungeon(const Command& c) {
    using Quarn::Field::FieldManager;
    const auto type = Engine::ParseEnum<Quarn::Field::FieldType>(c.text);
    if (!type) return ErrorAnswer("no such kind of dungeon");
    const auto seed = static_cast<std::int32_t>(c.numbers[0]);

    FieldDB::FieldParam record;
    record.version = std::string(FieldDB::CurrentVersion);
    record.type = *type;
    record.state = Quarn::Field::FieldState::share;
    record.genType = Quarn::Field::GenType::random;
    record.sceneName = MapLocalField::FieldSceneDict().at(*type);
    // No map object leads here: the id stands below 0.
    record.fieldName = FieldManager::GenFieldName(*type, -1, seed);
    record.readableName = Quarn::Field::FieldNameHelper::GenReadableName(*type);
    record.mapObjID = -1;
    record.seed = seed;
    record.expireTime = static_cast<std::int32_t>(Engine::Clock::UnixTime() + 86400);
    record.level = 3;
    record.rarity = 3;
    record.difficulty = 1;
    record.unstable = *type == Quarn::Field::FieldType::forest_dungeon;
    FieldDB::CreateTable();
    FieldDB::Save(record.fieldName, record);
    return OkAnswer(nlohmann::ordered_json{{"field", record.fieldName}, {"scene", record.sceneName}});
}

}  // namespace Driver
