/*
 * Gives field devices and storages one shared way to be placed, reached, opened and taken down.
 * OpenStorage and Remove both stop the player and work on a place in the same field storage
 * database, so what a window stores is what Remove later counts. Callers must pass both the same
 * place name, as made by GenPlaceName.
 */
#include "field/devices/Placeables.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/Storage.h"
#include "items/loot/LootManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "windows/put/PutItemUI.h"

namespace Quarn::Field::FieldStorage {

// Row 42 of an ice barrel gives 42:ice_barrel. Items are found again by this text, so a changed
// format would no longer match places already in use.
std::string FieldStorageUtility::GenPlaceName(std::int64_t id, std::string_view storageName) {
    return fmt::format("{}:{}", id, storageName);
}

}  // namespace Quarn::Field::FieldStorage

namespace Quarn::Field::Placeable {

void Put(std::string_view templatePath, std::int64_t itemID, std::optional<std::string> putSound, PreInsert preInsert) {
    Quarn::UI::PutItemUI::StartPutFieldObj(std::string(templatePath), itemID, std::nullopt, std::move(putSound),
                                           std::move(preInsert));
}

bool InReach(const Engine::Object& object, const glm::vec3& actorPos, float reach) {
    // The limit itself counts as within reach, and height counts too: with a reach of 3, an actor
    // 3 away passes.
    return glm::distance(actorPos, object.Position()) <= reach;
}

std::string FieldStorageDB() {
    return FieldManager::GetFullPath4AccessFieldStorageDB(false);
}

// Returns true only if the object was taken down. The store is checked first, then the item is
// handed back, and only then does the object go, so a refusal leaves it standing.
bool Remove(Engine::Component& kind, std::string_view itemName, const std::optional<std::string>& storagePlace) {
    FieldManager* field = FieldManager::Instance();
    if (field) field->StopPlayerMove();
    // Once the object is gone, nothing in the field would open its place any more, so a single
    // item left inside blocks the removal.
    if (storagePlace && Storage::SumAllItem(*storagePlace, FieldStorageDB()) > 0) {
        Utility::TransToast("etc/withdraw_all_items_first", true, std::string(SpeakerPaths::ngSE1));
        return false;
    }
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    if (!loot || !loot->GetItemByName(itemName)) {
        // Other loot is on view: the object stays until its item can be handed back.
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return false;
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::impactSE, 0.4f);
    Engine::Object& owner = kind.Owner();
    if (field) field->DeactivateInteract(&owner);
    if (auto* fieldObject = owner.GetComponent<FieldObject>()) {
        // Access is shut off before the deletion begins. An object without a FieldObject has no
        // row to delete and is simply destroyed.
        fieldObject->SetCanAccess(false);
        fieldObject->Delete(true);
    } else {
        Engine::Object::Destroy(owner);
    }
    return true;
}

void OpenStorage(Engine::Component& kind, const char* windowTemplate, int capacity, const std::string& placeName,
                 std::function<bool(const Quarn::Item::Item::ItemInfo&)> filter) {
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&kind.Owner());
    }
    // The player has already been stopped by now, even if no window can be made.
    Engine::Object* made = Engine::Templates::Instantiate(windowTemplate);
    if (!made) return;
    if (auto* ui = made->GetComponent<Quarn::UI::GeneralFieldStorageUI>())
        ui->Init(capacity, placeName, FieldStorageDB(), std::move(filter));
    // Storages that share a window are each named in it.
    if (auto* storage = dynamic_cast<IFieldStorage*>(&kind))
        if (Engine::Object* title = made->FindDeep("Title"))
            if (auto* label = title->GetComponent<Engine::Ui::Label>()) label->SetText(storage->GetName());
}

}  // namespace Quarn::Field::Placeable
