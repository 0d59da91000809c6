/*
 * Runs the title from waking to the scene change. Waking and starting prepare the version's
 * first-run step, the language, the sound and the title's texts; the buttons then drive the rest.
 * A press on start goes through the location check and the content download to the hand-over,
 * which prepares the databases and chooses between the saved field and the world map. A flag lets
 * the hand-over run once and is cleared again when it fails, so the preparing steps have to bear
 * being repeated.
 */
#include "start/InitApp.h"

#include "app/cipher/DeviceFiles.h"
#include "app/config/G.h"
#include "app/config/GameConfig.h"
#include "app/config/KeptLanguage.h"
#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/Speaker.h"
#include "app/startup/AbstractStartUp.h"
#include "app/startup/NewVersionFirstStartUpSetting.h"
#include "app/startup/SaveFileStartUpCounter.h"
#include "app/status/SQLiteIntStatusRepository.h"
#include "app/util/Utility.h"
#include "devtools/MyTestLabHandler.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/Storage.h"
#include "online/NetAchieve.h"
#include "online/VersionChecker.h"
#include "online/ads/ADHandler.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/html/Browser.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "platform/map/TileSource.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/effects/StatusEffect.h"
#include "player/skills/SkillManager.h"
#include "story/GameEvent.h"
#include "story/minievents/MiniEventDB.h"
#include "story/quests/QuestManager.h"
#include "windows/notebook/NicknameUI.h"
#include "windows/title/StartUI.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/location/BackgrondMovementManager.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Quarn::Start {
namespace {

using Engine::Localization;

// The merchants' stock; in the inventory database.
constexpr std::string_view kCreateNpcInventoryTable =
    "create table if not exists npc_inventory (id integer primary key autoincrement, npc_id integer, json text, sold "
    "integer)";

// An empty address makes the button do nothing.
void OpenInBrowser(const std::string& url) {
    if (!url.empty()) Engine::Browser::Open(url);
}

}  // namespace

// Has to run before the title is used. Each part is tested before use, so a screen lacking one
// still goes through the whole sequence.
void InitApp::Init(TitleParts parts) {
    parts_ = std::move(parts);
}

void InitApp::Awake() {
    version_ = VersionChecker::Version();
    Init::SaveFileStartUpCounter counter(version_);
    // Counted before it is read: the first launch of a version reads 1 and runs the one-time
    // setting, the second reads 2 and skips it.
    counter.AddCurrentVersionCount();
    if (counter.GetCurrentVersionCount() == 1) Init::NewVersionFirstStartUpSetting(version_).Run();
    Utility::SetEnglishCultureInfo();
    // Loaded while waking, so the version line that Start translates is already in the kept
    // language.
    KeptLanguage::Load();
    CloudServices::CloudServicesMediator::InitCloudServices();
    StartRoutine(CloudServices::MyTestLabHandler::CheckTestScenarioLoop());
}

void InitApp::Start() {
    Locator::GetSpeaker().PlayDefaultBGM();
    VersionChecker::GetLatestVersionName();
    GameEvent::QueryEventInfo(true);
    if (parts_.appVersionText)
        parts_.appVersionText->SetText(Engine::FormatText(Localization::Translate("title/version"), version_));
    // Also when the file exists without the table: a file left by a start that stopped half way.
    FieldDB::CreateTable();
    ADHandler::InitAds();
    // On first use the language comes before the nickname. Returning here keeps the nickname
    // window from opening over the language panel; OnLanguageOKButton opens it afterwards.
    if (IsFirstAppUse()) {
        ShowSetLangUI();
        return;
    }
    if (!Utility::GetNickname()) Engine::Templates::Instantiate(NicknameUI::kTemplatePath);
}

bool InitApp::IsFirstAppUse() {
    // The id is made in TryCreateDB, during the hand-over. A player who picks a language but quits
    // at the title is therefore shown the language panel again at the next launch.
    return !Utility::GetRandID().has_value();
}

void InitApp::ShowSetLangUI() {
    Engine::Log::Info("SetLangUI");
    if (parts_.languagePanel) parts_.languagePanel->SetActive(true);
}

void InitApp::OnJapaneseButton() {
    Localization::SetCurrent(Engine::Language::Japanese);
    KeptLanguage::Save();
}

void InitApp::OnEnglishButton() {
    Localization::SetCurrent(Engine::Language::English);
    KeptLanguage::Save();
}

