/*
 * Fits an enemy object with the fighting component that its template path calls for. A constant
 * table pairs paths with pointers to instances of one maker template, so the class is fixed at
 * compile time while the row is picked at run time by a linear scan. A new kind of enemy needs its
 * header included here and a row in the table.
 */
#include "battle/enemies/EnemyBattleLogics.h"

#include <functional>
#include <string_view>
#include <utility>

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/IceLordLogic.h"
#include "battle/enemies/OrdinaryEnemyLogics.h"
#include "battle/enemies/SmallDragonLogic.h"
#include "battle/enemies/SnowWolfLogic.h"
#include "battle/enemies/TriFishLogic.h"
#include "battle/enemies/bosses/GiantSlimeLogic.h"
#include "battle/enemies/bosses/HuntingEventAncientDragonLogic.h"
#include "battle/enemies/bosses/UniqAncientBlueDragonLogic.h"
#include "battle/enemies/bosses/UniqTriFishLogic.h"
#include "platform/core/Object.h"

namespace Quarn::Battle {
namespace {

using Maker = EnemyBattleLogic& (*)(Engine::Object&);

template <class T>
EnemyBattleLogic& Make(Engine::Object& object) {
    // Returned as the base class, so that makers of different kinds share the one function pointer
    // type of the table.
    return object.AddComponent<T>();
}

// The enemy templates, as the enemy data names them, and their behaviours.
constexpr std::pair<std::string_view, Maker> kBehaviours[] = {
    {"Prefabs/Enemy/Slime", &Make<SlimeLogic>},
    {"Prefabs/Enemy/PlantMonsterRed", &Make<PlantLogic>},
    {"Prefabs/Enemy/TreeGuard", &Make<TreeGuardLogic>},
    {"Prefabs/Enemy/FallenGuardian", &Make<FallenGuardianLogick>},
    {"Prefabs/Enemy/OneEyeBat", &Make<OneEyeBatLogick>},
    {"Prefabs/Enemy/MouseSoldier", &Make<MouseSoldier>},
    {"Prefabs/Enemy/RockWarrior", &Make<RockWarriorLogic>},
    {"Prefabs/Enemy/SmallDragon", &Make<SmallDragonLogic>},
    {"Prefabs/Enemy/ice_lord", &Make<IceLordLogic>},
    {"Prefabs/Enemy/SnowWolfLeader", &Make<SnowWolfLogic>},
    {"Prefabs/Enemy/SnowWolfGuard", &Make<SnowWolfLogic>},
    {"Prefabs/Enemy/SnowWolfSoldier", &Make<SnowWolfLogic>},
    {"Prefabs/Enemy/TriFish", &Make<TriFishLogic>},
    {"Prefabs/Enemy/GiantSlime", &Make<GiantSlimeLogic>},
    {"Prefabs/Enemy/UniqBossTriFish", &Make<UniqTriFishLogic>},
    {"Prefabs/Enemy/AncientBlueDragon", &Make<UniqAncientBlueDragonLogic>},
    {HuntingEventAncientDragonLogic::kTemplatePath, &Make<HuntingEventAncientDragonLogic>},
};

}  // namespace

EnemyBattleLogic& AddEnemyBattleLogic(Engine::Object& enemy, std::string_view templatePath) {
    // An enemy that already has a behaviour keeps it, even if the path now names another kind;
    // adding a second would leave two on one object.
    if (auto* existing = enemy.GetComponent<EnemyBattleLogic>()) return *existing;
    for (const auto& [path, make] : kBehaviours)
        if (path == templatePath) return make(enemy);
    // The path must match a row exactly, case included; otherwise the enemy gets the base class.
    return enemy.AddComponent<EnemyBattleLogic>();
}

}  // namespace Quarn::Battle
