/*
 * Plays a dragon whose fight changes once, when its share of HP reaches the threshold. Start makes
 * the hidden blizzard cores, StartBattle arms the change, and Move looks for it before the regular
 * cycle move. ModeChange brings the snowstorm, the cores and the player's cold, and ties their end
 * to an effect component on the dragon, whose callbacks call Regeneration and EndIceWorld.
 * FreezePlayer reads the level of the player's cold, so how hard a breath freezes depends on what
 * the ice world and other sources of cold have left on the player.
 */
#include "battle/enemies/bosses/UniqAncientBlueDragonLogic.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/BattleView.h"
#include "battle/effects/EnemyReDisasterGeneralEffect.h"
#include "battle/presentation/EffectPaths.h"
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/cold/FrozenEffect.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

using AttributeType = G::AttributeType;

namespace {

using Quarn::EnvironmentEffect::EnvironmentEffectManager;

// Looked up at each use and not stored; the result can be null, and both callers test it.
EnvironmentEffectManager* SceneEnvironment() {
    return Engine::World::Get().FindObjectOfType<EnvironmentEffectManager>();
}

// The player's effects sit as components on the hook's scene object, so this is where cold and
// frost are sought, added and removed. Null without a hook.
Engine::Object* EffectHolder() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    return hook ? &hook->MySceneObject() : nullptr;
}

// Where the cores of the blizzard hang about the dragon: over its shoulders and above its back.
constexpr glm::vec3 kCoreOffsets[UniqAncientBlueDragonLogic::kBlizzardCoreCount] = {
    {-2.6f, 3.4f, 0.6f}, {2.6f, 3.4f, 0.6f}, {0.0f, 4.8f, -1.4f}};

}  // namespace

const EnemyBattleLogic::AttackAttribute UniqAncientBlueDragonLogic::BreathAttr{{AttributeType::ice, 400}};
const EnemyBattleLogic::AttackAttribute UniqAncientBlueDragonLogic::HeadAttributeInfo{
    {AttributeType::blow, 60},   {AttributeType::electro, 30}, {AttributeType::fire, 50},
    {AttributeType::ground, 30}, {AttributeType::ice, 0},      {AttributeType::slash, 50},
    {AttributeType::thrust, 50}, {AttributeType::water, 30},   {AttributeType::wind, 30}};
// Ice is zero here as on the head, while fire has the highest value of this table.
const EnemyBattleLogic::AttackAttribute UniqAncientBlueDragonLogic::WingAttributeInfo{
    {AttributeType::blow, 80},    {AttributeType::electro, 70}, {AttributeType::fire, 140},
    {AttributeType::ground, 70},  {AttributeType::ice, 0},      {AttributeType::slash, 120},
    {AttributeType::thrust, 120}, {AttributeType::water, 70},   {AttributeType::wind, 70}};

// Level 3 gives 1200 - 1200 = 0 and level 5 gives 800, or 400 under guard. Below level 3 the
// difference is negative and is raised to 0 before the halving, so the result is never below zero.
int UniqAncientBlueDragonLogic::FreezeDegree(int coldLevel, bool playerGuard) {
    int degree = std::max(0, coldLevel * 400 - 1200);
    if (playerGuard) degree /= 2;
    return degree;
}

void UniqAncientBlueDragonLogic::Start() {
    DragonBattleLogic::Start();
    blizzardCores_.clear();
    // The cores hang about the dragon, hidden until it calls the ice world, and go with it.
    for (const glm::vec3& offset : kCoreOffsets) {
        // A missing template leaves a null core, and the fight goes on without that piece of
        // scenery.
        Engine::Object* core = Engine::Templates::Has(Quarn::VisualEffect::EffectPaths::BlizzardCore)
                                   ? Quarn::VisualEffect::EffectSpawner::SpawnUnder(
                                         Quarn::VisualEffect::EffectPaths::BlizzardCore, Owner())
                                   : nullptr;
        if (core) {
            // The core is spawned under the dragon, so the offset is counted from the dragon and
            // the core moves with it.
            core->SetLocalPosition(offset);
            core->SetActive(false);
        }
        // Null cores are stored too, which keeps one entry for each offset; ShowBlizzardCores
        // passes over those without an object.
        blizzardCores_.emplace_back(core);
    }
}

void UniqAncientBlueDragonLogic::StartBattle() {
    EnemyBattleLogic::StartBattle();
    // Cleared at each battle start, so the change can come once in every battle this object
    // fights.
    modeChanged_ = false;
    SetUpParts(HeadAttributeInfo, WingAttributeInfo);
}

Engine::Routine UniqAncientBlueDragonLogic::Move() {
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    --readyBreathCount_;
    // The change does not use up the turn: it is awaited to its end and the cycle move follows. A
    // rate of 0.65 brings it on, and once the flag is set later turns skip it, even if healing
    // lifts the HP above the threshold and it falls again.
    if (!modeChanged_ && CurrrentHPRate() <= kModeChangeHPRate) co_await ModeChange();
    co_await CycleMoveRoutine(CycleMoveAt(BattleManager::EnemyTurnCount));
}