void InitApp::OnLanguageOKButton() {
    if (parts_.languagePanel) parts_.languagePanel->SetActive(false);
    // Saved here too, so accepting the language already shown, without pressing either language
    // button, also keeps it.
    KeptLanguage::Save();
    if (auto* startUI = Engine::World::Get().FindObjectOfType<StartUI>()) startUI->QueryInfo();
    if (!Utility::GetNickname()) Engine::Templates::Instantiate(NicknameUI::kTemplatePath);
}

bool InitApp::LocationPermitted() {
    auto& settings = Engine::Settings::Get();
    // A setting that was not declared counts as simulated, and testing that first avoids reading
    // an undeclared name.
    if (!settings.IsDeclared("location.source") || settings.String("location.source") == "simulated") return true;
    // A receiver counts once it gives fixes; until then the player is asked to switch the position on.
    auto* location = Engine::LocationManager::Find();
    return location && location->Status() == Engine::LocationStatus::Running;
}

void InitApp::StartLocationService() {
    // A second press of the start button keeps the source that is already running.
    if (Engine::LocationManager::Find()) return;
    Engine::LocationManager::FindOrStart(SimulatedStart().value_or(Engine::GeoPosition{}));
}

// Tries each source in turn and takes the first that answers. If the map setting gives no source
// either, the result is empty and StartLocationService falls back to a default position.
std::optional<Engine::GeoPosition> InitApp::SimulatedStart() {
    if (auto start = Engine::PositionOverride::Get()) return start;
    if (auto saved = BackgrondMovementManager::GetSavedLocationinfo()) return saved->Position();
    auto& settings = Engine::Settings::Get();
    std::string tiles = settings.IsDeclared("map.tiles") ? settings.String("map.tiles") : std::string();
    std::string error;
    if (auto source = Engine::Map::SourceFromSetting(tiles, error)) return source->Middle();
    return std::nullopt;
}

void InitApp::OnStartGameButton() {
    if (parts_.nowloadingButton) parts_.nowloadingButton->SetActive(true);
    // Started before the check because LocationPermitted looks at the running manager. A receiver
    // that has no fix yet fails this press, and a later press passes once its status is Running.
    StartLocationService();
    if (LocationPermitted() || Utility::IsRunOnEditor()) {
        StartDlcRoutine();
        return;
    }
    if (parts_.startMessageText)
        parts_.startMessageText->SetText(
            Engine::FormatText("<color=red>{0}</color>", Utility::Translate("etc/please_enable_gps", true)));
    // The start button takes another press once the position is on.
    if (parts_.nowloadingButton) parts_.nowloadingButton->SetActive(false);
}

void InitApp::StartDlcRoutine() {
    // Made at the first press and kept as a member, since the download goes on after this method
    // returns; later presses reuse it with the same callbacks.
    if (!downloader_) {
        auto hideLoading = [this] {
            if (parts_.nowloadingButton) parts_.nowloadingButton->SetActive(false);
        };
        downloader_ = std::make_unique<Usecase::BasicContentsDownloader>(
            [this] {
                // The scene changes only after a complete hand-over. A false result leaves the
                // player on the title, where a failure has already been written.
                if (OnPreChangeScene()) ChangeGameMainScene();
            },
            hideLoading, hideLoading,
            [hideLoading] {
                Utility::TransToast("DLC/download_failed", true, std::string(SpeakerPaths::ngSE1));
                hideLoading();
            });
    }
    StartRoutine(downloader_->TryDownload());
}

bool InitApp::OnPreChangeScene() {
    if (handedOver_) return false;
    // Set before the work, so a second finished download cannot start the hand-over again. It
    // stays set after success.
    handedOver_ = true;
    if (parts_.startMessageText) parts_.startMessageText->SetText(Utility::Translate("etc/now_loading", true));
    try {
        // Comes first because the steps below work on tables made here: on a new device the
        // expired events and the house storage would otherwise have no table to read.
        TryCreateDB();
        DoStartUps();
        FieldDB::DeleteExpiredFields(true);
        MiniEventDB::DeleteExpiredEvents();
        GameConfig::LoadConfig();
        Storage::UpdateAdditionalHouseStorage();
    } catch (const std::exception& e) {
        // A damaged save file is named to the player and left as it is; the game does not go on over it.
        Engine::Log::Error("the start stopped: {}", e.what());
        if (parts_.startMessageText)
            parts_.startMessageText->SetText(Engine::FormatText(
                "<color=#ff8a75>{0}</color>\n{1}", Utility::Translate("etc/start_failed", true), e.what()));
        if (parts_.nowloadingButton) parts_.nowloadingButton->SetActive(false);
        // Every step may run again, so the start button tries once more.
        handedOver_ = false;
        return false;
    }
    return true;
}

