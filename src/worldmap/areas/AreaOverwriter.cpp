/*
 * Keeps a player's area overwrites in a save file as JSON text and reads them back while they
 * last. An overwrite takes the current position, asks the query service for the key of its cell,
 * stores the record under that key and then empties the service's cache, so that the next lookup
 * reads the store again.
 */
#include "worldmap/areas/AreaOverwriter.h"

#include <nlohmann/json.hpp>

#include "platform/app/PositionOverride.h"
#include "platform/core/Clock.h"
#include "platform/io/KeyValueFile.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/spawner/MapPosition.h"

namespace Quarn::WorldMap::Areas {

std::optional<AreaType> SaveFileAreaOverwritterRepository::LoadAreaType(const std::string& mapAreaKey) {
    if (!Engine::KeyValueFile::Exists(SaveFileName)) return std::nullopt;
    Engine::KeyValueFile file(SaveFileName);
    std::string text = file.GetString(mapAreaKey);
    if (text.empty()) return std::nullopt;
    // The game writes only whole records; one that cannot be read is an error of the query.
    nlohmann::json record = nlohmann::json::parse(text);
    int expireTime = record.at("ExpireTime").get<int>();
    // Strictly less: an overwrite with expiry 1000 still counts at second 1000 and is removed from
    // the file by the first load at 1001 or later.
    if (expireTime < static_cast<std::int32_t>(Engine::Clock::UnixTime())) {
        file.Delete(mapAreaKey);
        file.Save();
        return std::nullopt;
    }
    return static_cast<AreaType>(record.at("AreaType").get<int>());
}

void SaveFileAreaOverwritterRepository::SaveAreaType(const std::string& mapAreaKey, AreaType areaType, int limitTime) {
    Engine::KeyValueFile file(SaveFileName);
    nlohmann::ordered_json record;
    record["AreaType"] = static_cast<int>(areaType);
    record["ExpireTime"] = limitTime;
    file.SetString(mapAreaKey, record.dump());
    file.Save();
}

void OverwriteAreaTypeService::OverwriteCurrentArea(AreaType areaType, int expireTime) {
    std::optional<Engine::GeoPosition> at = MapPosition::Current();
    if (!at) return;
    std::string key = MapAreaQueryService::Instance().GetMapArea(at->latitude, at->longitude).MapAreaKey();
    SaveFileAreaOverwritterRepository().SaveAreaType(key, areaType, expireTime);
    // Must come last: the key lookup above leaves the area in the cache with its earlier type,
    // which would otherwise hide the new record.
    ClearMapAreaCache();
}

void OverwriteAreaTypeService::ClearMapAreaCache() {
    MapAreaQueryService::Instance().ClearCache();
}

}  // namespace Quarn::WorldMap::Areas
