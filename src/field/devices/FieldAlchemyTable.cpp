/*
 * Keeps one brew in param and works out from the clock whether it is running or ready; no timer
 * runs here. StartCrafting and ResetRecipe change param and save at once, while Use opens a window
 * that works on this table.
 */
#include "field/devices/FieldAlchemyTable.h"

#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/devices/Placeables.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "windows/devices/AlchemyUI.h"

namespace Quarn::Field::Device {

// Does not ask IsCrafting, so a call during a brew replaces its recipe and end time.
void FieldAlchemyTable::StartCrafting(const std::string& recipeName, std::int32_t endUnixTime) {
    param.craftRecipeName = recipeName;
    param.craftEndSec = endUnixTime;
    Save();
}

void FieldAlchemyTable::ResetRecipe() {
    param.craftRecipeName.clear();
    param.craftEndSec = 0;
    param.targetRecipeID = 0;
    Save();
}

bool FieldAlchemyTable::IsCrafting() const {
    // With an end of 1000 the brew still runs at 999 and is over at 1000.
    return param.craftEndSec - static_cast<std::int32_t>(UnixTime::Now()) > 0;
}

bool FieldAlchemyTable::CanGetCraftedItem() const {
    // An idle table is not crafting either, so the recipe name tells the two apart. The name must
    // be cleared through ResetRecipe once the item is taken, or the item stays on offer.
    return !IsCrafting() && !param.craftRecipeName.empty();
}

bool FieldAlchemyTable::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldAlchemyTable::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::use_device};
}

std::string FieldAlchemyTable::GetName() const {
    return Utility::Translate("Item/alchemy_table", true);
}

void FieldAlchemyTable::Use() {
    // The window takes the object's place on screen: its menu closes.
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    Engine::Object* made =
        Engine::Templates::Instantiate(AlchemyTable::UIPrefabPath, Engine::World::Get().Find("Canvases"));
    // By now the player has been stopped and the menu closed, even when no window could be made.
    if (!made) return;
    if (auto* ui = made->GetComponent<AlchemyUI>()) ui->Init(*this);
}

std::string FieldAlchemyTable::DumpJSON() {
    nlohmann::ordered_json j;
    j["craftEndSec"] = param.craftEndSec;
    j["craftRecipeName"] = param.craftRecipeName;
    j["targetRecipeID"] = param.targetRecipeID;
    j["type"] = static_cast<int>(param.type);
    return j.dump();
}

void FieldAlchemyTable::LoadJSON(const std::string& json) {
    const auto j = nlohmann::ordered_json::parse(json);
    // Missing craft fields read as an idle table; malformed text throws.
    param.craftEndSec = j.value("craftEndSec", 0);
    param.craftRecipeName = j.value("craftRecipeName", std::string());
    param.targetRecipeID = j.value("targetRecipeID", 0);
    param.type = static_cast<AlchemyTable::Type>(j.value("type", 1));
}

void FieldAlchemyTable::Save() {
    // Without a FieldObject there is no row to update, and the change stays in memory.
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->UpdateJSON2DB();
}

}  // namespace Quarn::Field::Device
