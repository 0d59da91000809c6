/*
 * Chooses the background tune for the current situation and plays it through the speaker.
 * GetBGMPath tries its sources in a fixed order, and the first match decides: an overwriter on the
 * speaker's scene object, a running battle, the map scene, the house scene, and last the
 * registered field manager. The other path functions translate a rarity, an area, a field type or
 * a season into a tune. A situation that matches no source throws, unless
 * _ignoreGetBGMPathException is set, in which case the general field tune is used.
 */
#include "app/sound/ContextBGM.h"

#include <stdexcept>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "app/sound/SpeakerOverwriter.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "field/farm/MainFarmManager.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/location/LocationManager.h"
#include "story/GameEvent.h"
#include "story/Xmas2019.h"
#include "worldmap/areas/MapAreaQueryService.h"

using Quarn::Field::FieldManager;
using Quarn::WorldMap::Areas::AreaType;

namespace {

constexpr const char* kUnexpected = "想定外の分岐です";

// Only the farm's tune also depends on the date and the event. An unlisted type throws even when
// _ignoreGetBGMPathException is set, since that flag is tested only at the end of GetBGMPath; a
// new FieldType therefore needs a case here.
const char* FieldBGMPath(FieldManager::FieldType fieldType) {
    switch (fieldType) {
        case FieldManager::FieldType::farm:
            return ContextBGM::FarmBGMPath(GameTime::GetDateInfo().seaon, GameEvent::IsOnEvent(Xmas2019::Name));
        case FieldManager::FieldType::dungeon:
        case FieldManager::FieldType::forest_dungeon:
            return Speaker::pathDungeonDeepWood2;
        case FieldManager::FieldType::castle_dungeon:
            return Speaker::pathDungeonBGM1;
        case FieldManager::FieldType::cave_dungeon:
            return Speaker::pathDungeonCave;
        case FieldManager::FieldType::snow_dungeon:
            return Speaker::pathDungeonSnow;
        default:
            throw std::logic_error(kUnexpected);
    }
}

// The location service's current coordinates; before its first fix the position set from outside (the driver's),
// else the origin.
Engine::GeoPosition CurrentCoordinates() {
    if (auto* location = Engine::LocationManager::Find())
        if (location->HasLocation()) return location->CurrentLocation().Position();
    return Engine::PositionOverride::Get().value_or(Engine::GeoPosition{});
}

}  // namespace

// An unknown rarity is logged and given a boss tune instead of an exception. GetBGMPath relies on
// this when it passes -1 for a battle whose enemy is gone.
const char* ContextBGM::BattleBGMPath(int enemyRarity) {
    switch (enemyRarity) {
        case 0:
            return Speaker::pathBossBattleBGM2;
        case 1:
        case 5:
            return Speaker::pathBattleBGM1;
        case 2:
            return Speaker::pathBattleBGM2;
        case 100:
            return Speaker::pathBossBattleBGM1;
        case 1000:
            return Speaker::pathBossBattleBGM3;
        default:
            Engine::Log::Error("{}", kUnexpected);
            return Speaker::pathBossBattleBGM1;
    }
}

const char* ContextBGM::AreaBGMPath(AreaType areaType) {
    switch (areaType) {
        case AreaType::village:
            return Speaker::pathTownBGM1;
        case AreaType::mountain:
            return Speaker::pathMountainBGM1;
        case AreaType::swamp:
            return Speaker::pathSwampBGM1;
        case AreaType::ancient_ruin:
            return Speaker::pathAncientRuinBGM1;
        case AreaType::snowfield:
            return Speaker::pathSnowFieldBGM;
        default:
            // Area types without a tune of their own share this one, and unlike an unknown rarity
            // they are not logged as errors.
            return Speaker::pathFieldeBGM1;
    }
}

const char* ContextBGM::FarmBGMPath(GameTime::Season season, bool xmasEvent) {
    // The event goes before the season, so while it runs the table is not consulted and a season
    // missing from it cannot throw.
    if (xmasEvent) return Xmas2019::ThemeBGMPath;
    const auto& tunes = Quarn::Field::MainFarmManager::SeasonBGMDict;
    if (auto it = tunes.find(season); it != tunes.end()) return it->second;
    throw std::out_of_range("the farm has no tune for the season " + std::string(Engine::EnumName(season)));
}

std::string ContextBGM::GetBGMPath(bool ignoreBattleBGM) {
    // Tested first, so an overwriter replaces even the battle tune, whatever ignoreBattleBGM says.
    if (auto* overwriter = GetSpeakerOverwriterFromSceneObject(Speaker::Instance().MySceneObject()))
        return overwriter->BGMPath();
    BattleManager* battle = Locator::GetBattleManager();
    // With ignoreBattleBGM set, the search goes on to the scene's tune even in mid-battle, which
    // tells a caller what the place itself would play.
    if (battle && battle->BattleMode() && !ignoreBattleBGM) {
        // A battle without its enemy any more counts as one of a rarity without a tune.
        EnemyMapObject* enemy = battle->Enemy();
        return BattleBGMPath(enemy ? enemy->rarity : -1);
    }
    const std::string scene = Utility::SceneName();
    if (scene == G::MapSceneName) {
        Engine::GeoPosition at = CurrentCoordinates();
        return AreaBGMPath(
            Quarn::WorldMap::Areas::MapAreaQueryService::Instance().GetAreaType(at.latitude, at.longitude));
    }
    if (scene == G::HouseSceneName) return Speaker::pathHometownBGM1;
    // Comes after the two scene names, so a field manager registered in one of those scenes does
    // not change its tune.
    if (FieldManager* field = Locator::GetFieldManager()) return FieldBGMPath(field->CurrentFieldType());
    if (!_ignoreGetBGMPathException) throw std::logic_error(kUnexpected);
    Engine::Log::Warning("ContextBGMを無視します");
    return Speaker::pathFieldeBGM1;
}

void ContextBGM::Play() {
    // The path is worked out once per call, so a battle that begins later affects the choice only
    // at the next Play.
    Speaker::Instance().PlayBGM(GetBGMPath(false), true, true, Speaker::DefaultBGMVol);
}

void ContextBGM::SetIgnoreGetBGMPathException(bool b) {
    // Checked before the assignment, so outside the editor the flag keeps its value, and switching
    // it off is refused as well.
    if (!Utility::IsRunOnEditor()) throw std::runtime_error("エディタ環境でのみこの操作は有効です");
    _ignoreGetBGMPathException = b;
}

bool ContextBGM::HaveSpeakerOverWriter(const Engine::Object* object) {
    return GetSpeakerOverwriterFromSceneObject(object) != nullptr;
}

SpeakerOverwriter* ContextBGM::GetSpeakerOverwriterFromSceneObject(const Engine::Object* object) {
    // Null and destroyed objects both count as having no overwriter, which lets GetBGMPath pass
    // the speaker's scene object on without testing it.
    return object && !object->IsDestroyed() ? object->GetComponent<SpeakerOverwriter>() : nullptr;
}
