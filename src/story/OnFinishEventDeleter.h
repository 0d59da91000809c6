#pragma once

#include "platform/core/Component.h"

// Present in the scene while a mini event runs; it clears the event away when the event ends.
class OnFinishEventDeleter : public Engine::Component {
    // TODO(story): deleting the finished event's symbol and record.
};
