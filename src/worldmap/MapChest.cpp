#include "worldmap/MapChest.h"

#include "platform/core/World.h"

void MapChest::Init(std::int64_t id, std::int32_t timeLimit, int chestRarity, float lat, float lon, bool isOpen,
                    int chestDifficulty, const std::string& chestTrap, std::int32_t chestSeed, std::int32_t expireTime,
                    bool isGrown) {
    (void)timeLimit;
    SetRow(id, lat, lon, expireTime, G::MapObjectType::chest);
    seed_ = chestSeed;
    seed = chestSeed;
    rarity = chestRarity;
    difficulty = chestDifficulty;
    trap = chestTrap;
    grown = isGrown;
    opened_ = isOpen;
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}
