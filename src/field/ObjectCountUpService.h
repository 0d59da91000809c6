#pragma once

#include "platform/core/World.h"

namespace Quarn::Field {

// Counts the active objects of a kind in the scene up to a limit: the gathering-point counter asks how many stand
// and whether there are more than it shows.
class ObjectCountUpService {
  public:
    explicit ObjectCountUpService(int limit) : limit_(limit) {}

    template <class T>
    void Count() {
        const int found = static_cast<int>(Engine::World::Get().FindObjectsOfType<T>().size());
        IsReachLimit = found > limit_;
        FoundNum = found > limit_ ? limit_ : found;
        IsComplete = true;
    }

    int FoundNum = 0;
    bool IsReachLimit = false;
    bool IsComplete = false;

  private:
    int limit_;
};

}  // namespace Quarn::Field
