#pragma once

#include <map>
#include <string>

#include "battle/enemies/EnemyBattleLogic.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// What the two great dragons share: the twelve-turn cycle, flight with the motions it renames, the breath that must
// be readied the turn before, and the seal of the player's skills. Each dragon brings its own breath.
class DragonBattleLogic : public EnemyBattleLogic {
  public:
    ENGINE_NESTED_ENUM(CycleMove, int, angry, attack, fly, ready_breath, breath, seal_skill, stun_attack)

    // blow 100, thrust 50, slash 50: the claws, the tail and the jaws.
    static const AttackAttribute sBaseAtkAttr;

    // The move of an enemy turn (1 on the dragon's first turn of a battle).
    static CycleMove CycleMoveAt(int enemyTurn);

    // The dragon is in the air: its motions are the flying ones. Set by its flight, cleared at the end of the first
    // turn that finds the flight gone.
    bool FlyFlag() const { return flyFlag_; }
    void SetFlyFlag(bool value) { flyFlag_ = value; }
    std::string FlyPrefix() const { return flyFlag_ ? "Fly" : ""; }
    bool IsFlying();
    // 2 after a ready breath; it falls at every move, and a breath fires only above 0.
    int ReadyBreathCount() const { return readyBreathCount_; }

    void EndTurn() override;

  protected:
    void Start() override { EnemyBattleLogic::Start(); }
    // The parts to aim at and the flying names of the motions, for this battle.
    void SetUpParts(const AttackAttribute& head, const AttackAttribute& wing);
    // The cycle's move of this turn.
    Engine::Routine CycleMoveRoutine(CycleMove move);
    virtual Engine::Routine Breath() = 0;

    Engine::Routine NoMove(std::string moveText);
    Engine::Routine Fly();
    Engine::Routine ReadyBreath();
    Engine::Routine DragonSealSkill();
    // Plays one of the dragon's own motions, flying when it flies, and waits for it.
    Engine::Routine PlayOwnMotion(const std::string& name);
    void PlayMagicCircle();
    // The breath streams from the jaws while it is started; stopped, its last particles die out and it goes.
    void StartBreath(const char* path);
    void StopBreath();

    int readyBreathCount_ = 0;

  private:
    bool flyFlag_ = false;
    Engine::Handle<Engine::Object> breath_;
};
