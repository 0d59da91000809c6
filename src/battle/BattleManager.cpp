/*
 * Holds the state of one battle and carries it through its turns. On the player's side
 * OnPlayerTurnStart opens the think phase and PlayerTurnEnd closes the turn; on the enemy's side
 * OnEnemyTurnStart, EnemyThink and OnEnemyTurnEnd do the same. The closing methods decide between
 * victory, defeat and the step to the other side. Phases go through SetPhase, which also works
 * without a turn machine. Where an enemy has separate targets, the current one answers for its
 * attributes and defence; otherwise the enemy as a whole does. What the player sees goes out
 * through the callbacks in view_.
 */
#include "battle/BattleManager.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/util/Utility.h"
#include "battle/EnemyHooks.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/presentation/CameraManager.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillClasses.h"

using namespace Quarn::Battle;

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

// ---- state read by the rest of the battle ----

EnemyBattleLogic* BattleManager::MyEnemyBattleLogic() const {
    // Null has two causes: there is no enemy, or the enemy carries no such component.
    EnemyMapObject* enemy = Enemy();
    return enemy ? enemy->Owner().GetComponent<EnemyBattleLogic>() : nullptr;
}

bool BattleManager::IsPlayerTurn() const {
    // Without a turn machine it counts as the player's turn.
    if (BattleTurn* turn = Turn()) return turn->IsPlayerTurn();
    return true;
}

bool BattleManager::CanPlayerOperation() const {
    if (BattleTurn* turn = Turn()) return battleMode_ && turn->CanPlayerOperation();
    // A battle set up by hand, without turns, takes every command.
    return true;
}

void BattleManager::SetPhase(BattleTurn::Phase phase) {
    // The own copy is always written, but Phase() reads it only when there is no turn machine.
    // With one, the machine's phase is the one that counts.
    phase_ = phase;
    if (BattleTurn* turn = Turn()) turn->SetPhase(phase);
}

BattleTurn::Phase BattleManager::Phase() const {
    if (BattleTurn* turn = Turn()) return turn->CurrentPhase();
    return phase_;
}

void BattleManager::RunPlayerMove(std::unique_ptr<Move::AbstractAttackMove> move) {
    // The routine below receives its own share of the move, so the move stays alive until the
    // routine ends, even if playerMove_ is replaced meanwhile.
    playerMove_ = std::move(move);
    // Without a turn machine (a battle set up by hand) the move is only kept.
    if (Turn() && playerMove_) StartRoutine(RunGuarded(playerMove_));
}

Engine::Routine BattleManager::RunGuarded(std::shared_ptr<Move::AbstractAttackMove> move) {
    // The flag carries the failure out of the handler. After a normal run the phase is left alone,
    // so ending the turn is up to the move.
    bool failed = false;
    try {
        co_await move->Run();
    } catch (const std::exception& e) {
        Engine::Log::Error("the player's move failed: {}", e.what());
        failed = true;
    }
    // A move that broke off still hands the turn on, so that no battle hangs.
    if (failed && battleMode_ && IsPlayerTurn() && Phase() == BattleTurn::Phase::action)
        SetPhase(BattleTurn::Phase::end);
}

// ---- damage and stun ----

FinalDamage BattleManager::PlayerDamageRecord(int damage, const AttributeMap* attributes) {
    // Works out the damage without touching the player's HP. The record starts with the normal
    // attribute, which stays for negative damage.
    FinalDamage record(FinalDamage::TargetEntity::Ally, G::AttributeType::normal, damage);
    // Negative damage skips both the buffs and the resistance. Since callers subtract it, -5
    // raises the HP by 5.
    if (damage >= 0) {
        if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) {
            // The buffs take a map by reference, so a hit without attributes hands them this empty
            // one. It is static and outlives the calls.
            static const AttributeMap kNone;
            // The buffs form a chain in component order, each one working on the result of the one
            // before.
            for (auto* buff : hook->MySceneObject().GetComponents<Quarn::PlayerEffect::ITakeDamageBuff>())
                damage = buff->Calc(damage, attributes ? *attributes : kNone);
        }
        const auto coeff = PlayerAttributeResistance::CalcAttrCoeff2Player(attributes);
        record.MyAttributeType = coeff.attributeType;
        // The resistance comes after all buffs, and the cast truncates: 25 with a coefficient of
        // 0.5 is 12.
        damage = static_cast<int>(static_cast<float>(damage) * coeff.coeff);
    }
    record.Damage = damage;
    return record;
}

