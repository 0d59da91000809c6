#pragma once

#include <string>
#include <vector>

#include "windows/craft/AbstractCraftUI.h"

// The workbench: the house's and the small one set down in a field. It lists the recipes without a station, plays
// its panel sounds, and its made unlocks open the bag's steps, the house storage's steps, the house storage and the
// mana combiner. Closing hides it.
class CraftUI final : public AbstractCraftUI {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/CraftCanvas";

    // A recipe's title: the bag's and the house storage's steps by their step, the rest by their recipe or item name.
    static std::string LocalizeRecipeName(const std::string& recipeName);
    static int CountNewRecipeAtLevel(int level) { return Quarn::Item::RecipeCatalog::CountNewRecipeAtLevel(level); }
    static std::vector<RecipeInfo> GetRecipeInfosAtLevel(int level) {
        return Quarn::Item::RecipeCatalog::GetRecipeInfosAtLevel(level);
    }

  protected:
    bool Lists(const RecipeInfo& recipe) const override { return recipe.method.empty(); }
    CraftType ButtonCraftType(const RecipeInfo&) const override { return CraftType::normal; }
    bool PlaysPanelSounds() const override { return true; }
    std::string Title(const std::string& recipeName) const override { return LocalizeRecipeName(recipeName); }
    void ApplyFlagEffects(const std::string& recipeName) override;
};
