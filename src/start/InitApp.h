#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/startup/NewVersionFirstStartUpSetting.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Component.h"
#include "start/BasicContentsDownloader.h"
#include "windows/title/TitleScreen.h"

namespace Quarn::Start {

// Drives every launch: prepares the app as the start scene wakes, shows the title with its first-use setup
// (language, nickname), waits for the start button, checks the location permission, lets the content download run
// and then hands over: the shipped catalogues, every table, the one-time steps, the settings, and the world map.
class InitApp final : public Engine::Component {
  public:
    // The content labels whose download caches the first start of a new version clears.
    static constexpr const auto& MustDlcLabels = Init::NewVersionFirstStartUpSetting::MustDlcLabels;

    // The title screen's parts that the sequence shows, hides and writes.
    void Init(TitleParts parts);

    // Before the first scene. The desktop game has no analytics start-up to switch off.
    static void OnRuntimeMethodLoad() {}

    void OnJapaneseButton();
    void OnEnglishButton();
    void OnLanguageOKButton();
    void OnStartGameButton();
    void OnPrivacyPolicyButton();
    void OnCheckTwitterButton();
    void OnCheckDiscordButton();

    // No random id yet: the setup has never been finished on this device.
    static bool IsFirstAppUse();
    void ShowSetLangUI();
    void StartDlcRoutine();
    // The hand-over before the scene changes; runs once per start scene. False when it did not run, or stopped on a
    // damaged save file, which the title then names.
    bool OnPreChangeScene();
    static void TryCreateDB();
    // Refreshes a read-only catalogue in the data folder from the one shipped with the game, on every platform (the
    // name is the one it has always had).
    static void CopyStreamingAssets4android(std::string_view fileName);
    static void DoStartUps();
    void ChangeGameMainScene();
    // Resumes the saved field; true when its scene load was started.
    static bool TryResumeField();

    // Whether the player lets the game know where they are; the simulated position always may.
    static bool LocationPermitted();
    // Starts the device position with the source of the settings, once for the run.
    static void StartLocationService();
    // Where a walk on the desktop starts: where the driver put the player, else where the last run left off, else
    // the middle of the map.
    static std::optional<Engine::GeoPosition> SimulatedStart();

  protected:
    void Awake() override;
    void Start() override;

  private:
    TitleParts parts_;
    std::string version_;
    std::unique_ptr<Usecase::BasicContentsDownloader> downloader_;
    bool handedOver_ = false;
};

}  // namespace Quarn::Start