void BattleManager::Damage2Player(int damage, const AttributeMap& attributes) {
    const FinalDamage record = PlayerDamageRecord(damage, &attributes);
    // The HP change comes before the display. The view is told of the damage even when there is no
    // player.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->SetHP(player->HP() - record.Damage);
    view_.playerDamage(record);
}

void BattleManager::Damage2Player(int damage) {
    const FinalDamage record = PlayerDamageRecord(damage, nullptr);
    if (PlayerManager* player = Locator::GetPlayerManager()) player->SetHP(player->HP() - record.Damage);
    view_.playerDamage(record);
}

void BattleManager::Stun2Player(int stunDamage) {
    stunController_.Stun2Player(*this, stunDamage);
}

bool BattleManager::Stun2Enemy(int stunDamage) {
    // The controller is lent as a raw pointer, null when the enemy has no separate targets.
    // Ownership stays here.
    return stunController_.Stun2Enemy(*this, stunDamage, targetController_.get());
}

// ---- targets and the enemy information ----

void BattleManager::SetTargetController(std::unique_ptr<AttackTargetController> controller) {
    // Passing null removes the separate targets, and the queries below then fall back to the enemy
    // as a whole. The label is not rewritten in that case.
    targetController_ = std::move(controller);
    if (targetController_)
        view_.targetLabel(Utility::Translate("Battle/current_target", true) + "\n" +
                          targetController_->CurrentTarget().TranslatedName());
}

void BattleManager::SetAbstractExtraBattleRule(AbstractExtraBattleRule::RuleType ruleType) {
    extraBattleRule_ = BattleRuleGenerator::Genenrate(ruleType, *this);
}

void BattleManager::UpdateEnemyHP2UI() {
    if (EnemyMapObject* enemy = Enemy()) view_.enemyHP(enemy->hp, enemy->maxHP);
}

void BattleManager::AddOpenAttributeName(const std::string& bestAttributeTypeName) {
    // With separate targets, the discovery is recorded on the current one alone, not on the enemy.
    if (targetController_) {
        targetController_->CurrentTarget().AddOpendAttributeName(bestAttributeTypeName);
        return;
    }
    if (EnemyMapObject* enemy = Enemy()) enemy->AddOpendAttributeName(bestAttributeTypeName);
}

void BattleManager::OpenAllAttributeNames() {
    if (targetController_)
        targetController_->CurrentTarget().OpenAllAttributeNames();
    else if (EnemyMapObject* enemy = Enemy())
        enemy->OpenAllAttributeNames();
}

std::string BattleManager::EnemyBattleInfo() const {
    std::string text;
    // The attributes come from the current target, but the effects are always the enemy's. The
    // line break between them is there even if one half is empty.
    if (targetController_) {
        text = targetController_->CurrentTarget().GetOpenedAttributeInfo();
    } else if (EnemyMapObject* enemy = Enemy()) {
        text = enemy->GetOpenedAttributeInfo();
    }
    text += "\n";
    if (EnemyMapObject* enemy = Enemy()) text += enemy->GetEffectInfo();
    return text;
}

void BattleManager::UpdateOpenEnemyBattleInfo() {
    view_.enemyInfo(EnemyBattleInfo());
}

int BattleManager::GetEnemyDefenceCoeff(const std::string& attribute) const {
    // The current target is asked first, then the enemy's behaviour; 100 stands when there is
    // neither.
    if (targetController_) return targetController_->GetPartDefenceCoeff(attribute);
    if (EnemyBattleLogic* logic = MyEnemyBattleLogic()) return logic->GetEnemyDefenceCoeff(attribute);
    return 100;
}

