/*
 * Drives a battle as a small state machine made of a list of two entities, an index for whose turn
 * it is, and a phase. SetPhase stores the phase and at once calls the battle manager, its view or
 * one of its routines, depending on the side and the phase. Those calls can lead back into
 * SetPhase or StepEntity. Init and RegisterEntities2Turn have to come first: without a manager or
 * an entity a phase is stored but no handler runs.
 */
#include "battle/BattleTurn.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyStunEffect.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/cold/FrozenEffect.h"
#include "player/skills/SkillClasses.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

// Without an effect hook the player counts as neither stunned nor frozen, so CanAction gives true.
bool PlayerEntity::IsStun() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    return hook && hook->HasEffect<StunEffect>();
}

bool PlayerEntity::IsFrozen() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    return hook && hook->HasEffect<FrozenEffect>();
}

EnemyEntity::EnemyEntity(EnemyMapObject& enemy) : enemy_(&enemy) {}

bool EnemyEntity::IsStrun() const {
    // The handle is resolved on each call, and an enemy it no longer yields counts as not stunned.
    EnemyMapObject* enemy = enemy_.Get();
    return enemy && enemy->Owner().GetComponent<EnemyStunEffect>() != nullptr;
}

}  // namespace Quarn::Battle

BattleTurn::BattleTurn() = default;
BattleTurn::~BattleTurn() = default;

void BattleTurn::Init(BattleManager& battleManager) {
    battleManager_ = Engine::Handle<BattleManager>(&battleManager);
}

void BattleTurn::RegisterEntities2Turn(EnemyMapObject& enemyMapObject) {
    // Destroys the entities of the previous registration, so a pointer taken from CurrentEntity
    // before this call must not be kept. The phase is left as it was.
    entities_.clear();
    entities_.push_back(std::make_unique<Quarn::Battle::PlayerEntity>());
    entities_.push_back(std::make_unique<Quarn::Battle::EnemyEntity>(enemyMapObject));
    current_ = 0;
}

Quarn::Battle::IBattleEntity* BattleTurn::CurrentEntity() const {
    return current_ < entities_.size() ? entities_[current_].get() : nullptr;
}

bool BattleTurn::IsPlayerTurn() const {
    const Quarn::Battle::IBattleEntity* entity = CurrentEntity();
    return entity && entity->MyEntityType() == EntityType::player;
}

void BattleTurn::StepEntity(bool setPhaseAsStart) {
    if (entities_.empty()) return;
    // Wraps around, so with two entities the index goes 0, 1, 0. The check above keeps the modulo
    // from dividing by zero.
    current_ = (current_ + 1) % entities_.size();
    if (setPhaseAsStart) SetPhase(Phase::start);
}

void BattleTurn::TryRevivePlayer() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (player && player->HP() <= 0) Quarn::Skill::Fortitude::CheckTrigger();
}

void BattleTurn::SetPhase(Phase phase) {
    BattleManager* battle = battleManager_.Get();
    // A routine that outlives its battle (a guard's wait, an enemy's move) hands on nothing.
    if (battle && !battle->BattleMode()) phase = Phase::none;
    // Stored before the handler runs, because a handler may set a further phase and that later
    // value has to be the one that stays.
    currentPhase_ = phase;
    if (!battle || !CurrentEntity()) return;
    if (IsPlayerTurn()) {
        switch (phase) {
            case Phase::start:
                battle->OnPlayerTurnStart();
                break;
            case Phase::think:
                battle->View().commandsOpen(true);
                break;
            case Phase::action:
                battle->View().commandsOpen(false);
                break;
            case Phase::end:
                battle->View().commandsOpen(false);
                StartRoutine(battle->PlayerTurnEnd());
                break;
            case Phase::none:
                break;
        }
        return;
    }
    switch (phase) {
        case Phase::start: {
            // Remembered because the call below may step to the other side. If the index went from
            // 1 back to 0, setting think here would open the player's commands in the middle of
            // that change.
            const std::size_t enemy = current_;
            battle->OnEnemyTurnStart();
            // Unless the turn start itself moved the battle on.
            if (current_ == enemy && currentPhase_ == Phase::start) SetPhase(Phase::think);
            break;
        }
        case Phase::think:
            StartRoutine(battle->EnemyThink());
            break;
        case Phase::end:
            // Comes before the manager's turn end, so that OnEnemyTurnEnd sees the player's HP
            // after any rescue.
            TryRevivePlayer();
            battle->OnEnemyTurnEnd();
            break;
        case Phase::action:
        case Phase::none:
            break;
    }
}
