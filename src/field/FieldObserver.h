#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

// A watcher of a field: once it has started it lets the field settle for a second, then looks once.
class FieldObserver : public Engine::Component {
  public:
    // The wait every watcher shares before it looks.
    static constexpr Engine::Seconds LazyWait{1.0};

    virtual void Watch() = 0;

  protected:
    void Start() override { StartRoutine(WatchLater()); }

  private:
    Engine::Routine WatchLater() {
        co_await LazyWait;
        Watch();
    }
};

}  // namespace Quarn::Field
