#include "battle/enemies/TriFishLogic.h"

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::EnemyMove;

EnemyMove TriFishLogic::ChooseMove(int t, int level) {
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
    // TODO(battle): the water missile from the fish to the battle camera in 1 s, once the battle's effects have it.
    if (Engine::Templates::Has(WaterMissilePath))
        if (Engine::Object* missile =
                Engine::Templates::Instantiate(WaterMissilePath, Owner().Position(), glm::quat(1, 0, 0, 0))) {
            missile->SetLocalScale(Owner().LocalScale());
            Engine::Object::Destroy(*missile, 1.0);
        }
    StartRoutine(ShowMovePanel(Utility::Translate("move/water_bullet", true), 0));
    co_await NormalAttack(sWaterAtkAttr, false, 1.0f);
}