AttributeTable BattleManager::GetTargetAttribute() const {
    if (targetController_) return targetController_->CurrentTarget().AttributeInfo();
    if (EnemyMapObject* enemy = Enemy()) return enemy->attributeCoeff;
    return {};
}

void BattleManager::RefreshEquippedWeapon() {
    // Cleared first, so that nothing of the previous weapon survives when none is equipped now.
    equippedWeapon_ = {};
    equippedWeapon_.ID = Storage::GetWeaponID();
    // Any negative ID means no weapon and is brought to the single value -1.
    if (equippedWeapon_.ID < 0) {
        equippedWeapon_.ID = -1;
        return;
    }
    equippedWeapon_.WeaponInfo = WeaponUtility::GetWeaponInfo(equippedWeapon_.ID);
}

void BattleManager::CheckBestWeaponAndEnemyCoeff() {
    // Reads the weapon that RefreshEquippedWeapon has loaded, so that must have run before.
    if (!equippedWeapon_.IsEquipped() || !equippedWeapon_.WeaponInfo) return;
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    const int elementMaster =
        skills ? skills->GetSkillLevel(Quarn::Skill::AbstractSkill::SkillType::element_master) : 0;
    const bool isWand = equippedWeapon_.WeaponInfo->weaponType == G::WeaponType::wand;
    // The stored order of the weapon's attributes decides a tie.
    const auto dict =
        nlohmann::ordered_json::parse(Quarn::Item::Item::GetOwnItemInfoByID(equippedWeapon_.ID).json, nullptr, false);
    // Parsing runs with exceptions off, so unreadable text gives a value that is no object and
    // ends here. The best attribute name stays as it was.
    if (!dict.is_object() || !dict.contains("attribute_list") || !dict["attribute_list"].is_array()) return;
    float best = 0.0f;
    for (const auto& entry : dict["attribute_list"]) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        // Empty for a name the enumeration does not know. Such an attribute is still scored, only
        // without the wand bonus.
        const auto type = Engine::ParseEnum<G::AttributeType>(name);
        // The strength may be stored as an integer or as text. If it is absent or of another type
        // it stays 0, and atoi also gives 0 for text that does not begin with a number.
        int value = 0;
        if (dict.contains(name)) {
            const auto& stored = dict[name];
            if (stored.is_number_integer()) value = stored.get<int>();
            if (stored.is_string()) value = std::atoi(stored.get<std::string>().c_str());
        }
        // A wand with fire 40 and element_master at level 2 counts as 40 + 3 * 2 = 46.
        if (isWand && type && WeaponUtility::IsElementAttribute(*type)) value += 3 * elementMaster;
        // Strength times the target's defence value: 46 against 150 gives 46 * 150 * 0.0001 =
        // 0.69.
        float candidate = static_cast<float>(value) * static_cast<float>(GetEnemyDefenceCoeff(name));
        candidate *= 0.0001f;
        // The strict comparison lets the first of equal scores win: 40 against 100 and then 50
        // against 80 both give 0.4, and the first keeps its place. If no score is above 0, the
        // earlier name stays.
        if (candidate > best) {
            best = candidate;
            bestAttributeTypeName_ = name;
        }
    }
}

// ---- presentation seams ----

void BattleManager::PlayPlayerAttackEffect() {
    normalAttackEffect_.PlayAttackEffect();
}

void BattleManager::ShowDamage2Enemy(const FinalDamage& finalDamage, Engine::Object* enemyTrans) {
    view_.popUp(finalDamage.ToEnemyText(), BattleView::Colour{255, 255, 255, 255}, enemyTrans);
}

void BattleManager::ShakeBattleCamera() {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->ShakeBattleCamera();
}

