/*
 * Decides which recipes the camp fire and the big workbench list, and what a recipe is called on
 * screen. Both windows compare a recipe's method with names, one from a fixed list and the other
 * from the craft types given to Init. Closing either destroys the object it sits on.
 */
#include "windows/craft/StationCraftUI.h"

#include <algorithm>

#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"

using Quarn::Item::RecipeCatalog;

std::string StationCraftUI::LocalizeRecipeName(const std::string& recipeName) {
    // The steps share one translated title and are told apart by the last character of the recipe
    // name, so a name ending in 2 shows the title followed by 2.
    if (recipeName.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
        return Utility::Translate("Recipe/additional_inventory", true) + recipeName.back();
    // Most recipes are named by what they make; only the unlocks have names of their own.
    auto own = Engine::Localization::Find("Recipe/" + recipeName);
    // An entry that exists but is empty counts as missing, and the item's name is used instead.
    if (own && !own->empty()) return *own;
    return Utility::Translate("Item/" + recipeName, true);
}

void StationCraftUI::SetFlagDetailText(const std::string& s) {
    const std::string key = s.starts_with(RecipeCatalog::AdditionalInventoryPrefix)
                                ? std::string(RecipeCatalog::AdditionalInventoryPrefix)
                                : s;
    if (flagDetailText) flagDetailText->SetText(Utility::Translate("FlagDesc/" + key, true));
}

// ---- the camp fire ----

bool CampfireCraftUI::Lists(const RecipeInfo& recipe) const {
    return std::find(TargetMethods.begin(), TargetMethods.end(), recipe.method) != TargetMethods.end();
}

void CampfireCraftUI::CloseRecipeSelectPnael() {
    Engine::Object::Destroy(Owner());
}

// ---- the big workbench ----

void GeneralCraftUI::Init(std::vector<CraftType> craftTypes) {
    // Must be set before the first frame, when Start opens the list; enabling the window lists
    // nothing.
    targetCraftTypes_ = std::move(craftTypes);
    Engine::Log::Info("Init was Done");
}

bool GeneralCraftUI::Lists(const RecipeInfo& recipe) const {
    for (CraftType type : targetCraftTypes_)
        if (recipe.method == Engine::EnumName(type)) return true;
    return false;
}

GeneralCraftUI::CraftType GeneralCraftUI::ButtonCraftType(const RecipeInfo& recipe) const {
    return Engine::ParseEnum<CraftType>(recipe.method).value_or(CraftType::normal);
}

void GeneralCraftUI::CloseRecipeSelectPnael() {
    Engine::Object::Destroy(Owner());
}
