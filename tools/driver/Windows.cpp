#include <fmt/format.h>

#include "app/db/DBHelper.h"
#include "items/Storage.h"
#include "items/weapons/GemRemoveService.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "ui/sell/SellItemUIController.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "ui/storage/HouseStorageUI.h"

namespace Driver {

// The windows whose callers come with later parts of the game: the house scene, the field devices and the merchants'
// talk. Each opens as its caller will open it.
std::string ScriptRunner::Open(const std::string& window) {
    using Engine::Object;
    if (window == "house_storage") {
        if (!Engine::Templates::Instantiate(Quarn::UI::HouseStorageUI::PrefabPath))
            return ErrorAnswer("the house storage window is not registered");
    } else if (window == "field_storage") {
        // A storage of 20 in a field database of its own, in the data folder.
        const std::string db = DBHelper::GenDBFullPath("driver_field_storage.sqlite");
        Storage::CreateStorageTable(db);
        Object* made = Engine::Templates::Instantiate(Quarn::UI::GeneralFieldStorageUI::PrefabPath);
        if (!made) return ErrorAnswer("the field storage window is not registered");
        made->GetComponent<Quarn::UI::GeneralFieldStorageUI>()->Init(20, "storage:1", db, {});
    } else if (window == "sell") {
        Object::Create("SellTalk").AddComponent<UI::SellItemUIController>().GenSellItemUI();
    } else if (window == "gem_removal") {
        const int weapon = Storage::GetWeaponID();
        if (weapon < 0) return ErrorAnswer("the player holds no weapon");
        Quarn::Item::Weapons::GemRemoveService(weapon).ShowGemRemoveUI();
    } else {
        return ErrorAnswer(fmt::format("no window is called \"{}\"", window));
    }
    Advance(2);
    return OkAnswer();
}

}  // namespace Driver
