#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/Handle.h"

namespace Quarn::Registry {

// One entry of the registry that points at a scene object's component. It holds the object weakly: once the
// component or its object has been destroyed (its scene ended), the entry reads as empty, never as a dangling pointer.
// The service may be an interface, so the life is taken from the object behind it.
template <class T>
class WeakSlot {
  public:
    void Set(T* service) {
        if (!service) {
            life_.Reset();
            ptr_ = nullptr;
            return;
        }
        auto* tracked = dynamic_cast<Engine::Tracked*>(service);
        if (!tracked) throw std::invalid_argument("a scene service must be a component");
        life_ = Engine::Handle<Engine::Tracked>(tracked);
        ptr_ = service;
    }
    T* Get() const { return life_ ? ptr_ : nullptr; }

  private:
    Engine::Handle<Engine::Tracked> life_;
    T* ptr_ = nullptr;
};

// One entry that the registry owns: made on first request (or handed in) and kept for the run.
template <class T>
class OwnedSlot {
  public:
    void Set(std::unique_ptr<T> service) { service_ = std::move(service); }
    template <class Default>
    T& GetOrMake() {
        if (!service_) service_ = std::make_unique<Default>();
        return *service_;
    }
    T* Get() const { return service_.get(); }

  private:
    std::unique_ptr<T> service_;
};

}  // namespace Quarn::Registry
