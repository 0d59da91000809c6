#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace Engine {
class Object;
namespace Dialogue {
class Flowchart;
class SayDialog;
}  // namespace Dialogue
}  // namespace Engine

// The dialogue bridge: one in each scene that plays dialogues. It makes the shared say and menu dialogs, follows
// whether a dialogue is talking and tells the screen registry, hides the portrait when a dialogue starts, and lets
// a dialogue wait for a shop window to close.
class MyNarrativeManager : public Engine::Component {
  public:
    static constexpr const char* SayDialogPath = "Dialogue/SayDialog";
    static constexpr const char* MenuDialogPath = "Dialogue/MenuDialog";

    // The scene's bridge, found by type on first use and kept while it lives; null in a scene without one.
    static MyNarrativeManager* Instance();

    bool IsNarrativeTalking() const { return isBlockActive || isMenuActive; }
    // Recomputes the talking state and, when it changed, hands it to UIManager::IsStoryTalking.
    bool CheckIfNarrativeIsTalking();
    // Waits while `target` exists and is active; once it is gone or hidden logs "Detect shop end" and starts the
    // chart's block `blockName` when the chart has one.
    Engine::Routine MonitorSceneObjectHidden(Engine::Object* target, Engine::Dialogue::Flowchart* flowchart,
                                             std::string blockName);
    void ShowImages(bool show);
    void Do();

    bool isBlockActive = false;
    bool isMenuActive = false;
    bool preJudgeNarrativeTalkingResult = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Connections;
    std::shared_ptr<Connections> connections_;
};
