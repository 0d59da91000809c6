#include "start/Game.h"

#include <filesystem>
#include <thread>

#include "app/cipher/CipherKey.h"
#include "app/config/G.h"
#include "app/config/GameSettings.h"
#include "app/db/DBConnection.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/Speaker.h"
#include "app/util/Utility.h"
#include "battle/presentation/EffectLibrary.h"
#include "devtools/DLCTestUI.h"
#include "devtools/DebugUI.h"
#include "devtools/DevBattle.h"
#include "devtools/DevSEVolume.h"
#include "devtools/DevScreens.h"
#include "devtools/DevSpeaker.h"
#include "devtools/DevUnixTimeUI.h"
#include "devtools/DeveloperOverlays.h"
#include "devtools/GameTimeWindow.h"
#include "devtools/RandomTest.h"
#include "devtools/StoryMakerTestButton.h"
#include "dialogs/Dialogs.h"
#include "field/FieldPlayer.h"
#include "field/lights/PortableLight.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/FieldTemplateFiles.h"
#include "items/LoadErrorDummyItemCreator.h"
#include "items/artifacts/AreaOverwriteItem.h"
#include "online/ads/ADHandler.h"
#include "online/dlc/DlcWindows.h"
#include "online/help/PopUPWebViewUI.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/ModelLibrary.h"
#include "platform/text/Font.h"
#include "platform/text/Localization.h"
#include "player/effects/cold/IceCanvas.h"
#include "start/BuiltInServerHost.h"
#include "start/DevBattleScene.h"
#include "start/FieldScenes.h"
#include "start/Icons.h"
#include "start/StartScene.h"
#include "start/TestScene.h"
#include "story/dialogue/Dialogues.h"
#include "story/minievents/MiniEventManager.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"
#include "windows/communication/CommunicationUI.h"
#include "windows/config/ConfigUI.h"
#include "windows/craft/CraftWindows.h"
#include "windows/devices/DeviceWindows.h"
#include "windows/events/EventScoreUI.h"
#include "windows/house/HouseStorageCounter.h"
#include "windows/house/HouseUI.h"
#include "windows/notebook/NicknameUI.h"
#include "windows/notebook/NoteUI.h"
#include "windows/shop/ShopCommands.h"
#include "windows/shop/ShopUI.h"
#include "windows/skills/SkillUI.h"
#include "windows/sortfilter/SortFilterUI.h"
#include "windows/title/LoadingCanvas.h"
#include "worldmap/areas/AreaOverwriter.h"

namespace Hollowmere {
namespace {

// The build puts the game's content beside the program, so it is found from whatever folder the game starts in.
std::filesystem::path ContentBesideProgram() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("content") : program.parent_path() / "content";
}

}  // namespace

Engine::Game MakeGame() {
    Engine::Game game;
    game.declareSettings = [](Engine::Settings& settings) {
        GameSettings::Declare(settings);
        ADHandler::DeclareSettings(settings);
        Quarn::Cipher::DeclareSettings(settings);
    };
    game.start = [] {
        Engine::Paths::SetContentRoot(ContentBesideProgram());
        // Broken content files are logged by their loaders, naming the file and the entry; the rest still loads.
        auto models = Engine::ModelLibrary::LoadFolder(Engine::Paths::ContentRoot() / "models");
        auto paths = Engine::ModelLibrary::LoadPaths(Engine::Paths::ContentRoot() / "resource_paths.yaml");
        models.insert(models.end(), paths.begin(), paths.end());
        auto terms = Engine::Localization::LoadContent();
        if (!models.empty() || !terms.empty())
            Engine::Log::Error("content: {} broken model files, {} problems in the terms", models.size(), terms.size());
        // The battle's effects, made of the particle looks there and the "effect_" models above.
        Quarn::VisualEffect::EffectLibrary::Load(Engine::Paths::ContentRoot() / "effects" / "effects.yaml");
        InstallInlineIcons();
        // Field objects' kinds by name, then their templates written as content, which name the kinds.
        Quarn::Field::Scene::RegisterFieldKinds();
        for (const std::string& problem :
             Quarn::Field::Scene::FieldTemplateFiles::LoadFolder(Quarn::Field::Scene::FieldTemplateFiles::Folder()))
            Engine::Log::Error("content: {}", problem);
        // An area orb overwrites the area under the player through the world map's own service.
        Quarn::Item::Artifacts::AreaOverwriteItem::overwriteCurrentArea = [](Quarn::WorldMap::Areas::AreaType type,
                                                                             std::int64_t until) {
            Quarn::WorldMap::Areas::OverwriteAreaTypeService::OverwriteCurrentArea(type, static_cast<int>(until));
        };
        RegisterLoadingCanvas();
        Quarn::Dialogs::RegisterTemplates();
        RewardedAd::RegisterTemplate();
        Speaker::RegisterTemplate();
        IceCanvas::RegisterTemplate();
        Quarn::Item::LoadErrorDummyItemCreator::RegisterTemplate();
        Quarn::QuarnDLC::RegisterDlcWindows();
        PopUPWebViewUI::RegisterTemplate();
        Quarn::Dev::DebugUI::RegisterTemplate();
        Quarn::Dev::RegisterOverlayTemplates();
        Quarn::Dev::GameTimeWindow::RegisterTemplate();
        Quarn::DLC::DLCTestUI::RegisterTemplate();
        Quarn::Dev::DevScreens::RegisterTemplate();
        Quarn::Dev::DevUnixTimeUI::RegisterTemplate();
        Quarn::Dev::RandomTest::RegisterTemplate();
        Quarn::Dev::DevSpeaker::RegisterTemplate();
        Quarn::Dev::StoryMakerTestButton::RegisterTemplate();
        Quarn::Dev::DevSEVolume::RegisterTemplate();
        RegisterNicknameWindow();
        RegisterNotebookWindow();
        RegisterConfigWindow();
        RegisterSkillWindows();
        RegisterShopWindow();
        RegisterShopCommands();
        RegisterCommunicationWindow();
        RegisterUnlockWindow();
        Quarn::Field::RegisterPortableLights();
        UIManager::RegisterTemplates();
        Quarn::Field::FieldPlayer::RegisterTemplate();
        RegisterSortFilterWindows();
        RegisterHouseWindows();
        RegisterDeviceWindows();
        RegisterCraftWindows();
        RegisterEventScoreWindow();
        // Last of the templates: the charts read here may use every dialogue command registered above.
        Quarn::Story::RegisterDialogues();
        MiniEventManager::RegisterEnglishCharts();
        auto& world = Engine::World::Get();
        world.RegisterScene(Utility::kStartSceneName, BuildStartScene);
        world.RegisterScene(std::string(G::MapSceneName), BuildMainScene);
        world.RegisterScene(std::string(kTestScene), BuildTestScene);
        world.RegisterScene(std::string(Quarn::Dev::DevBattle::ExpectSceneName), BuildDevBattleScene);
        RegisterFieldScenes();
        StartBuiltInServer();
        // A change that found the disk full was undone whole; the player is told that it was not saved. Only what
        // the game's own thread tried is told, as the messages are shown from there.
        DBConnection::SetDiskFullHandler([game = std::this_thread::get_id()] {
            if (std::this_thread::get_id() == game) Utility::TransToast("etc/disk_full");
        });
        return std::string(Utility::kStartSceneName);
    };
    game.stop = [] {
        DBConnection::SetDiskFullHandler({});
        StopBuiltInServer();
        // The font's atlas lives on the graphics device that closes with the app; a restart in the same process
        // opens the font again on the new one.
        Engine::Font::ResetDefault();
    };
    return game;
}

}  // namespace Hollowmere
