#pragma once

#include <array>
#include <string>

#include "app/sound/SpeakerPaths.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyMoveChoice.h"

// The snow wolves of the pack. From level 5 the leader howls its pack into a frenzy and the guard calls soldiers to
// its side, every third turn; the soldiers and the weaker wolves only bite.
class SnowWolfLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::thrust, 100}, {G::AttributeType::ice, 30}};
    static constexpr std::array<G::EnemyType, 3> WolfTypes{
        G::EnemyType::snow_wolf_guard, G::EnemyType::snow_wolf_leader, G::EnemyType::snow_wolf_soldier};
    // The most enemies that may be around already for a call to bring anyone.
    static constexpr int CallWolfLimitOnMap = 10;
    static constexpr int CallWolfLimitOnField = 30;
    // How far the leader's howl carries, and how far the guard looks for crowding.
    static constexpr float HowlReach = 300.0f;
    static constexpr float CrowdRadius = 200.0f;
    // A called wolf on the map stays this long after the call.
    static constexpr int CalledWolfLifetime = 600;
    static constexpr const char* FieldSoldierTemplate = "Prefabs/Field/NPC/FieldSnowWolfSoldier";

    // The wolf's howl.
    std::string howlClip = SpeakerPaths::WolfHowlSE;

    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, G::EnemyType type);
    static bool IsWolf(G::EnemyType type);

    Engine::Routine Move() override;
    // The enemy map objects of the scene closer to this wolf than the radius, this wolf included.
    int CountAroundMapEnemies(float radius);

    Engine::Routine HowlOfLeader(int degree);
    Engine::Routine HowlOfGuard(int maxNum);
    // Field soldiers of this wolf's level round the field player, with no reward; how many came.
    int CallWolvesInField(int count);

  private:
    Engine::Routine Howl(const char* term);
    // The map's new soldiers near the avatar; how many came.
    int CallWolvesOnMap(int count);
};
