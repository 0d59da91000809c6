#pragma once

#include "field/FieldPlayer.h"
#include "platform/core/Component.h"

// Small components the field scenes use.
namespace Quarn::Field {

// A switch that is on while its condition holds; a scene may also force it. Field enemies stand still while a
// stopper of this kind is active.
class AbstractConditinalFlag : public Engine::Component {
  public:
    virtual bool IsActive() const { return isActive_; }
    virtual void SetIsActive(bool active) { isActive_ = active; }
    void ForceActive(bool active) { SetIsActive(active); }
    virtual bool IsMeetCondition() = 0;

  private:
    bool isActive_ = false;
};

// Takes its object away as soon as the scene starts: what only the scene's designer needs to see.
class DestroySelfOnStart : public Engine::Component {
  protected:
    void Start() override;
};

// A field player with nothing of its own: stands in where a scene needs one but no one walks.
class DummyFieldPlayer : public FieldPlayer {};

}  // namespace Quarn::Field
