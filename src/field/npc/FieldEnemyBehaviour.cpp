/*
 * Steers one field enemy from a routine that outlives single frames. Start records the home pose
 * and launches CheckLoop, which waits, tests for life and calls CheckPlayer. CheckPlayer first
 * asks IsHeld, then lets NPCRules::DecideChase choose between chasing and going home.
 * isChasePlayer is fed back into that decision at the next look, so the result depends on the
 * previous one as well as on the distance.
 */
#include "field/npc/FieldEnemyBehaviour.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/npc/FieldNPC.h"
#include "field/npc/FieldNPCRules.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "platform/model/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/enemies/EnemyParam.h"

namespace Quarn::Field {

EnemyMapObject* FieldEnemyBehaviour::Enemy() const {
    return Owner().GetComponent<EnemyMapObject>();
}

Engine::NavAgent* FieldEnemyBehaviour::Agent() const {
    return Owner().GetComponent<Engine::NavAgent>();
}

bool FieldEnemyBehaviour::IsAlive() const {
    EnemyMapObject* enemy = Enemy();
    return enemy && enemy->Live();
}

void FieldEnemyBehaviour::Start() {
    EnemyMapObject* enemy = Enemy();
    // Leaving here means the loop never starts, which is what keeps a dungeon master in place.
    if (enemy && enemy->Rarity() == EnemyParam::DungeonMasterRarity) return;
    defaultPosition = Owner().Position();
    defaultRot = Owner().Rotation();
    StartRoutine(CheckLoop());
}

Engine::Routine FieldEnemyBehaviour::CheckLoop() {
    for (;;) {
        // The wait comes before the first look, so nothing is checked in the first half second.
        // Once the enemy is found dead, the agent is stopped and the routine ends for good.
        co_await Engine::Seconds(CheckNearPlayerWait);
        if (!IsAlive()) {
            if (Engine::NavAgent* agent = Agent()) agent->SetIsStopped(true);
            co_return;
        }
        CheckPlayer();
    }
}

// The separate reasons are joined by or, so releasing one leaves the others in force. Without a
// battle manager, no battle is assumed.
bool FieldEnemyBehaviour::IsHeld() const {
    for (IAggresiveEnemyStopper* stopper : Owner().GetComponents<IAggresiveEnemyStopper>())
        if (stopper->IsActive()) return true;
    BattleManager* battle = Locator::GetBattleManager();
    return (battle && battle->BattleMode()) || isEscapeWaiting || Smoked || PlayerActivityState::IsGettingItem();
}

void FieldEnemyBehaviour::CheckPlayer() {
    Engine::NavAgent* agent = Agent();
    if (!agent) return;
    if (IsHeld()) {
        agent->SetIsStopped(true);
        return;
    }
    // An earlier look may have stopped the agent, so it is released before a destination is set.
    agent->SetIsStopped(false);
    FieldPlayer* player = Locator::GetFieldPlayer();
    if (player) {
        const glm::vec3 at = player->Owner().Position();
        const float distance = glm::distance(at, Owner().Position());
        // Detection and chase can differ: with a detect range of 7, an enemy already chasing at
        // distance 8 has isDetectPlayer false and isChasePlayer true.
        isDetectPlayer = distance <= PlayerDetectRange;
        const NPCRules::ChaseDecision decision = NPCRules::DecideChase(distance, isChasePlayer, PlayerDetectRange);
        isChasePlayer = decision.step == NPCRules::ChaseStep::chase;
        if (isChasePlayer) {
            agent->SetDestination(at);
            if (decision.engage) {
                PlayerManager* status = Locator::GetPlayerManager();
                // A player without health is taken out of the dungeon instead of into a battle,
                // and the look ends there.
                if (status && status->HP() <= 0) {
                    FieldManager::EscapeFromDungeon();
                    return;
                }
                // If no battle may start now, control falls through to the animation and the next
                // look tries again.
                if (CheckBattlable()) {
                    if (FieldManager* manager = FieldManager::Instance()) manager->DestroyInteractContextCanvas();
                    if (auto* npc = Owner().GetComponent<FieldNPC>()) npc->Battle();
                    return;
                }
            }
        } else {
            agent->SetDestination(defaultPosition);
            if (agent->RemainingDistance() < kArrivedDistance) Owner().SetRotation(defaultRot);
        }
    }
    PlayWalkOrIdle(*agent);
}

void FieldEnemyBehaviour::PlayWalkOrIdle(Engine::NavAgent& agent) {
    auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true);
    if (!animator) return;
    animator->Play(agent.RemainingDistance() < kArrivedDistance ? "idle" : "walk");
}

bool FieldEnemyBehaviour::CheckBattlable() {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle || battle->BattleMode()) return false;
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || player->HP() <= 0) return false;
    return !PlayerActivityState::IsMiniEvent() && !PlayerActivityState::IsGettingItem();
}

void FieldEnemyBehaviour::UpdatePlayerDetectRange() {
    // The range is static, so one call changes it for all field enemies at once.
    PlayerDetectRange = NPCRules::PlayerDetectRange(Storage::CountArtifact(ArtifactUtil::AF::charm_of_hiding));
}

void FieldEnemyBehaviour::OnPlayerEscape() {
    StartRoutine(EscapeWait());
}

// The flag acts only through IsHeld, so the enemy moves again at the first look after it clears,
// not at that very moment.
Engine::Routine FieldEnemyBehaviour::EscapeWait() {
    isEscapeWaiting = true;
    co_await Engine::Seconds(BaseEscapeWait);
    isEscapeWaiting = false;
}

}  // namespace Quarn::Field