void InitApp::CopyStreamingAssets4android(std::string_view fileName) {
    Engine::Log::Info("CopyDBStart");
    // The copy is checked as a database and replaces the old one whole, on every platform.
    DBHelper::CopyStreamingAssetsDB2Persitent(fileName);
}

// Runs at every hand-over, not just the first. The catalogues are replaced each time, so anything
// written into their copies is lost and the player's own data belongs in the other databases. A
// missing catalogue is logged and the remaining steps still run.
void InitApp::TryCreateDB() {
    for (std::string_view catalogue : {"item_catalog.sqlite", "recipe_catalog.sqlite"}) {
        if (Engine::Files::Exists(Engine::Paths::ContentRoot() / std::string(catalogue)))
            CopyStreamingAssets4android(catalogue);
        else
            // The content build makes both catalogues; without one the game has no items or recipes to read.
            Engine::Log::Error("the catalogue {} is missing from the content", catalogue);
    }
    Utility::TryGenRandID();
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Models::IntStatus::SQLiteIntStatusRepository::CreateTableQuery);
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), DBHelper::CreatePrayProgressTableQuery);
    DBHelper::ExeQuery(DBHelper::InventoryDBPath(), kCreateNpcInventoryTable);
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    Storage::CreateStorageTable();
    MapItemGen::InitMapObjectTable();
    MapItemGen::InitPlantTable();
    Quarn::Quest::QuestManager::TryCreateDB();
    Quarn::Skill::SkillManager::CreatePlayerSkillTable();
    StatusEffect::MakeTable();
    WalkingLoggerComp::CreateWalkingTable();
    MiniEventDB::CreateTable();
}

void InitApp::DoStartUps() {
    // The full name matters: a plain DoStartUps() would find this member first and call itself
    // without end.
    Quarn::Start::DoStartUps();
}

void InitApp::ChangeGameMainScene() {
    NetAchieve::Instance().StartPushAchieve("Start", nullptr, nullptr);
    // The start sound plays whether the game goes on in a field or on the world map.
    Speaker::Instance().PlaySound(SpeakerPaths::GameStartSE, 0.4f);
    // The world map is the fallback for every case in which no field scene was started.
    if (TryResumeField()) return;
    Quarn::Scene::SceneChangeService(std::string(G::MapSceneName)).CahangeScene();
}

// Goes from the saved field name to its database record, and from the record to the scene. Expired
// fields were deleted earlier in the hand-over, so a player who left the game in a field that has
// since expired finds no record and starts on the world map.
bool InitApp::TryResumeField() {
    if (!Quarn::Field::PlayerFieldLocationSaver::ExistLocationData()) return false;
    std::string fieldName;
    try {
        fieldName = Quarn::Field::PlayerFieldLocationSaver::Load().fieldName;
    } catch (const std::exception& e) {
        // A damaged file leads to the world map, as if there were none.
        Engine::Log::Warning("the saved field location is not used: {}", e.what());
        return false;
    }
    const std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName);
    if (!record) {
        Engine::Log::Warning("Can't Find FieldDBRecord {}", fieldName);
        return false;
    }
    // The record is the current field from here on, even when its scene cannot be loaded.
    Quarn::Field::FieldManager::SetStaticFieldParam(*record);
    // Tested before the change is asked for, so that a record naming an unregistered scene returns
    // false and the caller can still go to the world map.
    if (!Engine::World::Get().HasScene(record->sceneName)) {
        Engine::Log::Error("{} is not build scene name", record->sceneName);
        return false;
    }
    Quarn::Scene::SceneChangeService(record->sceneName).CahangeScene();
    return true;
}

void InitApp::OnPrivacyPolicyButton() {
    // The domain setting is joined between scheme and page, so it has to be a bare host name, with
    // a port if needed.
    OpenInBrowser("http://" + G::ServerDomain() + "/privacy-policy.html");
}

void InitApp::OnCheckTwitterButton() {
    OpenInBrowser(G::TwitterURL());
}

void InitApp::OnCheckDiscordButton() {
    OpenInBrowser(G::DiscordURL());
}

}  // namespace Quarn::Start
