/*
 * Sets up the raid battle against the dragon and plays its turns. StartBattle puts the weapon
 * regulation in place, lets the base class start the battle, then sets the parts, the raid's rule
 * and the gauge text. Move lowers the breath count and runs the cycle move picked by the shared
 * enemy turn count. Breath reads that same count to decide between a failed breath and the full
 * attack.
 */
#include "battle/enemies/bosses/HuntingEventAncientDragonLogic.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/WeaponAttackRegulator.h"
#include "battle/presentation/EffectPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/text/TextFormat.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/OnFireEffect.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "ui/BattleUI.h"

using AttributeType = G::AttributeType;

const EnemyBattleLogic::AttackAttribute HuntingEventAncientDragonLogic::FireBreathAttr{{AttributeType::fire, 120}};
const EnemyBattleLogic::AttackAttribute HuntingEventAncientDragonLogic::HeadAttributeInfo{
    {AttributeType::blow, 50},   {AttributeType::electro, 30}, {AttributeType::fire, 0},
    {AttributeType::ground, 30}, {AttributeType::ice, 30},     {AttributeType::slash, 50},
    {AttributeType::thrust, 50}, {AttributeType::water, 30},   {AttributeType::wind, 30}};
// For each type but fire, which is zero on both parts, the wings' value is higher than the head's:
// slash, for one, is 120 here and 50 there.
const EnemyBattleLogic::AttackAttribute HuntingEventAncientDragonLogic::WingAttributeInfo{
    {AttributeType::blow, 80},    {AttributeType::electro, 70}, {AttributeType::fire, 0},
    {AttributeType::ground, 70},  {AttributeType::ice, 70},     {AttributeType::slash, 120},
    {AttributeType::thrust, 120}, {AttributeType::water, 70},   {AttributeType::wind, 70}};

void HuntingEventAncientDragonLogic::StartBattle() {
    Locator::GetSpeaker().PlayBGM(SpeakerPaths::pathBossBattleBGM3, true, true, 0.09f);
    BattleManager* battle = pBattleManager();
    if (battle) {
        // The regulator gets its level before the weapon attack is updated, so that the update
        // runs with the regulation already in place.
        battle->Owner().AddComponent<Quarn::Battle::WeaponAttackRegulator>().RegulateByLevel(WeaponRegulationLevel);
        battle->UpdateWeaponAttack();
    }
    EnemyBattleLogic::StartBattle();
    SetUpParts(HeadAttributeInfo, WingAttributeInfo);
    if (battle)
        battle->SetAbstractExtraBattleRule(Quarn::Battle::AbstractExtraBattleRule::RuleType::dragon_hunter_event);
    if (auto* bar = Engine::World::Get().FindObjectOfType<BattleUI>(true))
        bar->SetHPGaugeNumText(Engine::FormatText("x{0}", Quarn::GameEvent::DuvevaDerovaz2020::GaugeNum()));
}

Engine::Routine HuntingEventAncientDragonLogic::Move() {
    // The sum is made in unsigned numbers because it may overflow: unsigned addition wraps, where
    // signed overflow would be undefined.
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    // Lowered before the move runs, so a breath in this turn sees the new count: 2 becomes 1 and
    // the breath works, 1 becomes 0 and it fails.
    --readyBreathCount_;
    co_await CycleMoveRoutine(CycleMoveAt(BattleManager::EnemyTurnCount));
}

Engine::Routine HuntingEventAncientDragonLogic::Breath() {
    if (readyBreathCount_ <= 0) {
        co_await NoMove(Utility::Translate("move/breath_failed", true));
        co_return;
    }
    // One readiness pays for one breath; left as it was, the count could let a second one through.
    readyBreathCount_ = 0;
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->Play(FlyPrefix() + "Skill1");
    StartBreath(Quarn::VisualEffect::EffectPaths::FireBreath);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE3, 0.4f);
    StartRoutine(ShowMovePanel(Utility::Translate("move/fire_breath", true), 0));
    co_await WaitAnimEnd();

    StopBreath();
    const int damage = static_cast<int>(static_cast<float>(CalcAttackDamage()) * kFireBreathFactor);
    // The manager is fetched again after the wait instead of being kept across it.
    if (BattleManager* battle = pBattleManager()) battle->Damage2Player(damage, FireBreathAttr);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    if (BattleManager* battle = pBattleManager()) battle->Stun2Player(BaseAttackStun);
    Utility::TransToast("move/surrounded_by_fire");
    // Without a hook there is no object to carry the burning; the damage and stun above have
    // landed all the same.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<Quarn::PlayerEffect::OnFireEffect>().Init(3, 1);
    co_await Engine::Seconds(1.0);
}
