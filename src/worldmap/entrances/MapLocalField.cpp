/*
 * Settles what dungeon a new map entrance leads to, ties the placed entrance to its field record,
 * and answers clicks on it. SelectType and MakeJson4Create fix the type and numbers of a row; Init
 * later receives such numbers, derives the field name from type, id and seed, and loads or inserts
 * the record under that name. The label and the click both rely on that name and on the values
 * Init stored, so Init has to run before them.
 */
#include "worldmap/entrances/MapLocalField.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "field/FieldNameHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/EntityHUD.h"
#include "ui/fields/MapFieldUI.h"

using Quarn::WorldMap::Areas::AreaType;

// Farm and none have no entry, so Init throws when it has to insert a record for one of them. A
// type that SelectType can return needs an entry here.
const std::map<MapLocalField::FieldType, std::string>& MapLocalField::FieldSceneDict() {
    static const std::map<FieldType, std::string> scenes{
        {FieldType::castle_dungeon, "RandomCastle"},
        {FieldType::cave_dungeon, "RandomCave"},
        {FieldType::snow_dungeon, "RandomSnowMountain"},
        {FieldType::forest_dungeon, "RandomForest"},
    };
    return scenes;
}

// Rolls of 1 to 14 give a forest dungeon before the area is looked at, so the thresholds below
// divide what is left from 15 on. In a snowfield 15 to 80 gives snow and 81 to 100 castle, which
// makes 14, 66 and 20 in a hundred.
MapLocalField::FieldType MapLocalField::SelectType(int rand100, AreaType areaType) {
    if (rand100 < UnstableFieldSelectPercent) return FieldType::forest_dungeon;
    switch (areaType) {
        case AreaType::forest:
            return rand100 <= 50 ? FieldType::forest_dungeon : FieldType::castle_dungeon;
        case AreaType::mountain:
        case AreaType::swamp:
            return rand100 <= 85 ? FieldType::cave_dungeon : FieldType::castle_dungeon;
        case AreaType::ancient_ruin:
            return rand100 <= 50 ? FieldType::cave_dungeon : FieldType::castle_dungeon;
        case AreaType::snowfield:
            return rand100 <= 80 ? FieldType::snow_dungeon : FieldType::castle_dungeon;
        default:
            return FieldType::castle_dungeon;
    }
}

std::string MapLocalField::MakeJson4Create(std::int32_t seed, FieldState fieldState, FieldType fieldType,
                                           std::optional<std::string> name, int level, int difficulty, int rarity,
                                           std::int64_t canEnterTime, bool isDeleted) {
    (void)canEnterTime;
    Engine::Random& random = Engine::Random::Global();
    // Reseeds the shared generator, so later draws elsewhere go on from this sequence. The order
    // of draws is part of the result: a rarity passed in skips its draw, and a rolled level then
    // uses that draw instead.
    random.InitState(seed);
    // The results are thrown away, but the draws move the generator on; another count would change
    // what a given seed yields.
    for (int i = 0; i < 6; ++i) random.Range(0, 1);
    if (difficulty <= 0) difficulty = 1;
    if (rarity <= 0) {
        int a = random.Range(0, 100);
        // 98 and up gives 5, 90 to 97 gives 4, and the rest 3, so a rolled rarity is at least 3.
        rarity = a >= 98 ? 5 : a >= 90 ? 4 : 3;
    }
    if (level <= 0) {
        // The rolled level starts from the player's own, so one seed can give two players
        // different levels. Without a player manager it starts from 1.
        PlayerManager* player = Locator::GetPlayerManager();
        int p = player ? player->PlayerLevel() : 1;
        level = random.Range(p, p + 3);
        if (level < 2) level = 1;
    }
    // This also lifts a level passed in by the caller: a snow dungeon asked for at level 4 is
    // rolled again from 7 up, while one at level 7 is kept.
    if (fieldType == FieldType::snow_dungeon && level <= 6) level = random.Range(7, 11);
    if (fieldType == FieldType::none) fieldType = FieldType::castle_dungeon;
    // Has to follow the default for the type, since the name is made from the type.
    if (!name) name = Quarn::Field::FieldNameHelper::GenReadableName(fieldType);

    nlohmann::ordered_json record;
    record["rarity"] = std::to_string(rarity);
    record["readableFieldName"] = *name;
    record["difficulty"] = std::to_string(difficulty);
    record["level"] = std::to_string(level);
    record["fieldType"] = std::string(Engine::EnumName(fieldType));
    record["fieldState"] = std::string(Engine::EnumName(fieldState));
    record["isDeleted"] = isDeleted ? "True" : "False";
    return record.dump();
}

Engine::Object* MapLocalField::GenObject(FieldType fieldType, const glm::vec3& pos, Engine::Object* parrentTrans) {
    (void)fieldType;
    return Engine::Templates::Instantiate(PrefabPath, pos, glm::quat(1, 0, 0, 0), parrentTrans);
}

