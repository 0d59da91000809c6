#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {

class Object;

// Behaviour attached to a scene object. The life cycle follows the object:
//   Awake     once, when the component first exists on an object that is active in the hierarchy;
//   OnEnable  each time it becomes enabled on an active object (right after Awake the first time);
//   Start     once, before its first Update, at the start of a later frame, so whoever created it can Init it first;
//   Update, LateUpdate  every frame while enabled and active;
//   OnDisable when disabled, deactivated or destroyed; OnDestroy once, when destroyed.
// Routines started by a component end when it is destroyed or its object is deactivated.
class Component : public Tracked {
  public:
    ~Component() override;

    Object& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !IsAlive(); }

    template <class T>
    T* GetComponent() const;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Order of creation, across the process: lookups and ticks that must be stable sort by it.
    std::uint64_t CreationOrder() const { return order_; }

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world calls these only on components whose class has its own: the base versions note that there is
    // none, and the world leaves the component out of that walk from then on. An override therefore never calls
    // them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool noUpdate_ = false;      // its class has no Update of its own
    bool noLateUpdate_ = false;  // nor a LateUpdate
};

}  // namespace Engine
