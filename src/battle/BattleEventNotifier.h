#pragma once

#include <algorithm>
#include <functional>
#include <vector>

class EnemyMapObject;

namespace Quarn::Battle {

// The battle's events. A subscriber is a key and a callback: adding a key that is already in a list does nothing,
// so nobody is called twice for one event.
class BattleEventNotifier {
  public:
    template <class... Args>
    class Event {
      public:
        void Add(const void* key, std::function<void(Args...)> callback) {
            if (std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.key == key; })) return;
            entries_.push_back({key, std::move(callback)});
        }
        void Remove(const void* key) {
            std::erase_if(entries_, [&](const auto& e) { return e.key == key; });
        }
        void Notify(Args... args) {
            // A callback may unsubscribe itself.
            const auto entries = entries_;
            for (const auto& e : entries) e.callback(args...);
        }
        std::size_t Count() const { return entries_.size(); }

      private:
        struct Entry {
            const void* key;
            std::function<void(Args...)> callback;
        };
        std::vector<Entry> entries_;
    };

    Event<> OnStartBattleNotify;
    Event<> OnEndBattleNotify;
    Event<EnemyMapObject&> OnDefeatEnemy;
    Event<EnemyMapObject&> OnStunEnemy;

    void NotifyStartBattle() { OnStartBattleNotify.Notify(); }
    void NotifyEndBattle() { OnEndBattleNotify.Notify(); }
    void NotifyDefeatEnemy(EnemyMapObject& enemy) { OnDefeatEnemy.Notify(enemy); }
    void NotifyStunEnemy(EnemyMapObject& enemy) { OnStunEnemy.Notify(enemy); }
};

}  // namespace Quarn::Battle
