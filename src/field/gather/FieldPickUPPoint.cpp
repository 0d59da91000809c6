/*
 * Carries a gathering point from spawn to harvest. A spawn or respawn draws a seed through
 * PickUpRules and stores the point only if the draw succeeds; the seed travels in the JSON record
 * with min, max and type. Gathering replays that seed to find the material and count, hands over
 * the loot, then removes the point and last of all deals any burn.
 */
#include "field/gather/FieldPickUPPoint.h"

#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "battle/damage/DamageCalc.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "items/loot/LootTaker.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "player/PlayerManager.h"

namespace Quarn::Field {

using nlohmann::ordered_json;
namespace Loot = Item::Loot;

bool FieldPickUPPoint::IsReach(const glm::vec3& actorPos) {
    // The limit itself is included: a player exactly 3.0 away can gather.
    return glm::distance(actorPos, Owner().Position()) <= ReachRagne;
}

void FieldPickUPPoint::Check() {
    throw std::logic_error("a gathering point has nothing to show");
}

std::vector<FieldObject::InteractType> FieldPickUPPoint::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::pickup_material};
}

void FieldPickUPPoint::Store() {
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void FieldPickUPPoint::SetParam4Spawn(int callCount) {
    auto* field = FieldManager::Instance();
    if (!field) return;
    // Field seed and callCount alone decide the draw at a given spawnRate, so the same pair gives
    // the same result again.
    const auto seed = PickUpRules::RollSpawnSeed(field->FieldParam().seed, callCount, spawnRate);
    if (!seed) return;
    param.seed = *seed;
    Store();
}

glm::vec3 FieldPickUPPoint::Position() const {
    return Owner().Position();
}

void FieldPickUPPoint::ReSpawn(float spawnRateCoef, int count) {
    Engine::Log::Info("OnReSpawn");
    const auto now = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // Seeded with the clock, so the outcome depends on the moment, while count sets apart points
    // respawned in the same second. A spawnRate of 0.5 with a coefficient of 0.5 leaves a chance
    // of 0.25.
    const auto seed = PickUpRules::RollReSpawnSeed(now, count, spawnRate, spawnRateCoef);
    if (!seed) return;
    param.seed = *seed;
    Store();
}

std::string FieldPickUPPoint::DumpJSON() {
    ordered_json j;
    j["seed"] = param.seed;
    j["min"] = param.min;
    j["max"] = param.max;
    // Stored as a number, so renumbering Type would change what existing records mean.
    j["type"] = static_cast<int>(param.type);
    return j.dump();
}

void FieldPickUPPoint::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    // A missing key keeps the value the point already has, so a partial record leaves the rest as
    // it was; a value of the wrong type throws.
    param.seed = j.value("seed", param.seed);
    param.min = j.value("min", param.min);
    param.max = j.value("max", param.max);
    param.type = static_cast<Type>(j.value("type", static_cast<int>(param.type)));
}

void FieldPickUPPoint::PlaySEByPickType(Type type) {
    ISpeaker& speaker = Locator::GetSpeaker();
    switch (PickUpRules::SoundOf(type)) {
        case PickUpRules::Sound::pick_stone:
            speaker.PlaySound(SpeakerPaths::pickStoneSE, 0.4f);
            break;
        case PickUpRules::Sound::impact:
            speaker.PlaySound(SpeakerPaths::impactSE, 0.4f);
            break;
        case PickUpRules::Sound::cut_tree:
            Sound::SEPlayer::PlayCutTree(speaker);
            break;
    }
}

bool FieldPickUPPoint::PickupMaterial() {
    // Stops a second harvest if the point is tapped again before its object is gone.
    if (used_) return true;
    // RollYield seeds the generator afresh, so a try after refused loot finds the same material
    // and count.
    const PickUpRules::Yield yield = PickUpRules::RollYield(param);
    FieldManager* field = FieldManager::Instance();
    if (field) field->StopPlayerMove();

    // A blaze stone burns the hand that takes it.
    FieldPlayer* burnt = param.type == Type::blaze_stone ? Locator::GetFieldPlayer() : nullptr;
    int damage = 0;
    bool knocksOut = false;
    if (burnt) {
        damage = DamageCalc::PlayerDamage(PickUpRules::kBlazeBaseDamage,
                                          {{G::AttributeType::trap, PickUpRules::kBlazeTrapAttribute},
                                           {G::AttributeType::fire, PickUpRules::kBlazeFireAttribute}},
                                          false, false);
        PlayerManager* player = Locator::GetPlayerManager();
        // Worked out before any loot is given, because it decides how the loot is handed over.
        // With 40 HP and 50 damage the result is -10, a knockout; exactly 0 counts as one too.
        knocksOut = player && player->HP() - damage <= 0;
    }

    // One entry per piece: a count of 3 gives three equal entries, not one entry with an amount.
    const std::vector<Item::ItemDict> items(static_cast<std::size_t>(yield.count),
                                            ItemGen::GenItemDictByName(yield.item));
    if (knocksOut) {
        // The burn throws the player out, and the scene's presentation ends with it: the stones are taken in at
        // once, so they wait among the dungeon's carried items.
        for (const Item::ItemDict& item : items)
            Loot::LootTaker::Take(Loot::GotItemLootInfo(item, Loot::HowGot::gather));
    } else {
        auto* loot = Loot::LootManager::Instance();
        // Refused while other loot is shown: the point stays for another try.
        if (!loot || !loot->GetSpecificItems(items, Loot::HowGot::gather, false)) return true;
    }
    // Set only once the loot is handed over; the refusal above returns earlier and leaves the
    // point usable.
    used_ = true;
    PlaySEByPickType(param.type);
    if (auto* fieldObject = Owner().GetComponent<FieldObject>())
        fieldObject->Delete(true);
    else
        Engine::Object::Destroy(Owner());
    // Comes last, when the loot is in and the point is given up. It uses only local values, so it
    // does not depend on the point's object still being there.
    if (burnt) burnt->Damage(damage, FieldObject::Type::none, true);
    return true;
}

}  // namespace Quarn::Field
