#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "windows/craft/StationCraftUI.h"

class IAlchemyCraftHost;

// The alchemy table's recipes: method "alchemy". A recipe may cost mana energy ("mme"), paid from the field's
// providers in the scene's order, and take time ("sec"), during which the table works and this list closes; one
// without time is made at once. Closing hides it.
class AlchemyCraftUI final : public StationCraftUI {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AlchemyCraftCanvas";
    static inline const std::vector<std::string> TargetMethods{"alchemy"};

    Engine::Handle<Engine::Ui::Label> costText;
    Engine::Handle<Engine::Ui::Label> timeText;

    // The table's window that opened this list; set by it right after it makes the list.
    // The window is a component; a window that has gone reads as none.
    IAlchemyCraftHost* AlchemyUI() const;
    void SetAlchemyUI(IAlchemyCraftHost* host);

    void LoadNeedItems(const RequireItems& requireItems, const std::string& targetRecipeName,
                       TargetType targetType) override;
    void OnCraftButton() override;
    void ConsumeMMEFromProviders();

    int MMECost() const { return mmeCost_; }
    int CraftTime() const { return craftTime_; }

  protected:
    bool Lists(const RecipeInfo& recipe) const override;
    CraftType ButtonCraftType(const RecipeInfo&) const override { return CraftType::normal; }
    std::string RefusalSound() const override;
    // A recipe made at once pays its energy, and the table's texts follow.
    void OnIngredientsTaken() override;

  private:
    Engine::Handle<Engine::Component> alchemyUI_;
    int mmeCost_ = -1;
    int craftTime_ = -1;
};
