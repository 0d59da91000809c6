/*
 * Holds the arithmetic and the random draws behind the gem effects; the killer and drain values
 * are left for the caller to apply, while the curse is attached directly to the enemy's owner.
 */
#include "items/gems/GemEffects.h"

#include <algorithm>
#include <string>

#include "app/random/RandomFunctions.h"
#include "battle/effects/EnemyAntiHealEffect.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "worldmap/EnemyMapObject.h"

const std::vector<G::EnemyType> GemKiller::ExceptEnemyType{G::EnemyType::ancient_dragon, G::EnemyType::none};

int GemKiller::Value(int damage, G::EnemyType type) const {
    if (!IsValid(type)) return damage;
    // The cast drops the fraction: damage 7 gives 9.8 and so 9.
    return static_cast<int>(static_cast<float>(damage) * 1.4f);
}

G::EnemyType GemKiller::ChooseEnemyType() {
    // The limit keeps the loop finite however often an excepted type comes up.
    for (int i = 0; i < 5; ++i) {
        const G::EnemyType type = Utility::RandomEnemyType();
        if (std::find(ExceptEnemyType.begin(), ExceptEnemyType.end(), type) == ExceptEnemyType.end()) return type;
    }
    return G::EnemyType::slime;
}

std::map<std::string, std::string> GemKiller::GenAppendGemInfo(const std::string& socketKey) {
    return {{socketKey + "_target", std::string(Engine::EnumName(ChooseEnemyType()))}};
}

int GemHPDrain::Value(int damage) const {
    // Hits of 1 to 9 heal nothing: 9 gives 0.9, which truncates to 0, while 25 gives 2.
    return static_cast<int>(static_cast<float>(damage) * 0.1f);
}

void GemAntiHeal::CurseEnemy(EnemyMapObject& enemy) {
    auto& curse = enemy.Owner().AddComponent<EnemyAntiHealEffect>();
    curse.Init(enemy.rarity == 0 ? UniqueBossDegree : DefaultDegree, true);
}

bool GemDeath::CheckSuccess(const EnemyMapObject& enemy) {
    if (enemy.rarity != 1) return false;
    return Engine::Random::Global().Value() <= SuccessRate;
}
