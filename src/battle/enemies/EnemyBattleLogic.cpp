/*
 * Runs an enemy's turn in battle, from healing and stun to its moves and the damage they do.
 * DoAttack awaits Move once or twice and then hands the phase back through EndTurn. The standard
 * moves show a panel, play the motion, work out the damage and pass it to the battle manager.
 * States on the enemy are found as components on its own object, and those put on the player go on
 * the effect hook's object. The two charge flags carry a power charge from one turn to a later
 * attack.
 */
#include "battle/enemies/EnemyBattleLogic.h"

#include <stdexcept>

#include "app/config/G.h"
#include "app/random/MyRandom.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/GameTime.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyAntiHealEffect.h"
#include "battle/effects/EnemyEffectInterfaces.h"
#include "battle/effects/EnemyStunEffect.h"
#include "battle/enemies/EnemyBattleMotionController.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "worldmap/EnemyMapObject.h"

namespace {

constexpr const char* kManagerName = "Manager";

void ReseedFromClock() {
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
}

// The object that carries the player's status effects, or null without a hook; the moves then
// leave their effect out.
Engine::Object* EffectHolder() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    return hook ? &hook->MySceneObject() : nullptr;
}

const Quarn::Battle::BattleView::Colour kHealGreen{0, 255, 0, 255};

}  // namespace

// With d 100, rate 0.5 and a guarding player, 50 x 0.33 is 16.5, so 16 is healed.
int EnemyBattleLogic::DrainAmount(int d, float drainRate, bool playerGuard, bool antiHealed) {
    if (antiHealed) return 0;
    float drained = drainRate * static_cast<float>(d);
    if (playerGuard) drained *= 0.33f;
    return static_cast<int>(drained);
}

// The ability follows from the seed alone, so the same enemy gets the same one each time. Changing
// the number of skipped draws would change the abilities of existing seeds.
std::optional<int> EnemyBattleLogic::CrownAbilityOf(std::int32_t seed, int rarity) {
    if (rarity != 2 && rarity != 100) return std::nullopt;
    Quarn::MyRandom random(seed);
    random.Skip(6);
    return random.Range(0, 3);
}

void EnemyBattleLogic::SetCrownAbirity(std::int32_t seed, int rarity) {
    const std::optional<int> ability = CrownAbilityOf(seed, rarity);
    if (!ability) return;
    // Older abilities go first, so that a repeated call does not pile them up. A rarity without an
    // ability has returned above and leaves them as they were.
    for (auto* old : Owner().GetComponents<Quarn::Battle::AbstractCrownEnemyAbirity>())
        Engine::Object::DestroyImmediate(*old);
    switch (*ability) {
        case 0:
            Owner().AddComponent<Quarn::Battle::CrownEnemyRegen>();
            break;
        case 1:
            Owner().AddComponent<Quarn::Battle::CrownEnemyTwiceAction>();
            break;
        case 2:
            Owner().AddComponent<Quarn::Battle::CrownEnemyFire>();
            break;
        default:
            throw std::logic_error("ここには到達しない");
    }
}

void EnemyBattleLogic::Start() {
    enemyMapObject_ = Engine::Handle<EnemyMapObject>(Owner().GetComponent<EnemyMapObject>());
    ChangeColor();
}

// Uses the remembered handle while it is live, then the object found by name, then the locator.
// The result can still be null, so callers test it.
BattleManager* EnemyBattleLogic::pBattleManager() {
    if (!battleManager_.Get())
        if (Engine::Object* manager = Engine::World::Get().Find(kManagerName))
            battleManager_ = Engine::Handle<BattleManager>(manager->GetComponent<BattleManager>());
    if (!battleManager_.Get()) battleManager_ = Engine::Handle<BattleManager>(Locator::GetBattleManager());
    return battleManager_.Get();
}

