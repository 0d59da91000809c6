#pragma once

namespace Engine {

class Collider;

// Implemented by components that want to hear when a trigger and another collider start or stop overlapping. Both
// objects of the pair hear it, each about the other's collider. A pair also ends when either side is disabled,
// deactivated or destroyed; then the other side still reads as alive during the call.
class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace Engine
