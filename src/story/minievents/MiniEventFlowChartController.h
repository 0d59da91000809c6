#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine::Dialogue {
class Block;
class Flowchart;
}  // namespace Engine::Dialogue

// Rides on a running mini event's chart. When the chart's block "end" (in any letter case) finishes, the event is
// over: its record and symbol go and so does the chart's object. Whenever the object goes, also before the end (a
// scene change, a battle), the scripts' outcomes run with the chart's variables as the player left them.
class MiniEventFlowChartController : public Engine::Component {
  public:
    using Callback = std::function<void()>;

    Engine::Dialogue::Flowchart* GetFlowchart();
    void SetOnDestroyFunc(Callback callback);
    void OnDestroyCall();
    bool Ended() const { return ended_; }

    std::vector<Callback> func;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnBlockEnd(Engine::Dialogue::Block& block);
    void OnBattleStart();

    Engine::Handle<Engine::Dialogue::Flowchart> flowchart_;
    Engine::Signal<Engine::Dialogue::Block&>::Connection blockEnd_;
    Engine::Handle<Engine::Component> battle_;
    bool ended_ = false;
    bool callbacksRun_ = false;
};