void BattleManager::SetBattleCamera(Engine::Camera* camera) {
    // Null is passed on as well, but then the method stops before the map camera is touched.
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetBattleCamera(camera);
    if (!camera) return;
    if (Engine::Object* map = Engine::World::Get().Find("Main Camera"))
        if (auto* eye = map->GetComponent<Engine::Camera>(); eye && eye != camera && eye->Enabled()) {
            // The map camera is switched off only if it is enabled and is not the battle camera
            // itself. The handle records which camera was put to rest; a second call that finds it
            // already off leaves that record in place.
            eye->SetEnabled(false);
            restingMapCamera_ = Engine::Handle<Engine::Camera>(eye);
        }
}

// ---- the turns ----

void BattleManager::OnPlayerTurnStart() {
    // The effects run before the information is rebuilt, so the text shows what they changed. The
    // guard is dropped here because the enemy's turn it covered is over. The think phase comes
    // last, when this state is ready.
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnPlayerTurnStart(); });
    UpdateOpenEnemyBattleInfo();
    isPlayerGuard_ = false;
    SetPhase(BattleTurn::Phase::think);
}

Engine::Routine BattleManager::PlayerTurnEnd() {
    if (EnemyMapObject* enemy = Enemy()) {
        // The abilities are awaited one after another, and components may disappear in the
        // meantime. Handles are therefore collected first and each is checked again just before
        // its use.
        std::vector<Engine::Handle<AbstractCrownEnemyAbirity>> abilities;
        for (auto* ability : enemy->Owner().GetComponents<AbstractCrownEnemyAbirity>()) abilities.emplace_back(ability);
        for (auto& ability : abilities)
            if (ability.Get()) co_await ability.Get()->OnEndPlayerTurn();
    }
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnPlayerTurnEnd(); });
    PlayerEffectHook::NotifyPlayerTurnEnd();
    // The enemy is looked up anew after the waits. The check comes after abilities and effects, so
    // an enemy brought to 0 HP by one of them still loses in this turn; an enemy that is gone
    // counts as beaten too.
    EnemyMapObject* enemy = Enemy();
    if (!enemy || enemy->hp <= 0)
        WinPlayer();
    else if (BattleTurn* turn = Turn())
        turn->StepEntity(true);
    UpdateOpenEnemyBattleInfo();
}

void BattleManager::OnEnemyTurnStart() {
    // Counted before the effects and the enemy's behaviour run, so both already see the number of
    // the current turn.
    ++EnemyTurnCount;
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnEnemyTurnStart(); });
    UpdateOpenEnemyBattleInfo();
    if (EnemyBattleLogic* logic = MyEnemyBattleLogic()) logic->StartTurn();
}

Engine::Routine BattleManager::EnemyThink() {
    co_await Engine::Seconds(EnemyAttackWait);
    SetPhase(BattleTurn::Phase::action);
    EnemyBattleLogic* logic = MyEnemyBattleLogic();
    // An enemy without a behaviour is treated like one whose attack failed, so both cases share
    // the exit below. After a normal attack the phase is not changed here.
    bool failed = !logic;
    if (logic) {
        try {
            co_await logic->DoAttack();
        } catch (const std::exception& e) {
            Engine::Log::Error("the enemy's turn failed: {}", e.what());
            failed = true;
        }
    }
    // An enemy without a behaviour, or whose move broke off, still ends its turn, so that no battle hangs.
    if (failed && battleMode_ && !IsPlayerTurn() && Phase() == BattleTurn::Phase::action)
        SetPhase(BattleTurn::Phase::end);
}

void BattleManager::OnEnemyTurnEnd() {
    PlayerManager* player = Locator::GetPlayerManager();
    // Defeat is decided before the enemy's effects run, and the early return keeps the turn from
    // stepping on.
    if (player && player->HP() < 1) {
        LosePlayer();
        return;
    }
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnEnemyTurnEnd(); });
    UpdateOpenEnemyBattleInfo();
    BattleTurn* turn = Turn();
    if (!turn) return;
    // The step comes before the stun check, so the stun routine is started on the turn object only
    // after the enemy's turn has been closed.
    turn->StepEntity(true);
    if (Quarn::Battle::PlayerEntity::IsStun() || Quarn::Battle::PlayerEntity::IsFrozen())
        turn->StartRoutine(stunController_.StunAction(*this));
}
