#pragma once

#include "platform/core/Component.h"

// The message log window: every message of the run, newest at the top. It shows the whole log whenever it opens,
// since the log may have grown while it was closed or in another scene.
class MessageLogUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MessageLogCanvas";
    static void RegisterTemplate();

  protected:
    void OnEnable() override;
};