// Looks the component up again when the handle is empty, so it also works before Start has run.
EnemyMapObject* EnemyBattleLogic::pEnemyMapObject() {
    if (!enemyMapObject_.Get())
        enemyMapObject_ = Engine::Handle<EnemyMapObject>(Owner().GetComponent<EnemyMapObject>());
    return enemyMapObject_.Get();
}

float EnemyBattleLogic::CurrrentHPRate() {
    EnemyMapObject* enemy = pEnemyMapObject();
    // Also keeps a maximum of 0 from being divided by.
    if (!enemy || enemy->maxHP <= 0) return 0.0f;
    return static_cast<float>(enemy->hp) / static_cast<float>(enemy->maxHP);
}

bool EnemyBattleLogic::IsAbilityTwiceAction() const {
    return Owner().GetComponent<Quarn::Battle::CrownEnemyTwiceAction>() != nullptr;
}

void EnemyBattleLogic::StartBattle() {
    isPowerCharged = false;
    isContinuePowerCharged = false;
}

void EnemyBattleLogic::EndTurn() {
    // ChargePower sets both flags, so the charge outlives the turn that made it. It stays until
    // CalcAttackDamage spends it or a new battle clears it.
    if (!isContinuePowerCharged) isPowerCharged = false;
    if (BattleManager* battle = pBattleManager()) battle->SetPhase(BattleTurn::Phase::end);
}

int EnemyBattleLogic::GetEnemyDefenceCoeff(const std::string& attributeName) {
    EnemyMapObject* enemy = pEnemyMapObject();
    const std::string* text = enemy ? enemy->AttributeCoeffOf(attributeName) : nullptr;
    if (!text) return 100;
    try {
        // Reads a leading number, so "50x" gives 50 here, while TargetPart's stricter parsing
        // gives 100. Text without a number and a number out of range both throw and end as 100.
        return std::stoi(*text);
    } catch (const std::exception&) {
        return 100;
    }
}

std::string EnemyBattleLogic::GetAbilityNamePrefix() {
    auto* ability = Owner().GetComponent<Quarn::Battle::AbstractCrownEnemyAbirity>();
    return ability ? ability->GetAbirityNamePrefix() : std::string();
}

// Regeneration comes before the stun check, so a stunned enemy still heals. Both ways out call
// EndTurn once; without it the battle's phase would not move on.
Engine::Routine EnemyBattleLogic::DoAttack() {
    ReseedFromClock();
    if (Owner().GetComponent<Quarn::Battle::CrownEnemyRegen>()) {
        Regeneration();
        co_await Engine::Seconds(kEnemyAnimWait);
    }
    if (Owner().GetComponent<EnemyStunEffect>()) {
        // The panel runs as a routine of its own; the wait of 2 seconds covers its 1.5.
        StartRoutine(ShowMovePanel(Utility::Translate("move/enemy_is_stuned", true), 0));
        co_await Engine::Seconds(2.0);
        EndTurn();
        co_return;
    }
    co_await Move();
    if (IsAbilityTwiceAction()) {
        co_await Engine::Seconds(kEnemyAnimWait);
        co_await Move();
    }
    EndTurn();
}

Engine::Routine EnemyBattleLogic::Move() {
    return NormalAttack(std::nullopt, true, 1.0f);
}

void EnemyBattleLogic::Regeneration() {
    EnemyMapObject* enemy = pEnemyMapObject();
    if (!enemy) return;
    HealSelf(RegenerationAmount(enemy->maxHP, Owner().GetComponent<EnemyAntiHealEffect>() != nullptr));
}

// The popup shows the amount asked for, and an amount of 0 still brings the popup, the effect and
// the sound.
void EnemyBattleLogic::HealSelf(int amount) {
    EnemyMapObject* enemy = pEnemyMapObject();
    if (!enemy) return;
    // The new HP has to be set before the display is refreshed from it.
    enemy->SetHP(enemy->hp + amount);
    if (BattleManager* battle = pBattleManager()) {
        battle->UpdateEnemyHP2UI();
        battle->View().popUp(std::to_string(amount), kHealGreen, &Owner());
    }
    PlayHealEffect();
}

