#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

// A watcher of the field: a second after it starts, when the field's objects stand, it begins to watch once.
class FieldObserver : public Engine::Component {
  public:
    static constexpr double LazyWait = 1.0;

    virtual void Watch() = 0;

  protected:
    void Start() override { StartRoutine(LazyWatch()); }

  private:
    Engine::Routine LazyWatch() {
        co_await Engine::Seconds(LazyWait);
        Watch();
    }
};

}  // namespace Quarn::Field
