/*
 * Works out hazard damage by scaling a base damage once per attribute against a static resistance
 * table and keeping the largest result. The table is shared by all callers and changes only when
 * rebuilt or set, so PlayerDamage works with the last stored figures unless asked to refresh them
 * first.
 */
#include "battle/damage/DamageCalc.h"

#include <climits>

#include "app/registry/Locator.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "player/skills/ISkillManager.h"

DamageCalc::ResistDict DamageCalc::BuildResist(int avoidTrapNecklaces, int trapKnowledgeLevel) {
    ResistDict resist;
    for (G::AttributeType type : Engine::EnumValues<G::AttributeType>()) resist[type] = 0;
    // Two necklaces and level 3 give 20 * 2 + 10 * 3 = 70.
    resist[G::AttributeType::trap] = 20 * avoidTrapNecklaces + 10 * trapKnowledgeLevel;
    return resist;
}

void DamageCalc::UpdatePlayerResist() {
    const int necklaces = Storage::CountItemByName("avoid_trap_necklace", "artifact");
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    const int knowledge = skills ? skills->GetSkillLevel(Quarn::Skill::AbstractSkill::SkillType::trap_knowledge) : 0;
    resist_ = BuildResist(necklaces, knowledge);
}

int DamageCalc::CorrectAttributeDamage2Player(int baseDMG, G::AttributeType attributeType, int attributeValue) {
    int resistance = 0;
    // A missing key, as in a table not built yet, counts as resistance 0 and is logged.
    if (auto found = resist_.find(attributeType); found != resist_.end())
        resistance = found->second;
    else
        Engine::Log::Warning("Attribtue Key Not Found");
    // Base 50, value 100 and resistance 30 give 50 * 70 * 0.01 = 35. A resistance above the value
    // makes the result negative.
    float damage = static_cast<float>(baseDMG) * static_cast<float>(attributeValue - resistance);
    damage *= 0.01f;
    return static_cast<int>(damage);
}

int DamageCalc::PlayerDamage(int baseDMG, const std::map<G::AttributeType, int>& attributeValues,
                             bool allowNegativeValue, bool updatePlayerResistance) {
    if (updatePlayerResistance) UpdatePlayerResist();
    // Starts at the lowest int so that the largest of several negative results still wins; an
    // empty map is set to 0 below.
    int damage = INT_MIN;
    for (const auto& [type, value] : attributeValues)
        damage = std::max(damage, CorrectAttributeDamage2Player(baseDMG, type, value));
    if (attributeValues.empty()) damage = 0;
    if (damage < 0 && !allowNegativeValue) damage = 0;
    Engine::Log::Info("Damage={}", damage);
    return damage;
}
