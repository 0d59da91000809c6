/*
 * Cuts the player's hits while the enemy flies and listens for the stun that ends the flight.
 * Start subscribes to the battle's stun event with this object as the key, and OnDestroy
 * unsubscribes with the same key.
 */
#include "battle/effects/EnemyFlyEffect.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"
#include "worldmap/EnemyMapObject.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

int EnemyFlyEffect::TakenDamage(int damage) {
    return static_cast<int>(static_cast<float>(damage) * 0.33f);
}

void EnemyFlyEffect::Init(int degree, int remainCount) {
    remeinCount_ = remainCount;
    // The level serves only as success or failure here; a newer flight replaces the older one and
    // keeps its own count.
    if (Level::CalcLevel(degree) == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    for (EnemyFlyEffect* other : Owner().GetComponents<EnemyFlyEffect>())
        if (other != this) Engine::Object::DestroyImmediate(*other);
}

void EnemyFlyEffect::Start() {
    battle_ = Engine::Handle<BattleManager>(Locator::GetBattleManager());
    if (BattleManager* battle = battle_.Get())
        battle->MyBattleEventNotifier().OnStunEnemy.Add(this, [this](EnemyMapObject& enemy) {
            // The event names the stunned enemy, so a stun on another one must not end this
            // flight.
            if (&enemy.Owner() == &Owner() && !IsDestroyed()) Engine::Object::DestroyImmediate(*this);
        });
}

void EnemyFlyEffect::OnDestroy() {
    // The driver may have gone first, when the whole scene goes.
    if (BattleManager* battle = battle_.Get()) battle->MyBattleEventNotifier().OnStunEnemy.Remove(this);
}

void EnemyFlyEffect::OnBattleEnd() {
    Engine::Object::DestroyImmediate(*this);
}

void EnemyFlyEffect::OnEnemyTurnEnd() {
    // Tested before it is lowered: a count of 2 lasts through two turn ends and goes at the third.
    if (remeinCount_ <= 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    --remeinCount_;
}

std::string EnemyFlyEffect::GetText4UI() {
    return Utility::Translate("StatusDesc/fly", true);
}
