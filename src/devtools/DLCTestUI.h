#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/dlc/DLCManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class MusicPlayer;
namespace Ui {
class InputField;
class Label;
}  // namespace Ui
}  // namespace Engine

namespace Quarn::DLC {

// A tune in the content bundles, by its key (the music path without "BGM/").
struct MusicReference {
    std::string key;

    // Names a tune the game has.
    bool IsValid() const;
    std::string Path() const { return "BGM/" + key; }
};

// A developer's screen over the content download: runs the download of its labels, clears their cache, plays two
// tunes from the bundles when they are there, and asks whether the content store knows a key.
class DLCTestUI final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/DLCTestUI";
    static constexpr const char* kStatusPrefix = "STATUS\n";

    static void RegisterTemplate();
    // Opens the screen over the current scene.
    static void Open();

    // The download of the scene, or one of the screen's own where the scene has none.
    Engine::Handle<QuarnDLC::DLCManager> manager;
    std::vector<std::string> dlKeys;
    Engine::Handle<Engine::Ui::Label> statusLabel;
    Engine::Handle<Engine::MusicPlayer> audioSource;
    Engine::Handle<Engine::Ui::InputField> keyInput;
    Engine::Handle<Engine::Ui::Label> keyLabel;
    MusicReference bgm1;
    MusicReference bgm2;

    void StartTest();
    void ClearCache();
    void OnPlayBGM1();
    void OnPlayBGM2();
    void OnHasKey();
    void OnCloseButton();

  protected:
    void OnDestroy() override;

  private:
    void Play(const MusicReference& bgm);
    void OnFinish(QuarnDLC::DLCManager::DLCResultStatus status);

    bool playedMusic_ = false;
};

}  // namespace Quarn::DLC
