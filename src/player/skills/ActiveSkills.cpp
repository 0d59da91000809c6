/*
 * Carries out the skills that the player uses by hand. The checks that can refuse a use come
 * before its cost, which is WP through ConsumeCost or, for MiracleHeal, a cool time. In a battle
 * SetPhase moves the turn on, and attacks are handed to the BattleManager as move objects. Lasting
 * effects are components on the effect holder's scene object, and a live one is looked for before
 * another is added.
 */
#include <memory>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/moves/SkillMoves.h"
#include "items/CoolTimeUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/skill/SkillEffects.h"
#include "player/heal/HealHPService.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillClasses.h"
#include "ui/BattleUI.h"
#include "ui/VisualEffectUtil.h"

namespace Quarn::Skill {

namespace {

constexpr float kVolume = 0.4f;
using Phase = BattleTurn::Phase;
using CoolType = Quarn::Item::CoolTimeUtil::Type;

void Play(const char* path) {
    Locator::GetSpeaker().PlaySound(path, kVolume);
}

void Toast(const std::string& text) {
    Locator::GetToast().AddText(text);
}

// The running battle, or nothing.
BattleManager* RunningBattle() {
    // A registered BattleManager does not by itself mean a fight, so BattleMode must be true as
    // well.
    BattleManager* battle = Locator::GetBattleManager();
    return battle && battle->BattleMode() ? battle : nullptr;
}

// The running battle; outside one, the skill manager's refusal and nothing.
BattleManager* BattleOrRefuse() {
    BattleManager* battle = RunningBattle();
    if (!battle)
        if (ISkillManager* skills = Locator::GetSkillManager()) skills->ShowOnlyUseInBattle();
    return battle;
}

IPlayerEffectHook* Holder() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) Engine::Log::Warning("there is no effect holder to carry the skill's effect");
    return hook;
}

// The live effect of that type on the holder: one that is ending this frame no longer counts.
template <class T>
T* LiveEffect(IPlayerEffectHook& hook) {
    // Refreshing an effect that is being removed would lose the new count along with it. Skipping
    // it makes the caller add a new component instead.
    for (T* effect : hook.MySceneObject().GetComponents<T>())
        if (!effect->IsRemoving()) return effect;
    return nullptr;
}

// A shield of three hits: an active one is refreshed and keeps its level.
void RaiseSaintShield(int level) {
    IPlayerEffectHook* hook = Holder();
    if (!hook) return;
    using Shield = Quarn::PlayerEffect::SaintShield;
    // Only the count is renewed. If a shield of level 2 is up, MiracleHeal at level 5 asks for
    // level 6 but the shield stays at 2.
    if (Shield* shield = LiveEffect<Shield>(*hook))
        shield->SetCount(Shield::DefaultCount);
    else
        hook->MySceneObject().AddComponent<Shield>().Init(Shield::DefaultCount, level);
}

// A skill made without a level counts as level 0 here, where RequireLevel would throw. Heal would
// then still restore a quarter of max HP.
int SkillLevel(const AbstractSkill& skill) {
    return skill.Level().value_or(0);
}

}  // namespace

// ---- heal ----

int Heal::HealAmount(int level, int maxHP) {
    // The cast drops the fraction: at level 1 with 125 max HP the share is 0.30, and 37.5 becomes
    // 37 HP.
    const float share = 0.25f + 0.05f * static_cast<float>(level);
    return static_cast<int>(share * static_cast<float>(maxHP));
}

void Heal::UseSkill() {
    // Healing also works outside a battle, so both phase changes depend on this pointer. The end
    // phase is set last, after the healing call has returned.
    BattleManager* battle = RunningBattle();
    if (battle) battle->SetPhase(Phase::action);
    Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
    ConsumeCost();
    if (PlayerManager* player = Locator::GetPlayerManager())
        Quarn::Player::HealHPService(HealAmount(SkillLevel(*this), player->MaxHP())).HealPlayer(*player);
    if (battle) battle->SetPhase(Phase::end);
}

// ---- long sight ----

void LongSight::UseSkill() {
    IPlayerEffectHook* hook = Holder();
    if (!hook) return;
    using Effect = Quarn::PlayerEffect::LongSight;
    // A second use during the effect is turned down before ConsumeCost, so it neither costs WP nor
    // prolongs the effect.
    if (LiveEffect<Effect>(*hook)) {
        Play(SpeakerPaths::ngSE1);
        Toast(Utility::Translate("AlreadyUsed", true));
        return;
    }
    Play(SpeakerPaths::statusUPSE);
    ConsumeCost();
    // Init is given the moment at which the effect ends, the current time plus the duration, not
    // the time remaining.
    hook->MySceneObject().AddComponent<Effect>().Init(static_cast<int>(UnixTime::Now() + Effect::DefaultDuration),
                                                      {AbstractPlayerEffect2::Tag::active_skill});
}

// ---- warrior ----

void TwiceAttack::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    battle->SetPhase(Phase::action);
    Play(SpeakerPaths::statusUPSE);
    ConsumeCost();
    // Ownership of the move passes to the battle with the unique_ptr. The move gets the battle and
    // not this skill object, which is made on demand and need not outlive the call.
    battle->RunPlayerMove(std::make_unique<Quarn::Battle::Move::TwiceAttack>(*battle));
}

void IncreaseFightSpirit::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    // No move has to run, so the turn goes straight to its end phase.
    battle->SetPhase(Phase::end);
    Play(SpeakerPaths::magicStatusUPSE);
    ConsumeCost();
    IPlayerEffectHook* hook = Holder();
    if (!hook) return;
    using Effect = Quarn::PlayerEffect::IncreaseFightSpirit;
    if (Effect* spirit = LiveEffect<Effect>(*hook))
        spirit->SetCount(Effect::DefaultCount);
    else
        hook->MySceneObject().AddComponent<Effect>().Init(Effect::DefaultCount, SkillLevel(*this));
}

