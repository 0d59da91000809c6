/*
 * Burns the player at each turn end and shows a fire at the enemy's camera point. Init stores the
 * turn count and places the fire, OnPlayerTurnEnd deals the damage and counts down, and OnDestroy
 * takes the fire away.
 */
#include "player/effects/battle/OnFireEffect.h"

#include <fmt/format.h>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "platform/core/Templates.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::PlayerEffect {

namespace {

BattleManager* SceneBattle() {
    Engine::Object* manager = Utility::GetManager();
    return manager ? manager->GetComponent<BattleManager>() : nullptr;
}

}  // namespace

void OnFireEffect::Init(int count, int level) {
    count_ = count;
    level_ = level;
    BattleManager* battle = SceneBattle();
    EnemyMapObject* enemy = battle ? battle->Enemy() : nullptr;
    Engine::Object* point = enemy ? enemy->Owner().FindDeep("CameraPoint") : nullptr;
    // The counters are already set, so without a camera point the burn still works, just with no
    // fire to see.
    if (!point) return;
    if (Engine::Object* fire = Engine::Templates::Instantiate(kFireZonePath, point)) {
        fire->SetLocalPosition(glm::vec3(0.0f));
        glm::vec3 at = fire->Position();
        // Keeps the point's place but drops the fire to world height 0: a point at (2, 3, 5) puts
        // it at (2, 0, 5).
        fire->SetPosition({at.x, 0.0f, at.z});
        particle_ = Engine::Handle<Engine::Object>(fire);
    }
}

// Level 10 gives 10 * 1.3 * 1.35 = 17.55, cut to 17.
int OnFireEffect::FireCoefficient(int enemyLevel) {
    float c = static_cast<float>(enemyLevel) * 1.3f;
    c *= 1.35f;
    return static_cast<int>(c);
}

int OnFireEffect::FireDamage(int enemyLevel, int enemyAttack) {
    int c = FireCoefficient(enemyLevel);
    // A coefficient of 0, as at level 0, would divide by zero. Attack 5 at level 10 gives 1000 /
    // 17 = 58.
    return c == 0 ? 0 : enemyAttack * 200 / c;
}

void OnFireEffect::OnPlayerTurnEnd() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE2, 0.4f);
    BattleManager* battle = SceneBattle();
    if (EnemyMapObject* enemy = battle ? battle->Enemy() : nullptr) {
        int c = FireCoefficient(enemy->level);
        battle->Damage2Player(FireDamage(enemy->level, enemy->attack), {{G::AttributeType::fire, c}});
    }
    // The turn is spent even when no enemy was found. A count of 1 or less allows one burn.
    if (--count_ <= 0) RemoveAtFrameEnd();
}

std::string OnFireEffect::GetText4UI() {
    return fmt::format("{} {}", Utility::Translate("Status/on_fire", true), count_);
}

void OnFireEffect::OnDestroy() {
    if (Engine::Object* fire = particle_.Get()) Engine::Object::Destroy(*fire);
}

}  // namespace Quarn::PlayerEffect
