/*
 * Picks and plays the small dragon's move for the current enemy turn. Move reads the shared turn
 * count and compares the enemy's name with the unique dragon's, ChooseMove decides from those two
 * values alone, and the matching routine is awaited. The stunning blow lands after its own motion
 * has ended; the boost hangs a component on the dragon and gives the turn back a second later.
 */
#include "battle/enemies/SmallDragonLogic.h"

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyDragonBoost.h"
#include "battle/presentation/EffectComponents.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::EnemyMove;

EnemyMove SmallDragonLogic::ChooseMove(int t, bool boss) {
    // The unique dragon's cycle is eight turns long: it boosts on turns 2 and 10 and stuns on
    // turns 7 and 15.
    if (boss) {
        if (t % 8 == 2) return EnemyMove::dragon_boost;
        if (t % 8 == 7) return EnemyMove::skill_stun_attack;
        return EnemyMove::normal_attack;
    }
    return t % 4 == 3 ? EnemyMove::skill_stun_attack : EnemyMove::normal_attack;
}

Engine::Routine SmallDragonLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    EnemyMapObject* enemy = pEnemyMapObject();
    const bool boss = enemy && enemy->enemyName == Engine::EnumName(G::UniqBoss::boss_small_dragon);
    switch (ChooseMove(BattleManager::EnemyTurnCount, boss)) {
        case EnemyMove::dragon_boost:
            co_await DragonBoost();
            break;
        case EnemyMove::skill_stun_attack:
            co_await SkillStunAttack();
            break;
        default:
            co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
            break;
    }
}

Engine::Routine SmallDragonLogic::SkillStunAttack() {
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Skill1");
    co_await WaitAnimEnd();
    co_await StunAttack(sBaseAtkAttr, 10, true);
}

Engine::Routine SmallDragonLogic::DragonBoost() {
    StartRoutine(ShowMovePanel(Utility::Translate("move/dragon_boost", true), 0));
    // The glow wraps the body and goes with the boost.
    Engine::Object* glow = nullptr;
    // The glow is optional: without its template the boost still applies.
    if (Engine::Templates::Has(MeshEffectPrefabPath))
        glow = Engine::Templates::Instantiate(MeshEffectPrefabPath, &Owner());
    if (glow)
        if (auto* follow = glow->GetComponentInChildren<MeshEffectFollow>(true)) {
            follow->SetTarget(Owner().FindDeep(kBodyMesh));
            follow->Refresh();
        }
    auto& boost = Owner().AddComponent<EnemyDragonBoost>();
    boost.Init(100, true);
    // The component may already be destroyed when Init returns, so the glow goes to a live one or
    // not at all.
    if (!boost.IsDestroyed()) boost.RegisterMeshEffect(glow);
    co_await Engine::Seconds(1.0);
}