// ---- adventurer ----

void Observe::ObserveEnemy(BattleManager& battleManager) {
    // The names are opened first so that the update of the enemy's information already finds them
    // open.
    battleManager.OpenAllAttributeNames();
    battleManager.UpdateOpenEnemyBattleInfo();
}

void Observe::ShowEnemyHPText() {
    if (BattleUI* bar = Engine::World::Get().FindObjectOfType<BattleUI>()) bar->ShowEnemyHPText(true);
}

void Observe::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    // The turn stays open: observing is a free action.
    Play(SpeakerPaths::statusUPSE);
    ConsumeCost();
    ObserveEnemy(*battle);
    if (SkillLevel(*this) > 1) ShowEnemyHPText();
}

// ---- assassin ----

void SurpriseAttack::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    // This check stands before SetPhase and ConsumeCost, so an attempt that comes too late costs
    // neither the turn nor WP.
    if (!battle->IsFirstAction()) {
        Play(SpeakerPaths::ngSE1);
        return;
    }
    Play(SpeakerPaths::statusUPSE);
    battle->SetPhase(Phase::action);
    ConsumeCost();
    battle->RunPlayerMove(std::make_unique<Quarn::Battle::Move::SurpriseAttack>(*battle));
}

bool Reset2Weak::CheckClassRankSuccess(int classRank) {
    if (classRank == 1) return true;
    // The upper bound is excluded, so 100 values are possible. At rank 2 the 61 values from 0 to
    // 60 succeed, a chance of 61 percent; at any worse rank the 11 values from 0 to 10 do, 11
    // percent.
    const int draw = Engine::Random::Global().Range(0, 100);
    return classRank == 2 ? draw <= 60 : draw <= 10;
}

void Reset2Weak::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    EnemyMapObject* enemy = battle->Enemy();
    PlayerManager* player = Locator::GetPlayerManager();
    // The order matters, because both pointers must be known to be set before the level and rarity
    // are read. A player of level 10 can target an enemy of level 9 but not one of level 10. This
    // refusal leaves the WP and the turn untouched.
    if (!enemy || !player || !CheckEnemyLevel(enemy->level, player->PlayerLevel()) ||
        !CheckEnemyRarity(enemy->rarity)) {
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Toast(Utility::Translate("Battle/no_effect_for_the_enemy", true));
        return;
    }
    ConsumeCost();
    ISkillManager* skills = Locator::GetSkillManager();
    // Without a skill manager the rank becomes the number of classes, 6, which is the worst place
    // and leads to the lowest chance.
    const int rank = skills ? skills->GetClassRank(MySkillClassType())
                            : static_cast<int>(Engine::EnumCount<SkillClass::SkillClassType>());
    if (!CheckClassRankSuccess(rank)) {
        // Not a refusal: the WP and the turn are spent.
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Toast(Utility::Translate("etc/failed", true));
        // No move runs after a failed attempt, so the turn is taken through its action and end
        // phases here.
        battle->SetPhase(Phase::action);
        battle->SetPhase(Phase::end);
        return;
    }
    Play(SpeakerPaths::darkSE);
    battle->RunPlayerMove(std::make_unique<Quarn::Battle::Move::KillEnemyMove>(*battle));
}

// ---- cleric ----

void SaintShield::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    if (!battle) return;
    battle->SetPhase(Phase::end);
    Play(SpeakerPaths::magicShieldSE);
    ConsumeCost();
    RaiseSaintShield(SkillLevel(*this));
}

int MiracleHeal::CalcCoolTime() const {
    // The result is in seconds. Level 5 gives 0 * 3600 + 3600, one hour, and level 1 gives 4 *
    // 3600 + 3600 = 18000, five hours.
    return (MaxLevel() - SkillLevel(*this)) * 3600 + 3600;
}

bool MiracleHeal::CanUse() {
    ISkillManager* skills = Locator::GetSkillManager();
    // Tied classes share the worse rank, so a cleric level that merely equals the highest other
    // class is refused here.
    if (!skills || skills->GetClassRank(MySkillClassType()) != 1) {
        Toast(Utility::Translate("etc/need_more_class_rank", true));
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return false;
    }
    // The cool time is kept under the enumerator's name. UseSkill sets it with the same name and
    // CoolType, and both places must agree or the check would not find the running time.
    const std::string name(Engine::EnumName(MySkillType()));
    if (!Quarn::Item::CoolTimeUtil::CanUse(name, CoolType::skill)) {
        Toast(Utility::Translate("etc/cannot_use_yet", true) + "\n" +
              Utility::GenReadableSec(Quarn::Item::CoolTimeUtil::GetRemainSec(name, CoolType::skill)));
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return false;
    }
    return true;
}

void MiracleHeal::UseSkill() {
    BattleManager* battle = BattleOrRefuse();
    // The battle is tested first, so outside one the player sees only that refusal and not a
    // second message from CanUse.
    if (!battle || !CanUse()) return;
    battle->SetPhase(Phase::end);
    Play(SpeakerPaths::magicShieldSE);
    // Unmodified, so that not even a curse lessens it; it costs no WP.
    if (PlayerManager* player = Locator::GetPlayerManager())
        Quarn::Player::HealHPService(player->MaxHP()).HealPlayerIgnoreBuff(*player);
    RaiseSaintShield(SkillLevel(*this) + 1);
    Quarn::Item::CoolTimeUtil::SetCoolTime(Engine::EnumName(MySkillType()), CalcCoolTime(), CoolType::skill);
}

}  // namespace Quarn::Skill
