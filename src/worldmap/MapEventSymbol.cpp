/*
 * Writes the first JSON of a story symbol and plays its mini event on a tap. StartEvent makes the
 * event once and keeps its number in the field and in the row, so later taps start the same event
 * again. In both places -1 means that no event has been made yet.
 */
#include "worldmap/MapEventSymbol.h"

#include <nlohmann/json.hpp>

#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/activity/PlayerActivityState.h"
// The event behind the symbol is the story's; only this source reaches up to it.
#include "story/OnFinishEventDeleter.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventManager.h"

std::string MapEventSymbol::MakeJson4Create(std::int32_t seed, bool isDeleted) {
    Engine::Random& random = Engine::Random::Global();
    // Reseeding must come before the draws, and their number must stay the same, or an old seed
    // would give another rarity. The generator is the shared global one, so whoever draws next
    // continues this sequence.
    random.InitState(seed);
    for (int i = 0; i < 6; ++i) random.Range(0, 1);
    nlohmann::ordered_json record;
    record["isDeleted"] = isDeleted ? "True" : "False";
    record["eventID"] = "-1";
    record["rarity"] = std::to_string(MiniEventManager::ChooseRarity());
    return record.dump();
}

Engine::Object* MapEventSymbol::GenObject(const glm::vec3& pos, Engine::Object* parent) {
    return Engine::Templates::Instantiate(PrefabPath, pos, glm::quat(1, 0, 0, 0), parent);
}

void MapEventSymbol::Init(std::int64_t id, float lat, float lon, std::int32_t seed, std::int32_t expireTime,
                          bool isDeleted, std::int64_t eventID, int rarity) {
    if (isDeleted) Engine::Log::Error("isDeleteフラグがあるものをInitすべきではない");
    SetRow(id, lat, lon, expireTime, G::MapObjectType::event_symbol);
    seed_ = seed;
    isDeleted_ = isDeleted;
    eventID_ = eventID;
    rarity_ = rarity;
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}

void MapEventSymbol::OnClick() {
    if (!InReach()) return;
    if (RefuseWhenDisturbed()) return;
    if (Quarn::Item::Loot::LootManager::IsGettingItem()) return;
    // One story at a time: the say and menu dialogs are shared.
    if (PlayerActivityState::IsMiniEvent()) return;
    StartEvent();
}

Engine::Object* MapEventSymbol::StartEvent() {
    // The number goes to the row at once, because the field is lost with this object, for instance
    // when it is removed for distance.
    if (eventID_ == -1) {
        eventID_ = MiniEventManager::GenEvent(Seed(), MiniEventManager::SymbolType::map, rarity_, ExpireTime());
        MapObject::UpdateJSONValue(Id(), "eventID", std::to_string(eventID_));
    }
    const MiniEventDB::EventParam record = MiniEventDB::Load(eventID_);
    Engine::Object* chart = MiniEventManager::StartEventByType(eventID_, record.scenario);
    // Without a chart nothing is attached and the symbol stays, so it can be tapped again with the
    // same event number.
    if (!chart) return nullptr;
    // The deleter sits on the chart and is given the symbol's object, its row id and the event
    // number.
    chart->AddComponent<OnFinishEventDeleter>().Init4MapEventSymbol(&Owner(), Id(), eventID_);
    return chart;
}
