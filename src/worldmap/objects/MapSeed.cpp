/*
 * Turns a planted seed's row into a chest or house row once its grow time has come. Init stores
 * the row's values and matures at once if the time has already passed; otherwise Start runs Grow,
 * which compares the clock with the grow time about once a second. Both ways end in Mature, which
 * chooses the new row by seed type, and in Replace, which writes it and removes the seed.
 */
#include "worldmap/objects/MapSeed.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "worldmap/spawner/MapItemGen.h"

void MapSeed::Init(G::SeedType type, float lat, float lon, std::int64_t id, std::int64_t time, int seedRarity,
                   std::int32_t seed, std::int32_t expireTime) {
    SetRow(id, lat, lon, expireTime, G::MapObjectType::seed);
    seed_ = seed;
    seedType_ = type;
    growTime_ = time;
    rarity_ = seedRarity;
    // A seed whose time passed before it was placed grows here. Replace then sets matured_, so the
    // later Start launches no routine. A grow time equal to the present second counts as reached.
    if (growTime_ - Engine::Clock::UnixTime() <= 0) Mature();
}

void MapSeed::Start() {
    MapObject::Start();
    if (!matured_) StartRoutine(Grow());
}

Engine::Routine MapSeed::Grow() {
    while (!matured_) {
        const std::int64_t left = growTime_ - Engine::Clock::UnixTime();
        if (left <= 0) {
            Mature();
            co_return;
        }
        // Testing for equality, not for "at most", keeps the fog and sound from coming again at
        // the later checks of the countdown.
        if (left == kFogSecondsBefore) {
            const glm::vec3 at = Owner().Position();
            if (Engine::Templates::Has(kFogPath))
                if (Engine::Object* fog = Engine::Templates::Instantiate(
                        kFogPath, {at.x, 0.0f, at.z}, glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f)))))
                    Engine::Object::Destroy(*fog, kFogLifeSec);
            Locator::GetSpeaker().PlaySound(SpeakerPaths::matureSE, 0.4f);
        }
        co_await Engine::Seconds{kCheckSec};
    }
}

void MapSeed::OnClick() {
    const std::int64_t left = growTime_ - Engine::Clock::UnixTime();
    const std::string text =
        Utility::Translate("etc/remain_time", true) + " " + std::to_string(left) + Utility::Translate("etc/sec", true);
    ShowMapInfoWindow(text);
}

nlohmann::ordered_json MapSeed::GrownChestRecord(int rarity, std::int64_t now) {
    // Every value is text because RowValues::Text gives an empty string for a JSON number, and Int
    // would then fall back. With now = 1000000000 the timelimit is "1007776000".
    return nlohmann::ordered_json{{"open", "0"},
                                  {"rarity", std::to_string(rarity)},
                                  {"timelimit", std::to_string(now + kChestTimeLimitSec)},
                                  {"difficulty", "0"},
                                  {"grown_seed", "1"},
                                  {"trap", "notrap"}};
}

void MapSeed::Mature() {
    const std::int64_t now = Engine::Clock::UnixTime();
    switch (seedType_) {
        case G::SeedType::chest:
            // The row itself expires after 604800 seconds (7 days), well before the 90 days of the
            // timelimit inside its record.
            Replace("chest", GrownChestRecord(rarity_, now), static_cast<std::int32_t>(now + kChestExpireSec));
            return;
        case G::SeedType::house:
            // The old houses must go before Replace: run afterwards, the same query would also
            // match the house just inserted.
            DBHelper::DelemteMapObjectInSceneAndDB<MapObject>("select id from map_object where type = 'house'");
            Replace("house", nlohmann::ordered_json{{"rarity", std::to_string(rarity_)}}, kNeverExpire);
            return;
        default:
            // Thrown before Replace, so no row has changed and matured_ is still false.
            throw std::logic_error("このseed typeの成長処理は実装されていない");
    }
}

void MapSeed::Replace(std::string_view type, const nlohmann::ordered_json& record, std::int32_t expireTime) {
    matured_ = true;
    // The insert comes first because its id is what the plant row must point to. The new row keeps
    // the seed number of the old one.
    const std::int64_t newID = MapItemGen::InsertMapObject(lat_, lon_, record.dump(), type, seed_, expireTime);
    // The plant table is in a database of its own and may not exist yet. Its row is found by the
    // seed's old id, which it holds until this update.
    if (DBHelper::HasTable(DBHelper::PlantDBPath(), "plant"))
        DBHelper::ExeQuery(DBHelper::PlantDBPath(),
                           "update plant set mapobj_id = ?, expire_time = ?, mature = 1 where mapobj_id = ?",
                           {newID, expireTime, id_});
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where id = ?", {id_});
    Engine::Object::Destroy(Owner());
    // Without a generator in the scene nothing is placed now, but the row is stored and a later
    // reload can pick it up.
    if (auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>()) gen->AddLoadMapObject(newID);
}
