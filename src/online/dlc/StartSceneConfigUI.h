#pragma once

#include "platform/core/Component.h"

namespace Quarn::UI {

// The start scene's configuration panel: it can clear the downloaded content, so that the next start fetches it
// afresh.
class StartSceneConfigUI : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StartSceneConfigUI";

    // Clears the cache of every basic label; the "cleared" toast shows only once nothing of it is left.
    void OnDeleteDLCBtn();
    void OnCloseBtn();
};

}  // namespace Quarn::UI
