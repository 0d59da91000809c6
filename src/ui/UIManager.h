#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class ConfirmUI;

namespace Engine {
class Object;
}

// The screen registry of a scene: where the windows find the screens they open and close. The inventory screen is
// the one the item views need; the main button row, the battle layout and the modal notices come with the map.
// TODO(world map): the main buttons but the inventory's, the battle layout, modal notices and pop-ups.
class UIManager final : public Engine::Component {
  public:
    // The scene's registry, found again once the cached one has gone with its scene; nothing without one.
    static UIManager* Instance();
    // The screens and buttons it makes.
    static void RegisterTemplates();

    // Shows the inventory screen (rebuilding its list); with the sound of opening it.
    void OnInventoryButton(bool withSound);
    // Hides the inventory screen and any item window on it.
    void OnCloseInventoryButton(bool withSound);
    // What an item's use does when it is done: the item window and the inventory close without a sound.
    void CloseInventoryOnUseItem();
    // The scene's item viewer screen, made on first use.
    Engine::Object& InventoryCanvas();
    // The shared yes/no question, made on first use.
    ConfirmUI& ConfirmCanvas();
    // TODO(world map): the orbit camera is locked while a window takes drags.
    void LockMapOrbit(bool) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Handle<Engine::Object> inventory_;
    Engine::Handle<Engine::Object> confirm_;
    Engine::Handle<Engine::Object> mainButtons_;
};
