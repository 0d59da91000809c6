#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class EnemyMapObject;

namespace Engine {
class NavAgent;
}

namespace Quarn::Field {

class FieldNPC;

// What makes a field monster hunt: every half second it looks for the field player, chases one that came within its
// detect range, keeps after them up to 9 units, engages within 1.5, and otherwise walks back to where it stood. It
// stands still while a battle or a loot presentation runs, while smoked, while a stopper on it is active, and for
// 5 s after the player escaped from it. A dungeon master never moves.
class FieldEnemyBehaviour : public Engine::Component {
  public:
    static constexpr double CheckNearPlayerWait = 0.5;
    static constexpr double BaseEscapeWait = 5.0;
    static constexpr float BasePlayerDetectRange = 7.0f;
    static constexpr float BasePlayerBattleRange = 1.5f;
    static constexpr float BasePlayerChaseRange = 9.0f;
    // Less of the path than this left counts as arrived: the enemy idles and takes its home rotation.
    static constexpr float kArrivedDistance = 0.2f;
    // Narrowed by the charms of hiding the player owns; set when a field loads.
    static inline float PlayerDetectRange = BasePlayerDetectRange;

    bool isDetectPlayer = false;
    bool isChasePlayer = false;
    bool isEscapeWaiting = false;
    // Set while an enemy smoke effect lasts.
    bool Smoked = false;
    glm::vec3 defaultPosition{0.0f};
    glm::quat defaultRot{1, 0, 0, 0};

    bool IsAlive() const;
    void OnPlayerEscape();
    static void UpdatePlayerDetectRange();
    // Whether a battle may start now.
    static bool CheckBattlable();
    void CheckPlayer();
    // Whether something holds the enemy in place this look.
    bool IsHeld() const;

  protected:
    void Start() override;

  private:
    Engine::Routine CheckLoop();
    Engine::Routine EscapeWait();
    Engine::NavAgent* Agent() const;
    EnemyMapObject* Enemy() const;
    void PlayWalkOrIdle(Engine::NavAgent& agent);
};

}  // namespace Quarn::Field
