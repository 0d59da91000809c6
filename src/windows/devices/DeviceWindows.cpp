/*
 * Registers the templates of the device, storage, placement, post and warp rune windows, so that
 * they can be instantiated by path. Most classes bring their own registration; the two storages
 * share one helper.
 */
#include "windows/devices/DeviceWindows.h"

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "windows/devices/AlchemyUI.h"
#include "windows/devices/MMEProviderUI.h"
#include "windows/devices/MagickForgeUI.h"
#include "windows/devices/ManaCombineUI.h"
#include "windows/post/PostUI.h"
#include "windows/put/PutItemUI.h"
#include "windows/warprune/PlayerWarpRuneUI.h"

namespace {

// A placed storage's window: the shared storage window under the storage's own name.
void RegisterStorageWindow(const char* path, const char* name, const char* titleTerm) {
    // The path is the key for instantiating, while the name goes to the window itself.
    Engine::Templates::Register(path, Quarn::UI::StorageWindow(name, titleTerm).After([](Engine::Object& o) {
        // Relies on the shared window having an object named "Counter", which these storages don't
        // show.
        o.FindDeep("Counter")->SetActive(false);
        o.AddComponent<Quarn::UI::GeneralFieldStorageUI>();
    }));
}

}  // namespace

// Has to run before one of these windows is first instantiated.
void RegisterDeviceWindows() {
    Quarn::UI::PutItemUI::RegisterTemplate();
    AlchemyUI::RegisterTemplate();
    MMEProviderUI::RegisterTemplate();
    MagickForgeUI::RegisterTemplate();
    ManaCombineUI::RegisterTemplate();
    PlayerWarpRuneUI::RegisterTemplates();
    PostUI::RegisterTemplates();
    RegisterStorageWindow("Prefabs/UI/IceBarrelCanvas", "IceBarrelCanvas", "Item/ice_barrel");
    RegisterStorageWindow("Prefabs/UI/WeaponRackCanvas", "WeaponRackCanvas", "Item/weapon_rack");
}
