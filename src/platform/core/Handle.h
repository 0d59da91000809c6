#pragma once

#include <memory>

namespace Engine {

// Something that weak handles can point at. Destroying it, or marking it destroyed, makes every handle read as
// absent at once, even while its memory is still held until the end of the frame.
class Tracked {
  public:
    Tracked() : life_(std::make_shared<Life>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }

  protected:
    void MarkDead() { life_->alive = false; }

  private:
    struct Life {
        bool alive = true;
    };
    std::shared_ptr<Life> life_;

    template <class T>
    friend class Handle;
    friend class WeakLife;
};

// A weak reference. Reads as absent once its target is destroyed; never dangles.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            life_ = static_cast<const Tracked*>(target)->life_;
            ptr_ = target;
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

  private:
    std::shared_ptr<Tracked::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace Engine
