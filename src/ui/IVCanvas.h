#pragma once

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

// The item viewer: the inventory list and the window that shows one item.
class IVCanvas : public Engine::Component {
  public:
    // use: the player's own item; pick: a got item offered; look: shown only.
    ENGINE_NESTED_ENUM(ItemViewerMode, int, use = 0, pick = 1, look = 2)

    // The scene's item viewer, or nothing.
    static IVCanvas* Instance() { return Engine::World::Get().FindObjectOfType<IVCanvas>(); }

    // The window of one item; active while it shows.
    Engine::Handle<Engine::Object> itemWindow;
    ItemViewerMode currentItemViewMode = ItemViewerMode::use;
    // TODO(loot presentation): the list, the window's buttons and opening a got item in pick mode.
};