bool MapLocalField::IsFirstVisit(const std::string& fieldName) {
    return !Engine::Files::Exists(Engine::Paths::DataDir() / "field" / (fieldName + ".sqlite"));
}

void MapLocalField::Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime,
                         FieldType fieldType, int level, int rarity, int difficulty, const std::string& name,
                         bool isDeleted) {
    id_ = id;
    lat_ = lat;
    lon_ = lon;
    seed_ = seed;
    expireTime_ = expireTime;
    fieldType_ = fieldType;
    level_ = level;
    rarity_ = rarity;
    difficulty_ = difficulty;
    readableFieldName_ = name;
    isDeleted_ = isDeleted;
    type_ = G::MapObjectType::local_field;
    fieldState_ = FieldState::share;
    fieldName_ = Quarn::Field::FieldManager::GenFieldName(fieldType, id, seed);

    // An existing record is left as it is and its state taken over, so a cleared dungeon shows as
    // cleared although the entrance starts as share. An expired or deleted row without a record
    // gets none inserted, and then a type without a scene does not throw either.
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName_);
    if (!record && Engine::Clock::UnixTime() < expireTime_ && !isDeleted_) {
        auto scene = FieldSceneDict().find(fieldType);
        if (scene == FieldSceneDict().end())
            throw std::logic_error("no scene for the field type " + std::string(Engine::EnumName(fieldType)));
        FieldDB::FieldParam param;
        param.version = std::string(FieldDB::CurrentVersion);
        param.type = fieldType;
        param.state = FieldState::share;
        param.genType = Quarn::Field::GenType::random;
        param.sceneName = scene->second;
        param.fieldName = fieldName_;
        param.readableName = readableFieldName_;
        param.mapObjID = id;
        param.seed = seed;
        param.expireTime = expireTime;
        param.level = level;
        param.rarity = rarity;
        param.difficulty = difficulty;
        param.canEnterTime = 0;
        param.unstable = IsUnstableFieldType(fieldType);
        param.lastSpawnTime = 0;
        FieldDB::Insert(fieldName_, param);
    } else if (record) {
        fieldState_ = record->state;
    }

    UpdateLabel();
    // The label follows a change of language made in the settings.
    languageConnection_ = Engine::Localization::LanguageChanged().Connect([this] { UpdateLabel(); });
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}

void MapLocalField::UpdateLabel() {
    // The states without a case leave this empty, and the label then ends in empty brackets.
    std::string stateText;
    switch (fieldState_) {
        case FieldState::share:
            stateText = Utility::Translate(IsFirstVisit(fieldName_) ? "Field/never_visited" : "Field/not_cleared");
            break;
        case FieldState::own:
            stateText = Utility::Translate("Field/conquered");
            break;
        case FieldState::cleared:
            stateText = Utility::Translate("Field/cleared");
            break;
        default:
            break;
    }
    labelText_ = Engine::FormatText("{0} LV.{1}\n({2})",
                                    Quarn::Field::FieldNameHelper::ShownName(fieldName_, readableFieldName_),
                                    std::to_string(level_), stateText);
    EntityHUD* label = Owner().GetComponent<EntityHUD>();
    if (!label) label = &Owner().AddComponent<EntityHUD>();
    label->SetText(labelText_);
}

void MapLocalField::OnClick() {
    Engine::Log::Info("{}", readableFieldName_);
    PlayerManager* player = Locator::GetPlayerManager();
    Engine::Object* avatar = player ? player->AvatarTransform() : nullptr;
    if (!avatar) return;
    glm::vec3 a = avatar->Position();
    glm::vec3 b = Owner().Position();
    // Height is left out: 3 along x and 4 along z make a distance of 5, whatever y is. Out of
    // reach, the click ends without a message.
    if (std::hypot(a.x - b.x, a.z - b.z) > player->GetTotalAccessRange()) return;
    if (player->IsDisturbed()) {
        Utility::TransToast("etc/disturbed", true, std::string(SpeakerPaths::ngSE1));
        if (auto* activity = PlayerActivityManager::Instance())
            activity->TryTutorial(PlayerActivityManager::Tutorial::disturb, "disturb");
        return;
    }
    const std::int64_t now = Engine::Clock::UnixTime();
    // The row and the record each carry an expiry time, and the earlier one closes the entrance
    // from that very second on. Without a record the row's time decides alone.
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName_);
    // Entering needs a dungeon whose record is still to run out, as the warps through a rune or a magic map do.
    if (now >= expireTime_ || (record && now >= record->expireTime)) {
        Utility::TransToast("etc/field_will_disappear", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    MapFieldUI::Open(fieldName_);
}
