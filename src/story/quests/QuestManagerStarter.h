#pragma once

#include "platform/core/Component.h"

namespace Quarn::Quest {

// Builds the quest list again when its scene starts, so that what the player did elsewhere shows.
class QuestManagerStarter final : public Engine::Component {
  protected:
    void Start() override;
};

}  // namespace Quarn::Quest
