#include "worldmap/MapEventSymbol.h"

#include <nlohmann/json.hpp>

#include "platform/core/Random.h"
#include "story/minievents/MiniEventManager.h"

std::string MapEventSymbol::MakeJson4Create(std::int32_t seed, bool isDeleted) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    for (int i = 0; i < 6; ++i) random.Range(0, 1);
    nlohmann::ordered_json record;
    record["isDeleted"] = isDeleted ? "True" : "False";
    record["eventID"] = "-1";
    record["rarity"] = std::to_string(MiniEventManager::ChooseRarity());
    return record.dump();
}
