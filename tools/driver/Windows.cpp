#include <fmt/format.h>

#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/registry/SceneChangeService.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "items/weapons/GemRemoveService.h"
#include "online/dlc/DLProgressUI.h"
#include "online/dlc/DLSizeUI.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "ui/fields/DungeonEscapeUI.h"
#include "ui/fields/InteractiveContextUI.h"
#include "ui/fields/MagickMapUI.h"
#include "ui/sell/SellItemUIController.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "ui/storage/HouseStorageUI.h"
#include "windows/craft/AlchemyCraftUI.h"
#include "windows/craft/CraftUI.h"
#include "windows/craft/StationCraftUI.h"
#include "windows/devices/ManaCombineUI.h"

namespace Driver {
namespace {

// The content download's own canvas, as the download at the start makes it.
Engine::Object& DownloadCanvas() {
    if (Engine::Object* made = Engine::World::Get().Find("DLCCanvas")) return *made;
    auto& made = Engine::Object::Create("DLCCanvas");
    Engine::Ui::Widget::Of(made);
    made.AddComponent<Engine::Ui::Canvas>().SetSortOrder(Quarn::Layer::kDownload);
    return made;
}

}  // namespace

// Windows opened straight away, as their callers open them: the house storage (also behind the house's button), and
// those whose callers come with later parts of the game, the field devices and the merchants' talk.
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
    } else if (window == "dungeon_escape" || window == "dungeon_exit") {
        // As the field's back button and the dungeon's exit open it.
        const bool exit = window == "dungeon_exit";
        if (!DungeonEscapeUI::Open(exit ? DungeonEscapeUI::Mode::entrance : DungeonEscapeUI::Mode::escape,
                                   Utility::Translate(exit ? "etc/would_you_like_to_bring_items_from_dungeon"
                                                           : "etc/would_you_like_to_escape_from_dungeon",
                                                      true)))
            return ErrorAnswer("the dungeon leave window is not registered");
    } else if (window == "magic_map") {
        // A map bound to no field, with a link to its place.
        if (!MagickMapUI::Open("castle_dungeon0.0", "https://maps.example.org/?q=37.7664,-122.4481", -1))
            return ErrorAnswer("the magic map window is not registered");
    } else if (window == "field_menu") {
        // A farm plot's menu, as the field manager makes it.
        Object* made = Engine::Templates::Instantiate(InteractiveContextUI::PrefabPath);
        if (!made) return ErrorAnswer("the field context menu is not registered");
        auto* menu = made->GetComponent<InteractiveContextUI>();
        menu->SetTitle(Utility::Translate("Field/farm_land", true));
        using IT = InteractiveContextUI::InteractType;
        menu->GenButtons({IT::plant, IT::water, IT::fertilize, IT::cultivate, IT::harvest, IT::dump}, true);
    } else if (window == "mana_combiner") {
        // As the house's combiner button opens it.
        if (!Engine::Templates::Instantiate(ManaCombineUI::PrefabPath, Engine::World::Get().Find("Canvases")))
            return ErrorAnswer("the mana combiner is not registered");
    } else if (window == "workbench" || window == "cooking" || window == "big_workbench" ||
               window == "alchemy_recipes") {
        // As the house's workbench, a camp fire, a big workbench and an alchemy table open them.
        const char* path = window == "workbench"       ? CraftUI::kTemplatePath
                           : window == "cooking"       ? CampfireCraftUI::kTemplatePath
                           : window == "big_workbench" ? GeneralCraftUI::PrefabPath
                                                       : AlchemyCraftUI::kTemplatePath;
        Object* made = Engine::Templates::Instantiate(path, Engine::World::Get().Find("Canvases"));
        if (!made) return ErrorAnswer("the crafting windows are not registered");
        if (auto* general = made->GetComponent<GeneralCraftUI>()) general->Init({GeneralCraftUI::CraftType::big_craft});
    } else if (window == "content_download" || window == "content_progress") {
        // The start's content download with 12.5 MB to fetch: its question, and its progress at 42.5 %. The packaged
        // content leaves nothing to fetch, so the start never shows them without a content address.
        namespace DLC = Quarn::QuarnDLC;
        const bool question = window == "content_download";
        Object* made = Engine::Templates::Instantiate(
            question ? DLC::DLSizeUI::kTemplatePath : DLC::DLProgressUI::kTemplatePath, &DownloadCanvas());
        if (!made) return ErrorAnswer("the content download windows are not registered");
        if (auto* dialog = made->GetComponent<DLC::DLSizeUI>()) {
            dialog->DLConfirmText = Utility::Translate("DLC/dl_confirm", true);
            dialog->SetDownloadBtnText(Utility::Translate("DLC/dl_btn", true));
            dialog->SetQuitBtnText(Utility::Translate("DLC/no_dl_btn", true));
            dialog->SetNotifyText(12'500'000);
        }
        if (auto* panel = made->GetComponent<DLC::DLProgressUI>()) {
            panel->SetStatusText(Utility::Translate("DLC/downloading", true));
            panel->UpdateProgress(0.425f);
        }
    } else if (window == "loading") {
        // The loading screen as a scene change shows it, held: a change here is over within one command. It ends with
        // the scene.
        if (!Engine::Templates::Instantiate(Quarn::Scene::SceneChangeService::kLoadingCanvasPath))
            return ErrorAnswer("the loading screen is not registered");
    } else if (window == "title_loading") {
        // The title's loading panel as the start button shows it, held while the start would run.
        Object* title = Engine::World::Get().Find("TitleCanvas");
        Object* panel = title ? title->FindDeep("NowLoading") : nullptr;
        if (!panel) return ErrorAnswer("there is no title screen");
        panel->SetActive(true);
    } else {
        return ErrorAnswer(fmt::format("no window is called \"{}\"", window));
    }
    Advance(2);
    return OkAnswer();
}

}  // namespace Driver
