#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "items/recipes/RecipeCatalog.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Image;
class Label;
}  // namespace Ui
}  // namespace Engine

// One recipe button of a crafting window. A tap hands the recipe to the open window that serves the button's
// station, which shows what the recipe needs.
class CraftRecipeNode final : public Engine::Component {
  public:
    using CraftType = Quarn::Item::RecipeCraftType;
    using TargetType = Quarn::Item::RecipeTargetType;
    using RequireItems = std::vector<std::pair<std::string, int>>;

    // The button's label: the first text inside it.
    Engine::Handle<Engine::Ui::Label> label;
    Engine::Handle<Engine::Ui::Image> icon;

    void Init(std::string recipeName, TargetType type, RequireItems requireItem, CraftType craftType);
    void OnClick() { MoveNeedNodePanel(); }
    void MoveNeedNodePanel();

    const std::string& RecipeName() const { return recipeName_; }
    TargetType Type() const { return type_; }
    CraftType GetCraftType() const { return craftType_; }
    const RequireItems& RequireItem() const { return requireItem_; }

  private:
    std::string recipeName_;
    TargetType type_ = TargetType::item;
    CraftType craftType_ = CraftType::normal;
    RequireItems requireItem_;
};

// One row of what a recipe needs: the item, how many the player owns in the bag and the house storage together,
// and how many the recipe takes.
class CraftNeedItemNode final : public Engine::Component {
  public:
    static constexpr glm::vec4 ReadyColor{1, 1, 1, 1};
    static constexpr glm::vec4 ShortColor{1, 0, 0, 1};

    Engine::Handle<Engine::Ui::Label> nameText;
    Engine::Handle<Engine::Ui::Label> countText;
    Engine::Handle<Engine::Ui::Image> itemIcon;
    Engine::Handle<Engine::Object> checkMark;

    void Init(std::string itemName, int needNum);
    // Counts again and colours the count: white when enough is owned, red when not.
    void CountOwnItem();
    // Takes the needed count, from the house storage first and the rest from the bag; false, with nothing taken,
    // when they hold too little.
    bool ConsumeItem();
    void OnClick();

    bool IsReady() const { return isReady_; }
    int OwnedNum() const { return ownedNum_; }
    const std::string& ItemName() const { return itemName_; }
    int NeedNum() const { return needNum_; }

  private:
    std::string itemName_;
    int needNum_ = 0;
    int ownedNum_ = 0;
    bool isReady_ = false;
};

// Registers the templates of both.
void RegisterCraftNodes();
