/*
 * Sets up the player's turn-counted battle statuses and computes what they do to damage. The Init
 * methods that take a degree turn it into a level and settle it with earlier effects of the same
 * class: stun, rot and defence down add levels up, while the seal keeps the higher. TurnEffect
 * does the countdown and ends them with the battle. Potion resistance has no degree; its strength
 * is its number of turns.
 */
#include "player/effects/battle/BattleStatusEffects.h"

#include <algorithm>

#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/effects/EffectDegree.h"
#include "player/effects/IconPaths.h"

using Quarn::PlayerEffect::IconPaths;

// ---- stun ----

void StunEffect::Init(int degree, int remainTurn) {
    // With an earlier stun of level 1, a new level of 2 and 1 turn, the total is level 3 and the
    // stun lasts 1 + 3 - 1 = 3 turns.
    InitStacking(*this, CalcLevel(degree), remainTurn, {Tag::bad_status, Tag::on_battle});
}

int StunEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

std::string StunEffect::IconPath() const {
    return IconPaths::Stun;
}
std::string StunEffect::GetLocalizedName() {
    return Utility::Translate("Status/stun", true);
}
std::string StunEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/stun", true);
}

// ---- rot ----

void RotEffect::Init(int rotDegree, int remainTurn) {
    SetTags({Tag::debuff, Tag::on_battle});
    // Both early exits come before TakeOverLevels, so a rot that fails to take hold leaves an
    // existing one untouched.
    if (rotDegree <= 0) {
        RemoveAtFrameEnd();
        return;
    }
    int level = 1;
    // From 100 up the level is certain and the remainder is dropped: 250 gives level 2. Below 100
    // the degree is the chance of level 1: at 30, a roll of 29 keeps the rot and a roll of 30 ends
    // it.
    if (rotDegree >= 100) {
        level = rotDegree / 100;
    } else if (Engine::Random::Global().Range(0, 100) >= rotDegree) {
        RemoveAtFrameEnd();
        return;
    }
    int sum = TakeOverLevels(*this);
    // The levels add up, but the turns start over from the given count.
    this->remainTurn = remainTurn;
    SetLevel(level + sum);
}

int RotEffect::CalcRotLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

int RotEffect::Calc(EnemyMapObject* enemyMapObject, int baseDMG) {
    (void)enemyMapObject;
    // At level 2 a damage of 50 becomes 30. From level 5 on the clamp holds it at 0 instead of
    // letting it turn negative.
    float rate = std::max(0.0f, 1.0f - 0.2f * static_cast<float>(Level().value_or(0)));
    return static_cast<int>(static_cast<float>(baseDMG) * rate);
}

void RotEffect::OnUsePolishItem(int recovere_level) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::healSE, 0.4f);
    // Level 3 polished with strength 2 stays on at level 1; with strength 3 the rot ends.
    int level = Level().value_or(0) - recovere_level;
    if (level < 1)
        RemoveAtFrameEnd();
    else
        SetLevel(level);
}

void RotEffect::DecreasRemainTurn(int num) {
    TurnEffect::DecreasRemainTurn(num);
    Engine::Log::Debug("rot level{} remainturn{}", Level().value_or(0), remainTurn);
}

std::string RotEffect::IconPath() const {
    return IconPaths::Rot;
}
std::string RotEffect::GetLocalizedName() {
    return Utility::Translate("Status/rot", true);
}
std::string RotEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/rot", true);
}

// ---- seal ----

void SealSkillEffect::Init(int degree, int remainTurn) {
    SetTags({Tag::bad_status});
    int level = CalcLevel(degree);
    // Leaves before the loop below, so a seal that comes to nothing does not end the one in force.
    if (level == 0) {
        RemoveAtFrameEnd();
        return;
    }
    int previous = 0;
    for (SealSkillEffect* other : Owner().GetComponents<SealSkillEffect>()) {
        if (other == this || other->IsRemoving()) continue;
        previous = other->sealLevel_;
        other->RemoveAtFrameEnd();
    }
    sealLevel_ = std::max(level, previous);
    // Each level past the first adds two turns: 3 turns at level 2 make 3 + 4 - 2 = 5. What was
    // left of the old seal's turns is not carried over.
    this->remainTurn = remainTurn + 2 * sealLevel_ - 2;
}

int SealSkillEffect::CalcLevel(int degree) {
    // The generator is shared, so draws made elsewhere after this call follow from the new seed
    // too.
    Engine::Random::Global().InitState(Utility::TimeAndFrameSeed());
    return PlayerEffectDegree::CalcLevel(degree);
}

std::string SealSkillEffect::IconPath() const {
    return IconPaths::SealSkillIcon;
}
std::string SealSkillEffect::GetLocalizedName() {
    return Utility::Translate("Status/seal_skill", true);
}
std::string SealSkillEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/seal_skill", true);
}

// ---- defence down ----

void DefenceDownEffect::Init(int degree, int remainTurn) {
    SetTags({Tag::debuff, Tag::on_battle});
    // Taken over before the new level is known: a degree that yields 0 still renews the earlier
    // levels with fresh turns, and the effect ends just when the sum is 0 as well.
    int sum = TakeOverLevels(*this);
    this->remainTurn = remainTurn;
    int level = sum + CalcLevel(degree);
    SetLevel(level);
    if (level == 0) RemoveAtFrameEnd();
}

int DefenceDownEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

int DefenceDownEffect::CalcDamage(int damage) const {
    // A blow of 10 becomes 15 at level 1 and 20 at level 2; fractions are cut off.
    return static_cast<int>(static_cast<float>(damage) * (1.0f + 0.5f * static_cast<float>(Level().value_or(0))));
}

std::string DefenceDownEffect::IconPath() const {
    return IconPaths::BrokenBone;
}
std::string DefenceDownEffect::GetLocalizedName() {
    return Utility::Translate("Status/defence_down", true);
}
std::string DefenceDownEffect::GetLocalizedDesc() {
    return {};
}

// ---- potion resistance ----

void PotionResistanceEffect::Init() {
    SetTags({Tag::on_battle, Tag::bad_status});
}

void PotionResistanceEffect::AddResistanceValue(float addValue) {
    // The cast drops the fraction: 2.9 adds 2 turns and 0.5 adds none.
    remainTurn += static_cast<int>(addValue);
}

std::string PotionResistanceEffect::IconPath() const {
    return IconPaths::PoisonPotion;
}
std::string PotionResistanceEffect::GetLocalizedName() {
    return Utility::Translate("Status/potion_resistance", true);
}
std::string PotionResistanceEffect::GetLocalizedDesc() {
    return {};
}
