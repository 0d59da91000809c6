#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "ui/itemlist/GeneralItemListUI.h"

namespace Quarn::UI {

// Moving items between the inventory and one storage, through the item-list dialog: push (the inventory gives) and
// pull (the storage gives). The player selects rows, sets amounts and confirms; each row is tested against the
// receiving side's capacity before it moves, and the list keeps showing what is left on the giving side. The field
// storages and the house storage differ only in where the storage lives and how its room is counted.
class StorageTransferUI : public Engine::Component {
  public:
    void OnPushButton();
    void OnPullButton();
    virtual void OnClose() = 0;
    void OnNodePushItem(GeneralItemNode& node);
    void OnNodePullItem(GeneralItemNode& node);
    void OnOKPushItemsSelected(const std::vector<GeneralItemNode*>& nodeList);
    void OnOKPullItemsSelected(const std::vector<GeneralItemNode*>& nodeList);
    virtual void UpdateInfo4Push() = 0;
    virtual void UpdateInfo4Pull() = 0;
    // The dialog this window opened last, while it is open.
    GeneralItemListUI* ItemListUI() const { return itemListUI.Get(); }

  protected:
    static std::string PushInfo(int inventoryNum, int inventoryMax, int storageNum, int storageMax);
    static std::string PullInfo(int inventoryNum, int inventoryMax, int storageNum, int storageMax);

    // The storage's place and database ("" is the main storage database).
    virtual std::string StoragePlace() const = 0;
    virtual std::string StorageDB() const = 0;
    // Whether `amount` more pieces fit into the storage.
    virtual bool StorageHasRoomFor(int amount) const = 0;
    virtual bool PlaysWindowSounds() const = 0;
    virtual Engine::Object* DialogParent() const = 0;
    virtual GeneralItemListUI::Filter PushFilter() const { return {}; }

    Engine::Handle<GeneralItemListUI> itemListUI;

  private:
    enum class Way { push, pull };
    void Open(Way way);
    void MoveSelected(Way way, const std::vector<GeneralItemNode*>& nodeList);
    void ToggleWithStepper(GeneralItemNode& node, int held);
};

}  // namespace Quarn::UI

namespace Engine::Build {
class WindowNode;
}

namespace Quarn::UI {

// The look of both storage windows: a title, the line "Counter", and the push and pull buttons side by side.
// The caller adds the window's component.
Engine::Build::WindowNode StorageWindow(std::string name, std::string titleTerm);

}  // namespace Quarn::UI