void EnemyBattleLogic::PlayHealEffect() {
    const glm::quat rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    // Without the template the heal is only heard.
    if (Engine::Templates::Has(G::healEffectPath)) {
        if (Engine::Object* effect = Engine::Templates::Instantiate(G::healEffectPath, &Owner())) {
            effect->SetLocalPosition(glm::vec3(0.0f));
            effect->SetLocalRotation(rotation);
        }
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::healSE, 0.4f);
}

bool EnemyBattleLogic::PlayerGuards() {
    BattleManager* battle = pBattleManager();
    return battle && battle->IsPlayerGuard();
}

// Call it once per hit: each call draws a new random factor, and the first one uses up a power
// charge. The guard is read at the moment of the call, which the attacks make after their motion.
int EnemyBattleLogic::CalcAttackDamage() {
    EnemyMapObject* enemy = pEnemyMapObject();
    AttackDamageInput in;
    in.attack = enemy ? enemy->attack : 0;
    in.r = Engine::Random::Global().Range(0.85f, 1.15f);
    in.darkDay = GameTime::GetDateInfoIfOld(3.0f).week == GameTime::Week::dark_day;
    in.powerCharged = isPowerCharged;
    in.playerGuard = PlayerGuards();
    // Cleared only after the flag has been copied into the input, or the charge would be lost
    // without effect.
    if (isPowerCharged) isPowerCharged = isContinuePowerCharged = false;
    return CalcAttackDamage(
        in,
        [this](int d) {
            // Each correction works on the result of the one before: with a level 1 howl and then
            // a dragon boost, 101 becomes 131 and then 393.
            for (auto* correction : Owner().GetComponents<IEnemyAttackCorrection>())
                d = correction->CalcEnemyAttackDamage(d);
            return d;
        },
        [](int d) {
            Engine::Object* holder = EffectHolder();
            auto* down = holder ? holder->GetComponent<DefenceDownEffect>() : nullptr;
            return down ? down->CalcDamage(d) : d;
        });
}

// ---- the standard moves ----

Engine::Routine EnemyBattleLogic::ShowMovePanel(std::string moveName, int moveType) {
    // The name is taken by value because the coroutine may outlive the temporary text its callers
    // pass.
    const auto type = static_cast<Quarn::Battle::BattleView::MoveType>(moveType);
    if (BattleManager* battle = pBattleManager()) battle->View().movePanel(moveName, type);
    co_await Engine::Seconds(type == Quarn::Battle::BattleView::MoveType::Disaster ? 5.0 : 1.5);
}

// Started but not awaited, so the panel stands while the move's motion plays.
void EnemyBattleLogic::StartMovePanel(const std::string& term) {
    StartRoutine(ShowMovePanel(Utility::Translate(term, true), 0));
}

Engine::Routine EnemyBattleLogic::WaitAnimEnd() {
    // Waits at least one step, even without an animator, then polls until the animation is 80 per
    // cent through.
    co_await Engine::Seconds(kEnemyAnimWait);
    Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true);
    while (animator && animator->NormalizedTime() < 0.8f) co_await Engine::Seconds(kEnemyAnimWait);
}

Engine::Routine EnemyBattleLogic::AttackMotion() {
    BattleManager* battle = pBattleManager();
    Quarn::Battle::EnemyBattleMotionController* motion = battle ? battle->MyEnemyBattleMotionController() : nullptr;
    // Without a motion controller the routine ends at once and the move goes straight on to its
    // hit.
    if (!motion) co_return;
    motion->Play("Attack");
    co_await motion->WaitAnimEnd(0.8f);
}

