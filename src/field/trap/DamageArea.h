#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/physics/TriggerListener.h"

namespace Quarn::Field::Trap {

// A stretch of floor that hurts: while the field player stands in its trigger volume, a tenth of their maximum HP
// against their trap resistance, once a second. Battles and story events spare them.
class DamageArea : public Engine::Component, public Engine::ITriggerListener {
  public:
    static constexpr double CoolTime = 1.0;
    static constexpr int TrapAttribute = 100;
    // The name of the field player's object, learned by the first area that starts in a field with one.
    static inline std::optional<std::string> PlayerObjectName;

    bool IsCoolTime() const { return isCoolTime_; }
    // Whether the field player is inside now.
    bool PlayerInside() const { return playerContacts_ > 0; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    static bool IsPlayer(const Engine::Collider& other);
    Engine::Routine Cool();
    static void Hurt();

    int playerContacts_ = 0;
    bool isCoolTime_ = false;
};

}  // namespace Quarn::Field::Trap
