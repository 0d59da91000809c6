#pragma once

#include <string>
#include <vector>

#include "windows/craft/AbstractCraftUI.h"

// What the three stations share: silent panels, titles in which only the bag's steps are special, and made unlocks
// that open only the bag's steps and the house storage.
class StationCraftUI : public AbstractCraftUI {
  public:
    static std::string LocalizeRecipeName(const std::string& recipeName);
    static int CountNewRecipeAtLevel(int level) { return Quarn::Item::RecipeCatalog::CountNewRecipeAtLevel(level); }
    void SetFlagDetailText(const std::string& s) override;

  protected:
    std::string Title(const std::string& recipeName) const override { return LocalizeRecipeName(recipeName); }
};

// The camp fire's cooking: the recipes of method "cooking". Closing destroys it.
class CampfireCraftUI final : public StationCraftUI {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/CampfireCraftCanvas";
    static inline const std::vector<std::string> TargetMethods{"cooking"};
    void CloseRecipeSelectPnael() override;

  protected:
    bool Lists(const RecipeInfo& recipe) const override;
    CraftType ButtonCraftType(const RecipeInfo&) const override { return CraftType::cooking; }
};

// The big workbench's crafting: the recipes of the craft types it is given, listed once on its first frame.
// Closing destroys it.
class GeneralCraftUI final : public StationCraftUI {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralCraftCanvas";
    void Init(std::vector<CraftType> craftTypes);
    void CloseRecipeSelectPnael() override;
    const std::vector<CraftType>& TargetCraftTypes() const { return targetCraftTypes_; }

  protected:
    void Start() override { Open(); }
    bool ListsOnEnable() const override { return false; }
    bool Lists(const RecipeInfo& recipe) const override;
    CraftType ButtonCraftType(const RecipeInfo& recipe) const override;

  private:
    std::vector<CraftType> targetCraftTypes_;
};