void EnemyBattleLogic::Hit(int damage, const std::optional<AttackAttribute>& attr) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    if (BattleManager* battle = pBattleManager()) {
        if (attr)
            battle->Damage2Player(damage, *attr);
        else
            battle->Damage2Player(damage);
    }
}

Engine::Routine EnemyBattleLogic::NormalAttack(std::optional<AttackAttribute> attr, bool showMoveName, float coeff) {
    if (showMoveName) StartMovePanel("move/normal_attack");
    co_await AttackMotion();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    const int d = CalcAttackDamage();
    if (BattleManager* battle = pBattleManager()) {
        // The factor comes after all corrections: 1.5 on 101 gives 151, with the fraction cut off.
        const int damage = static_cast<int>(coeff * static_cast<float>(d));
        if (attr)
            battle->Damage2Player(damage, *attr);
        else
            battle->Damage2Player(damage);
        battle->Stun2Player(BaseAttackStun);
    }
}

// The rot is added after the hit, and its degree first passes through GuardedDegree with the guard
// of that moment.
Engine::Routine EnemyBattleLogic::RotAttack(std::optional<AttackAttribute> attr, int rotDegree) {
    StartMovePanel("move/rot_attack");
    co_await AttackMotion();
    Hit(CalcAttackDamage(), attr);
    if (Engine::Object* holder = EffectHolder())
        holder->AddComponent<RotEffect>().Init(GuardedDegree(rotDegree, PlayerGuards()), 3);
    if (BattleManager* battle = pBattleManager()) battle->Stun2Player(BaseAttackStun);
}

Engine::Routine EnemyBattleLogic::StunAttack(std::optional<AttackAttribute> attr, int stunRate, bool showMovePanel) {
    if (showMovePanel) StartMovePanel("move/stun_attack");
    co_await AttackMotion();
    if (BattleManager* battle = pBattleManager()) battle->ShakeBattleCamera();
    Hit(CalcAttackDamage(), attr);
    // A stunRate of 3 fills in three times the stun of a normal attack.
    if (BattleManager* battle = pBattleManager()) battle->Stun2Player(stunRate * BaseAttackStun);
}

Engine::Routine EnemyBattleLogic::HPDrain(std::optional<AttackAttribute> attr, float drainRate) {
    StartMovePanel("move/hp_drain");
    co_await AttackMotion();
    const int d = CalcAttackDamage();
    Hit(d, attr);
    // Drains from the damage handed to the battle, not from the HP the player really lost. A curse
    // against healing makes it 0.
    HealSelf(DrainAmount(d, drainRate, PlayerGuards(), Owner().GetComponent<EnemyAntiHealEffect>() != nullptr));
    if (BattleManager* battle = pBattleManager()) battle->Stun2Player(BaseAttackStun);
}

// Deals no damage. If the enemy acts twice and its second move attacks, the charge is spent in the
// same turn.
Engine::Routine EnemyBattleLogic::ChargePower() {
    StartMovePanel("move/charge_power");
    isPowerCharged = true;
    isContinuePowerCharged = true;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    co_await Engine::Seconds(1.0);
}

// Deals no damage itself; CalcAttackDamage finds the effect on the holder and applies it to later
// attacks.
Engine::Routine EnemyBattleLogic::AimWeakSpot(int degree) {
    StartMovePanel("move/aim_weak_spot");
    Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    if (Engine::Object* holder = EffectHolder())
        holder->AddComponent<DefenceDownEffect>().Init(GuardedDegree(degree, PlayerGuards()), 3);
    co_await Engine::Seconds(1.0);
}

Engine::Routine EnemyBattleLogic::SealSkill(int degree) {
    StartMovePanel("move/seal_skill");
    Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    // Without a holder nothing is sealed, but the panel, the sound and the wait stay the same.
    if (Engine::Object* holder = EffectHolder())
        holder->AddComponent<SealSkillEffect>().Init(GuardedDegree(degree, PlayerGuards()), 3);
    co_await Engine::Seconds(1.0);
}