Engine::Routine UniqAncientBlueDragonLogic::Breath() {
    Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true);
    // A failed breath still shows the animation and the panel, but starts no breath effect and
    // returns before the damage. The count stays at zero or below, so breaths go on failing until
    // something raises it.
    if (readyBreathCount_ <= 0) {
        if (animator) animator->Play(FlyPrefix() + "Skill1");
        StartRoutine(ShowMovePanel(Utility::Translate("move/ice_breath", true), 0));
        co_await WaitAnimEnd();
        Utility::TransToast("move/breath_failed");
        co_return;
    }
    readyBreathCount_ = 0;
    if (animator) animator->Play(FlyPrefix() + "Skill1");
    StartBreath(Quarn::VisualEffect::EffectPaths::IceBreath);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE3, 0.4f);
    StartRoutine(ShowMovePanel(Utility::Translate("move/ice_breath", true), 0));
    // The panel runs beside this routine; the wait for the animation is what holds the blow back
    // until the breath has been seen.
    co_await WaitAnimEnd();

    StopBreath();
    // An attack damage of 150 makes a breath of 300.
    const int damage = static_cast<int>(static_cast<float>(CalcAttackDamage()) * kBreathFactor);
    if (BattleManager* battle = pBattleManager()) battle->Damage2Player(damage, BreathAttr);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    if (BattleManager* battle = pBattleManager()) battle->Stun2Player(BaseAttackStun);
    FreezePlayer();
    co_await Engine::Seconds(1.0);
}

void UniqAncientBlueDragonLogic::FreezePlayer() {
    Engine::Object* holder = EffectHolder();
    if (!holder) return;
    const auto* cold = holder->GetComponent<AbstractPlayerIceEffect>();
    // No cold, or a cold without a level, counts as level 0, which FreezeDegree turns into no
    // frost.
    const int coldLevel = cold ? cold->Level().value_or(0) : 0;
    BattleManager* battle = pBattleManager();
    // Guard is asked for at the moment of the hit; without a battle manager the player counts as
    // unguarded.
    const int degree = FreezeDegree(coldLevel, battle && battle->IsPlayerGuard());
    // A frost of no degree adds nothing. Made all the same, it would take over the frost already on the player
    // with a fresh count, and a player who stays frozen never gets a turn again.
    if (degree <= 0) return;
    holder->AddComponent<FrozenEffect>().Init(degree, 1);
}

void UniqAncientBlueDragonLogic::ShowBlizzardCores(const std::vector<Engine::Handle<Engine::Object>>& cores,
                                                   bool shown) {
    for (const auto& core : cores)
        if (Engine::Object* object = core.Get()) object->SetActive(shown);
}

// Static and fed with its own list of cores, because it may run while the dragon is going away.
// Each part is checked for by itself, so a missing environment does not keep the cores or the cold
// from being cleared.
void UniqAncientBlueDragonLogic::EndIceWorld(const std::vector<Engine::Handle<Engine::Object>>& cores) {
    if (EnvironmentEffectManager* environment = SceneEnvironment()) environment->MyMapEffectOverwrite().Clear();
    ShowBlizzardCores(cores, false);
    if (Engine::Object* holder = EffectHolder())
        if (auto* cold = holder->GetComponent<AbstractPlayerIceEffect>()) Engine::Object::DestroyImmediate(*cold);
}

Engine::Routine UniqAncientBlueDragonLogic::ModeChange() {
    // Set before the first wait, so a second change cannot begin while this one is still running.
    modeChanged_ = true;
    Locator::GetSpeaker().PlayBGM(SpeakerPaths::pathReDisasterBGM1, true, true, 0.05f);
    ShowBlizzardCores(blizzardCores_, true);
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->Play(FlyPrefix() + "Skill2");
    PlayMagicCircle();
    // The snowstorm is laid over the map's own climate and stays until EndIceWorld clears the
    // overwrite.
    if (EnvironmentEffectManager* environment = SceneEnvironment())
        environment->MyMapEffectOverwrite().Set(Quarn::EnvironmentEffect::ClimateManager::Climate::snowstorm, false);

    const std::string name = Utility::Translate("StatusDesc/ice_world", true);
    auto& iceWorld = Owner().AddComponent<EnemyReDisasterGeneralEffect>();
    iceWorld.Name = name;
    iceWorld.remainTurn = kIceWorldTurns;
    Engine::Handle<UniqAncientBlueDragonLogic> self(this);
    // The callback holds a handle and not a bare pointer, so it does nothing once the dragon can
    // no longer be found.
    iceWorld.OnTurnEndAction = [self] {
        if (auto* dragon = self.Get()) dragon->Regeneration();
    };
    // The end must not need the dragon: the ice world also ends when the dragon's object goes.
    iceWorld.OnDestroyEffectAction = [cores = blizzardCores_] { EndIceWorld(cores); };

    if (Engine::Object* holder = EffectHolder())
        holder->AddComponent<AbstractPlayerIceEffect>().Init(kIceWorldColdDegree, false);
    // Awaited, unlike the breath's panel, so the cycle move in Move starts after this announcement
    // is over.
    co_await ShowMovePanel(name, static_cast<int>(Quarn::Battle::BattleView::MoveType::Disaster));
}
