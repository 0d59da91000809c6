#pragma once

#include <string>

#include "ui/storage/StorageTransferUI.h"

namespace Quarn::UI {

// The window of a storage or device placed in a field (ice barrel, weapon rack, magic forge, singing tree): pushes
// and pulls between the inventory and the device's place in the field's own storage database. The device makes the
// window from its own template and calls Init at once.
class GeneralFieldStorageUI final : public StorageTransferUI {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/FieldStorageCanvas";

    void Init(int capacity, std::string placeName, std::string dbFullPath, GeneralItemListUI::Filter itemIncFilter);
    // The countable items now in the storage.
    int ItemNum() const;
    int Capacity() const { return capacity_; }

    void OnClose() override { Engine::Object::Destroy(Owner()); }
    void UpdateInfo4Push() override;
    void UpdateInfo4Pull() override;

  protected:
    std::string StoragePlace() const override { return placeName_; }
    std::string StorageDB() const override { return fieldDBFullPath_; }
    bool StorageHasRoomFor(int amount) const override { return ItemNum() + amount <= capacity_; }
    bool PlaysWindowSounds() const override { return false; }
    Engine::Object* DialogParent() const override { return nullptr; }
    GeneralItemListUI::Filter PushFilter() const override { return itemIncFilter_; }

  private:
    int capacity_ = 0;
    std::string placeName_;
    std::string fieldDBFullPath_;
    GeneralItemListUI::Filter itemIncFilter_;
};

}  // namespace Quarn::UI

namespace Quarn::UI {
void RegisterFieldStorageWindow();
}
