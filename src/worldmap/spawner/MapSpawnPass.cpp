/*
 * Rolls the contents of a 20 by 20 grid of cells around a position and stores what comes up.
 * SpawnPass combines each live server seed with each cell into a cell seed, skips those already in
 * the table and lets the creators write the rest inside one transaction. While inPass_ is set, the
 * creators append to spawned_ instead of building objects, and PlaceSpawned later works that queue
 * off in portions. The outcome rests on exact arithmetic and draw order, so small changes to
 * either alter the world.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/spawner/MapItemGen.h"

// The spawn pass: the grid of cells around the player, each cell's seed, and the roll of what each cell holds for
// each server seed, written as rows in one transaction and placed over the next frames.

using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::MapAreaUtil;

namespace {

std::optional<int> ParsePeriod(const std::string& label) {
    int value = 0;
    auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    // The whole label must be a number: "3600" parses, while "3600s" or an empty label gives
    // nothing.
    if (error != std::errc{} || end != label.data() + label.size()) return std::nullopt;
    return value;
}

// The chance in percent that a cell of a seed of this period holds something; nothing for the periods that spawn
// nothing.
std::optional<int> SpawnChance(int period) {
    switch (period) {
        case MapItemGen::Sec1hour:
        case MapItemGen::Sec24hour:
            return 15;
        case MapItemGen::Sec1week:
        case MapItemGen::Sec30Day:
            return 5;
        default:
            return std::nullopt;
    }
}

}  // namespace

double MapItemGen::ToRoundDown(double dValue, int iDigits) {
    double scale = std::pow(10.0, iDigits);
    // Rounds towards zero on both sides: with three digits 35.6895 becomes 35.689, and -1.2345
    // becomes -1.234.
    return dValue > 0 ? std::floor(dValue * scale) / scale : std::ceil(dValue * scale) / scale;
}

int MapItemGen::CellDigits(double coordinate) {
    // Fixed formatting rounds away the tiny errors of repeated addition, so a corner computed as
    // 35.68949999 still yields 6895. For 35.0015 the digits are 0015, giving 15.
    std::string text = fmt::format("{:.4f}", coordinate);
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    // Four decimals and at least one whole digit: the last four are always digits, never the sign.
    return std::stoi(digits.substr(digits.size() - 4));
}

std::int32_t MapItemGen::CellSeed(std::int32_t serverSeed, double cellLat, double cellLon) {
    auto a = static_cast<std::uint32_t>(CellDigits(cellLat));
    auto b = static_cast<std::uint32_t>(CellDigits(cellLon));
    // Latitude digits fill the lower four places and longitude digits the next four: server seed
    // 1000 with 6895 and 4500 gives 1000 + 6895 + 45000000 = 45007895. The sum is unsigned so that
    // a large server seed wraps round instead of overflowing a signed integer.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(serverSeed) + a + 10000u * b);
}

double MapItemGen::WrapLongitude(double lon) {
    // Corners are added up in steps of 0.0005, so 180 may come out a hair below itself.
    constexpr double kSlack = 1e-9;
    if (lon >= 180.0 - kSlack) return lon - 360.0;
    if (lon < -180.0 - kSlack) return lon + 360.0;
    return lon;
}

std::vector<Engine::GeoPosition> MapItemGen::CellCorners(Engine::GeoPosition position) {
    const double baseLat = ToRoundDown(position.latitude, 3);
    const double baseLon = ToRoundDown(position.longitude, 3);
    std::vector<Engine::GeoPosition> cells;
    cells.reserve(400);
    // The offsets grow by repeated addition, as every player's game adds them.
    double dLat = -0.005;
    // Integer counters fix the grid at 400 corners, however the added steps drift. From a base of
    // 35.689 the latitudes run from 35.684 to 35.6935.
    for (int i = 0; i < 20; ++i, dLat += 0.0005) {
        double dLon = -0.005;
        for (int j = 0; j < 20; ++j, dLon += 0.0005) cells.push_back({baseLat + dLat, WrapLongitude(baseLon + dLon)});
    }
    return cells;
}

int MapItemGen::PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

int MapItemGen::SpawnPass(const std::vector<SeedInfo>& seeds, Engine::GeoPosition position, std::int64_t now,
                          int playerLevel) {
    const std::string db = DBHelper::MapDBPath();
    // A pass writes up to a few hundred rows in one frame: they land together, and are placed over the next frames.
    DBTransaction transaction(db);
    // Rows that do not land are not placed.
    struct PassScope {
        MapItemGen& gen;
        std::size_t waitingBefore;
        bool landed = false;
        // Runs on an exception too, so the flag never outlives the pass. Creators append at the
        // back, so cutting the queue to its earlier length drops just this pass's rows and keeps
        // those still waiting from before.
        ~PassScope() {
            gen.inPass_ = false;
            if (!landed) gen.spawned_.resize(waitingBefore);
        }
    } pass{*this, spawned_.size()};
    inPass_ = true;
    inDBMapObjectSeeds_.clear();
    // Cells whose seed already has a row are skipped, so repeating a pass over the same ground
    // does not store them twice. The seeds are kept as text, hence the to_string in the lookup.
    for (std::string& seed : DBHelper::Read(db, kQueryMapObjectSeeds)) inDBMapObjectSeeds_.insert(std::move(seed));

    const std::vector<Engine::GeoPosition> cells = CellCorners(position);
    if (G::debugMode) Utility::Toast("TrySpawnMapObject");

    Engine::Random& random = Engine::Random::Global();
    int written = 0;
    for (const SeedInfo& seedInfo : seeds) {
        if (!(static_cast<std::int32_t>(now) < seedInfo.ExpireTime())) continue;
        std::optional<int> period = ParsePeriod(seedInfo.Label());
        // Ten-minute seeds are a known period that spawns nothing here, so they pass silently;
        // other labels without a chance are logged.
        if (period == Sec10min) continue;
        std::optional<int> chance = period ? SpawnChance(*period) : std::nullopt;
        if (!chance) {
            Engine::Log::Error("info.labelの値が不正です。seedPeriod={}", seedInfo.Label());
            continue;
        }
        for (const Engine::GeoPosition& cell : cells) {
            const double cellLat = cell.latitude;
            const double cellLon = cell.longitude;
            const std::int32_t cellSeed = CellSeed(seedInfo.Seed(), cellLat, cellLon);
            if (inDBMapObjectSeeds_.count(std::to_string(cellSeed))) continue;

            // Each cell starts its own sequence, so its contents do not depend on which cells were
            // visited before. With a chance of 15, a roll of 15 goes on and 16 leaves the cell
            // empty, before the area is looked up.
            random.InitState(cellSeed);
            for (int k = 0; k < 3; ++k) random.Value();
            int roll = random.Range(1, 101);
            if (roll > *chance) continue;
            int rand100 = random.Range(1, 101);
            AreaType areaType = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(cellLat, cellLon);
            G::MapObjectType kind = MapAreaUtil::SelectMapObjType(rand100, *period, areaType);

            const auto lat = static_cast<float>(cellLat);
            const auto lon = static_cast<float>(cellLon);
            const std::int32_t expire = seedInfo.ExpireTime();
            switch (kind) {
                case G::MapObjectType::chest: {
                    // Rarity 0 leaves the choice to the chest creator. Only 24-hour seeds decide
                    // it here: an r of 59 gives 4 and an r of 60 gives 5.
                    int rarity = 0;
                    if (*period == Sec24hour) {
                        int r = random.Range(1, 101);
                        rarity = r < 60 ? 4 : 5;
                    }
                    TryCreateMapChest(rarity, lat, lon, cellSeed, expire);
                    break;
                }
                case G::MapObjectType::enemy:
                    TryCreateMapEnemy(lat, lon, cellSeed, playerLevel, expire);
                    break;
                case G::MapObjectType::decoration:
                    TryCreateDecoration(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::npc:
                    TryCreateMapNPC(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::material:
                    TryCreateMaterial(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::pray_stone:
                    TryCreatePrayStone(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::local_field:
                    TryCreateMapLocalField(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::event_symbol:
                    TryCreateMapEventSymbol(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::none:
                    // Moves on to the next cell, so an empty result is not counted as written.
                    continue;
                default:
                    throw std::logic_error("想定外おMapObjectTypeです");
            }
            ++written;
        }
    }
    transaction.Commit();
    // Set only after the commit has returned, so a commit that throws still makes the scope drop
    // the queued rows.
    pass.landed = true;
    return written;
}

std::size_t MapItemGen::PlaceSpawned(std::size_t count) {
    for (; count > 0 && !spawned_.empty(); --count) {
        SpawnedRow row = std::move(spawned_.front());
        // The row leaves the queue before it is placed, so one that is rejected or throws is not
        // tried again from here. The returned size tells the caller how many rows still wait.
        spawned_.pop_front();
        InitMapObject(row.id, row.type, row.json, row.lat, row.lon, row.seed, row.expireTime);
    }
    return spawned_.size();
}
