#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A list of listeners, called in the order they connected. Listeners may connect or disconnect others, or
// themselves, while the signal is being raised; those connected during a raise are first called on the next one.
template <class... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;

    // Disconnects when destroyed, unless released.
    class Connection {
      public:
        Connection() = default;
        Connection(Connection&&) noexcept = default;
        Connection& operator=(Connection&& o) noexcept {
            Disconnect();
            alive_ = std::move(o.alive_);
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (auto a = alive_.lock()) *a = false;
            alive_.reset();
        }
        void Release() { alive_.reset(); }

      private:
        friend class Signal;
        explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
        std::weak_ptr<bool> alive_;
    };

    // The returned connection may be dropped with Release(): the listener then stays until RemoveAll().
    [[nodiscard]] Connection Connect(Slot slot) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back({std::move(slot), alive});
        return Connection(alive);
    }
    void Add(Slot slot) { Connect(std::move(slot)).Release(); }

    void RemoveAll() {
        for (auto& e : slots_) *e.alive = false;
        slots_.clear();
    }

    bool Empty() const {
        for (auto& e : slots_)
            if (*e.alive) return false;
        return true;
    }

    void operator()(Args... args) { Raise(args...); }

    void Raise(Args... args) {
        auto snapshot = slots_;
        for (auto& e : snapshot)
            if (*e.alive) e.slot(args...);
        std::erase_if(slots_, [](const Entry& e) { return !*e.alive; });
    }

  private:
    struct Entry {
        Slot slot;
        std::shared_ptr<bool> alive;
    };
    std::vector<Entry> slots_;
};

}  // namespace Engine
