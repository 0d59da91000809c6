/*
 * Places a story event's symbol and starts or resumes that event when the player talks to it.
 * SetParam4Spawn settles seed and rarity but leaves a drawn symbol's eventID at -1; the first Talk
 * turns them into an event and writes the id back to the row. DumpJSON and LoadJSON carry the
 * three values, so a loaded symbol that has an id skips the making.
 */
#include "field/objects/FieldEventSymbol.h"

#include <climits>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
// The event behind the symbol is the story's; only this source reaches up to it.
#include "story/OnFinishEventDeleter.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventManager.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

bool FieldEventSymbol::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldEventSymbol::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::talk};
}

std::string FieldEventSymbol::DumpJSON() {
    ordered_json j;
    j["seed"] = param.seed;
    j["rarity"] = param.rarity;
    j["eventID"] = param.eventID;
    return j.dump();
}

// Missing keys fall back to the defaults of Param, so a record without eventID counts as not yet
// talked to.
void FieldEventSymbol::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    param.seed = j.value("seed", 0);
    param.rarity = j.value("rarity", 0);
    param.eventID = j.value("eventID", std::int64_t{-1});
}

void FieldEventSymbol::SetParam4Spawn(int callCount) {
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (!fieldObject) return;
    // With scene parameters nothing is drawn: spawnRate has no say and the symbol is inserted as
    // the scene set it.
    if (!useSceneParam) {
        const auto& field = FieldManager::Instance()->FieldParam();
        auto& random = Engine::Random::Global();
        // The generator restarts from the same field seed at each call, so callCount draws are
        // thrown away first; otherwise symbols of one field would share their draws.
        random.InitState(field.seed);
        for (int i = 0; i < callCount; ++i) random.Range(0, 1);
        if (random.Value() > spawnRate) return;
        const int offset = random.Range(INT_MIN, INT_MAX);
        // Added as unsigned, since signed overflow is undefined: seed 2147483647 with offset 1
        // wraps to -2147483648.
        param.seed =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(field.seed) + static_cast<std::uint32_t>(offset));
        param.eventID = -1;
        if (param.rarity == 0) param.rarity = MiniEventManager::ChooseRarity();
    }
    fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void FieldEventSymbol::Talk(int) {
    if (auto* field = FieldManager::Instance()) field->DestroyInteractContextCanvas();
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (param.eventID == -1) {
        param.eventID = MiniEventManager::GenEvent(param.seed, MiniEventManager::SymbolType::field, param.rarity, -1);
        // A symbol without a row id keeps the new event id in memory only.
        if (fieldObject && fieldObject->ObjID() != -1) fieldObject->UpdateJSON2DB();
    }
    const MiniEventDB::EventParam record = MiniEventDB::Load(param.eventID);
    Engine::Object* chart = MiniEventManager::StartEventByType(param.eventID, record.scenario);
    if (!chart) return;
    chart->AddComponent<OnFinishEventDeleter>().Init4FieldEventSymbol(fieldObject, param.eventID);
}

}  // namespace Quarn::Field
