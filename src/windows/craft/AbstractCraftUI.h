#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/recipes/RecipeCatalog.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "windows/craft/CraftNodes.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// What every crafting window shares: a list of the catalogue's recipes that the player's level, the required flags
// and the station allow, a panel of what the chosen recipe needs (rows of owned and needed counts), a flag's detail
// and the making itself. A flag recipe is made once; an item recipe goes to the loot presentation and stays listed.
// The stations differ in a few points, which the windows below answer.
class AbstractCraftUI : public Engine::Component {
  public:
    using TargetType = Quarn::Item::RecipeTargetType;
    using CraftType = Quarn::Item::RecipeCraftType;
    using RecipeInfo = Quarn::Item::RecipeInfo;
    using RequireItems = CraftRecipeNode::RequireItems;

    static constexpr std::string_view addionalInventoryNameStart =
        Quarn::Item::RecipeCatalog::AdditionalInventoryPrefix;
    static constexpr const char* kRecipeNodePath = "Prefabs/UI/CraftRecipeNode";
    static constexpr const char* kNeedItemNodePath = "Prefabs/UI/CraftNeedItemNode";

    // ---- set by the template ----
    Engine::Handle<Engine::Object> recipeSelectPanel;
    Engine::Handle<Engine::Object> recipeContent;
    Engine::Handle<Engine::Object> emptyText;
    Engine::Handle<Engine::Object> needItemPanel;
    Engine::Handle<Engine::Object> needItemContent;
    Engine::Handle<Engine::Ui::Label> needItemTitle;
    Engine::Handle<Engine::Object> flagDetailPanel;
    Engine::Handle<Engine::Ui::Label> flagDetailText;
    Engine::Handle<Engine::Object> itemSelectPanel;

    void LoadRecipes();
    // Shows what a recipe needs, in place of what an earlier choice showed.
    virtual void LoadNeedItems(const RequireItems& requireItems, const std::string& targetRecipeName,
                               TargetType targetType);
    void OpenFlagDetail(bool b);
    virtual void SetFlagDetailText(const std::string& s);
    virtual void OnCraftButton();
    // Makes the chosen recipe: true when something was made.
    bool CraftItem();
    void OnDetailButton();
    // Takes what every row needs, all or nothing.
    bool ConsumeItems();
    void CloseNeedItemPanel();
    virtual void CloseRecipeSelectPnael();
    void CloseItemSelectPanel();

    Engine::Object* RecipeSelectPanel() const { return recipeSelectPanel.Get(); }
    Engine::Object* NeedItemPanel() const { return needItemPanel.Get(); }
    const std::string& TargetRecipeName() const { return targetRecipeName_; }
    TargetType GetTargetType() const { return targetType_; }
    std::vector<CraftRecipeNode*> RecipeNodes() const;
    std::vector<CraftNeedItemNode*> NeedItemNodes() const;
    // Every row holds enough; a recipe without rows always does.
    bool AllReady() const;

  protected:
    void OnEnable() override;
    void OnDisable() override { DestroyRecipeNodes(); }
    void OnDestroy() override { DestroyRecipeNodes(); }

    // The opening steps: the list shown, the other panels hidden, the recipes listed.
    void Open();
    void DestroyRecipeNodes();
    void DestroyNeedItemNodes();
    // A row of the needed items, as every station makes it.
    void AddNeedItemNode(const std::string& itemName, int needNum);
    void RefreshNeedItemCounts();
    // The making of a flag recipe once its items are taken: stored once, the panel closed, the list made again,
    // then the station's effects.
    void MakeFlag();
    void Refuse(std::string_view term);

    // ---- where the stations differ ----
    // Whether a row of the catalogue belongs to this station.
    virtual bool Lists(const RecipeInfo& recipe) const = 0;
    // The craft type the row's button takes its tap to.
    virtual CraftType ButtonCraftType(const RecipeInfo& recipe) const = 0;
    // The workbench plays its panel sounds; the stations are silent.
    virtual bool PlaysPanelSounds() const { return false; }
    // Whether becoming active opens the window and lists the recipes.
    virtual bool ListsOnEnable() const { return true; }
    virtual std::string Title(const std::string& recipeName) const = 0;
    virtual std::string RefusalSound() const;
    // What a stored flag opens, by its name.
    virtual void ApplyFlagEffects(const std::string& recipeName);
    // Whatever else a making costs, once its ingredients are taken and before the result is handed on.
    virtual void OnIngredientsTaken() {}

    std::string targetRecipeName_;
    TargetType targetType_ = TargetType::item;

  private:
    std::vector<Engine::Handle<Engine::Object>> recipeNodes_;
    std::vector<Engine::Handle<Engine::Object>> needItemNodes_;
};
