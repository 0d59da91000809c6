#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine {
class Object;
}

// The notebook: the walking log, the quests, the planted seeds and the credits on four tabs, with a help button and a
// badge that counts the active quests. The map and the house show it from their note buttons; it is made once per
// scene and only shown and hidden.
class NoteUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/NoteCanvas";

    Engine::Handle<Engine::Object> walkingLogSubPanel, questSubPanel, seedInfoPanel, creditsPanel;
    // The badge on the quest tab, with its label "QuestCountText".
    Engine::Handle<Engine::Object> questCountObj;
    // The tab buttons, in the order of the panels above.
    std::array<Engine::Handle<Engine::Object>, 4> tabs;

    void UpdateQuestCount();
    void CloseUI();
    void HelpButton();
    void WalkingLogTabButton();
    void QuestTabButton();
    void MapTabButton();
    void CreditsTabButton();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowTab(int index);

    Engine::Signal<>::Connection countConnection_;
    bool cameraLockWas_ = false;
    int shownTab_ = 1;
};

// Registers the notebook's template.
void RegisterNotebookWindow();
