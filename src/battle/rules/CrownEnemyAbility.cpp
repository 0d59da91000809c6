/*
 * Gives crowned enemies their translated name prefixes and runs the fire ability through a battle.
 * The fire seeds its own random stream and appears when the battle starts, may burn the player at
 * the end of each player turn, and is removed when the battle ends.
 */
#include "battle/rules/CrownEnemyAbility.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

std::string CrownEnemyRegen::GetAbirityNamePrefix() const {
    return Utility::Translate("EnemyAbility/regenerating", true);
}

void CrownEnemyRegen::OnStartBattle() {
    Engine::Log::Info("OnRegenStartBattle");
}

std::string CrownEnemyTwiceAction::GetAbirityNamePrefix() const {
    return Utility::Translate("EnemyAbility/quick", true);
}

// Level 10 gives 10 x 1.3 x 1.35 = 17.55, so 17; level 0 gives 0.
int CrownEnemyFire::FireCoefficient(int enemyLevel) {
    float c = static_cast<float>(enemyLevel) * 1.3f;
    c *= 1.35f;
    return static_cast<int>(c);
}

int CrownEnemyFire::FireBaseDamage(int enemyLevel, int enemyAttack) {
    const int c = FireCoefficient(enemyLevel);
    // Multiplying first keeps the precision of the integer division: attack 50 at level 10 gives
    // 15000 / 17 = 882. The test for 0 prevents a division by zero at level 0.
    return c == 0 ? 0 : enemyAttack * 300 / c;
}

std::string CrownEnemyFire::GetAbirityNamePrefix() const {
    return Utility::Translate("EnemyAbility/fire", true);
}

void CrownEnemyFire::OnStartBattle() {
    // The sum is made unsigned because it may wrap, which would be undefined in signed arithmetic.
    random_.InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                                static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    random_.Skip(4);
    if (Engine::Object* fire = Engine::Templates::Instantiate(EffectPath, &Owner())) {
        fire->SetLocalPosition(glm::vec3(0.0f));
        fireEffect_ = Engine::Handle<Engine::Object>(fire);
    }
}

void CrownEnemyFire::OnEndBattle() {
    if (Engine::Object* fire = fireEffect_.Get()) Engine::Object::Destroy(*fire);
    fireEffect_ = {};
}

Engine::Routine CrownEnemyFire::OnEndPlayerTurn() {
    // One value is drawn per call, whether or not the fire burns: 0.70 ends the routine, 0.60 goes
    // on.
    if (random_.Value() > TriggerRate) co_return;
    co_await Engine::Seconds(1.0);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE2, 0.4f);
    Utility::TransToast("etc/fire_damage_you");
    // Battle and enemy are looked up after the wait, as either may have gone by then; the damage
    // is then left out.
    if (BattleManager* battle = Locator::GetBattleManager())
        if (EnemyMapObject* enemy = battle->Enemy())
            battle->Damage2Player(FireBaseDamage(enemy->level, enemy->attack),
                                  {{G::AttributeType::fire, FireCoefficient(enemy->level)}});
    co_await Engine::Seconds(2.0);
}

}  // namespace Quarn::Battle
