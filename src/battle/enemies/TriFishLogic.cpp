/*
 * Plays the tri-fish's turn, either a normal attack or a water bullet that flies at the camera.
 * Move reseeds the random generator, spends one draw and asks ChooseMove, which depends on the
 * turn and the level alone. The bullet is a missile effect followed by a normal attack with the
 * water attributes.
 */
#include "battle/enemies/TriFishLogic.h"

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::EnemyMove;

EnemyMove TriFishLogic::ChooseMove(int t, int level) {
    // From level 3 the bullet comes on turns 3, 6 and 9. Move passes level 1 for a missing enemy,
    // which therefore never spits.
    if (level >= 3 && t % 3 == 0) return EnemyMove::water_bullet;
    return EnemyMove::normal_attack;
}

Engine::Routine TriFishLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    // One draw is spent whatever the move, so that what follows draws the same.
    Engine::Random::Global().Range(0, 100);
    EnemyMapObject* enemy = pEnemyMapObject();
    if (ChooseMove(BattleManager::EnemyTurnCount, enemy ? enemy->level : 1) == EnemyMove::water_bullet)
        co_await WaterBullet();
    else
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

Engine::Routine TriFishLogic::WaterBullet() {
    const glm::vec3 from = Owner().Position();
    // The battle camera is preferred to the main one; with neither, the missile's target stays at
    // the fish itself.
    glm::vec3 to = from;
    if (CameraManager* cameras = CameraManager::Instance()) {
        if (Engine::Camera* camera = cameras->BattleCamera())
            to = camera->Owner().Position();
        else if (Engine::Object* main = cameras->MainCamera())
            to = main->Position();
    }
    Quarn::VisualEffect::EffectSpawner::LaunchMissile(from, to, 1.0f, Owner().LocalScale().x, WaterMissilePath);
    StartRoutine(ShowMovePanel(Utility::Translate("move/water_bullet", true), 0));
    co_await NormalAttack(sWaterAtkAttr, false, 1.0f);
}
