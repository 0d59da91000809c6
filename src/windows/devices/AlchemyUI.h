#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "windows/craft/IAlchemyCraftHost.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine
namespace Quarn::Field::Device {
class FieldAlchemyTable;
}

// The alchemy table's window: the energy the field's providers hold, what the table brews and how long it still
// needs; choosing a recipe, collecting the product, cancelling the brew and taking the table down.
class AlchemyUI : public Engine::Component, public IAlchemyCraftHost {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/AlchemyTableCanvas";
    static constexpr const char* CraftPrefabPath = "Prefabs/UI/AlchemyCraftCanvas";
    static void RegisterTemplate();

    void Init(Quarn::Field::Device::FieldAlchemyTable& table);
    Quarn::Field::Device::FieldAlchemyTable* FATable() const { return table_.Get(); }

    int UpdateAvailableMME(bool updateText) override;
    int GetAvailableMME(bool updateMMEInfo, bool updateText);
    void UpdateAlchemyInfoText() override;
    void StartCrafting(const std::string& recipeName, std::int32_t endUnixTime) override;
    void ShowButtonIfCanGetItem();

    void OnRecipeButton();
    void OnGetItemButton();
    void OnCancelButton();
    void CancelCrafting();
    void OnRemoveButton();
    void OnUpgradeButton();
    void OnCloseButton();

    Engine::Handle<Engine::Ui::Label> availableMMEText, statusText, remainText;
    Engine::Handle<Engine::Object> getItemButton, recipeButton, cancelButton;

  private:
    Engine::Routine RemainLoop();

    Engine::Handle<Quarn::Field::Device::FieldAlchemyTable> table_;
    int availableMME_ = 0;
    bool removed_ = false;
};
