#pragma once

#include <string>
#include <string_view>

#include "ui/storage/StorageTransferUI.h"

namespace Quarn::UI {

// The house storage window: pushes and pulls between the inventory and the house storage, a place of the main
// storage database whose capacity grows with crafted extensions.
class HouseStorageUI final : public StorageTransferUI {
  public:
    static constexpr std::string_view placeName = "house_storage";
    static constexpr const char* PrefabPath = "Prefabs/UI/HouseStorageCanvas";

    void OnClose() override;
    void UpdateInfo4Push() override;
    void UpdateInfo4Pull() override;
    void UpdateInfoTest(const std::string& txt);

  protected:
    std::string StoragePlace() const override { return std::string(placeName); }
    std::string StorageDB() const override { return {}; }
    bool StorageHasRoomFor(int amount) const override;
    bool PlaysWindowSounds() const override { return true; }
    Engine::Object* DialogParent() const override;

  private:
    void UpdateInfo(bool push);
};

}  // namespace Quarn::UI
