/*
 * Builds and runs a test window for downloadable content: it downloads the basic bundles, clears
 * their cache, plays two tunes and looks up a typed key. RegisterTemplate stores the recipe for
 * the window, and Open makes one from it, so registration has to come first. The window's
 * component reaches its labels, input field, player and download manager through handles and tests
 * most of them before use. Closing the window brings back the place's music, and its destruction
 * takes its listener off the download manager.
 */
#include "devtools/DLCTestUI.h"

#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/Speaker.h"
#include "online/dlc/ContentBundles.h"
#include "online/dlc/DlcKeyConstants.h"
#include "online/dlc/Util.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Quarn::DLC {

namespace {

namespace Build = Engine::Build;
using Engine::Object;
using Status = QuarnDLC::DLCManager::DLCResultStatus;

constexpr float kButtonHeight = 96.0f;
// The field's tune and the town's: two of the music bundle's keys.
constexpr const char* kFirstTune = "field";
constexpr const char* kSecondTune = "town";
// Together with the screen's pointer this identifies the download listener; adding and removing
// must use the same name.
constexpr const char* kListenerName = "DLCTestUI";

Build::ButtonNode Action(const char* name, const char* term, void (DLCTestUI::*method)()) {
    return Build::Button(name, "").Term(term).Flexible(1, 0).PreferredHeight(kButtonHeight).OnClick(method);
}

Build::GroupNode<Engine::Ui::Row> Pair(const char* name, Build::ButtonNode left, Build::ButtonNode right) {
    return Build::Row(name).Spacing(24).Fit(false, true).StretchChildren(true).Children({left, right});
}

// Gives an empty handle both when no child has that name and when the child lacks the component,
// so callers have to test the result.
template <class T>
Engine::Handle<T> Part(Object& window, std::string_view name) {
    Object* found = window.FindDeep(name);
    T* part = found ? found->GetComponent<T>() : nullptr;
    return part ? Engine::Handle<T>(part) : Engine::Handle<T>();
}

}  // namespace

// The empty key is ruled out before the search, and the tune's file must exist with one of the
// four extensions.
bool MusicReference::IsValid() const {
    return !key.empty() && !Engine::FindContentFile(Path(), {".tune", ".ogg", ".wav", ".mid"}).empty();
}

void DLCTestUI::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Object& root) {
        Build::Window("DLCTestUI")
            .Title("")
            .PanelSize(900, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Closable([](Object& window) {
                if (auto* screen = window.GetComponent<DLCTestUI>()) screen->OnCloseButton();
            })
            .Children({
                Build::Label("StatusText", std::string(kStatusPrefix) + std::string(Engine::EnumName(Status::None)))
                    .PreferredHeight(130),
                Pair("DownloadButtons", Action("StartTestButton", "debug/dlc_start_test", &DLCTestUI::StartTest),
                     Action("ClearCacheButton", "debug/dlc_clear_cache", &DLCTestUI::ClearCache)),
                Pair("MusicButtons", Action("PlayBGM1Button", "debug/dlc_play_bgm1", &DLCTestUI::OnPlayBGM1),
                     Action("PlayBGM2Button", "debug/dlc_play_bgm2", &DLCTestUI::OnPlayBGM2)),
                Build::Input("KeyInput", "").PreferredHeight(110),
                Action("HasKeyButton", "debug/dlc_has_key", &DLCTestUI::OnHasKey),
                Build::Label("KeyText", "").PreferredHeight(70),
            })
            .After([](Object& window) {
                if (Object* title = window.FindDeep("Title"))
                    title->GetComponent<Engine::Ui::Label>()->SetTerm("debug/dlc_test");
                if (auto input = Part<Engine::Ui::InputField>(window, "KeyInput"))
                    if (Object* placeholder = input->Owner().FindDeep("Placeholder"))
                        if (auto* label = placeholder->GetComponent<Engine::Ui::Label>())
                            label->SetTerm("debug/dlc_key_placeholder");
                // The component is added once the children exist, because its handles are found by
                // the names given above.
                auto& screen = window.AddComponent<DLCTestUI>();
                // A manager already in the scene is shared; otherwise one is added to this window
                // and goes away with it.
                auto* manager = Engine::World::Get().FindObjectOfType<QuarnDLC::DLCManager>();
                screen.manager = Engine::Handle<QuarnDLC::DLCManager>(
                    manager ? manager : &window.AddComponent<QuarnDLC::DLCManager>());
                screen.dlKeys.assign(DlcKeyConstants::BasicDlcLabels.begin(), DlcKeyConstants::BasicDlcLabels.end());
                screen.statusLabel = Part<Engine::Ui::Label>(window, "StatusText");
                screen.audioSource = Engine::Handle<Engine::MusicPlayer>(window.AddComponent<Engine::MusicPlayer>());
                screen.keyInput = Part<Engine::Ui::InputField>(window, "KeyInput");
                screen.keyLabel = Part<Engine::Ui::Label>(window, "KeyText");
                screen.bgm1.key = kFirstTune;
                screen.bgm2.key = kSecondTune;
            })(root);
    });
}

void DLCTestUI::Open() {
    Engine::Templates::Instantiate(kTemplatePath, Engine::World::Get().Find("Canvases"));
}

void DLCTestUI::StartTest() {
    Engine::Log::Info("Start Test");
    QuarnDLC::DLCManager* download = manager.Get();
    if (!download) return;
    // The routine is started on the manager, not on this screen, so closing the window does not
    // stop a download on a shared manager. The listener captures this screen, which is why
    // OnDestroy has to remove it.
    download->StartRoutine(download->TryDownload(
        dlKeys, QuarnDLC::DLCManager::FinishListener{this, kListenerName, [this](Status s) { OnFinish(s); }}));
}

void DLCTestUI::OnFinish(Status status) {
    Engine::Log::Info("{}", Engine::EnumName(status));
    if (auto* label = statusLabel.Get()) label->SetText(kStatusPrefix + std::string(Engine::EnumName(status)));
}

void DLCTestUI::ClearCache() {
    // Clears the same labels that StartTest downloads, so the next test starts without them in the
    // cache.
    QuarnDLC::ContentBundles::ClearCache(dlKeys);
    Engine::Log::Info("Clear Cache");
}

void DLCTestUI::OnPlayBGM1() {
    Play(bgm1);
}

void DLCTestUI::OnPlayBGM2() {
    Play(bgm2);
}

// Plays a tune only when its file exists and nothing of it is left to download; each refusal is
// logged and leaves the current music alone.
void DLCTestUI::Play(const MusicReference& bgm) {
    if (!bgm.IsValid()) {
        Engine::Log::Warning("IsValid {}", false);
        return;
    }
    // There are three answers: no value means the size is unknown, above 0 means that part is
    // still to be fetched, and 0 lets the tune play.
    const std::optional<std::int64_t> size = QuarnDLC::Util::GetDownloadSize(bgm.key);
    if (!size) {
        Engine::Log::Warning("the content store has no size for {}", bgm.key);
        return;
    }
    if (*size > 0) {
        Engine::Log::Warning("Not Downloaded");
        return;
    }
    auto* source = audioSource.Get();
    if (!source) return;
    // The volume is set before playing, so a muted game does not let the start of the tune
    // through.
    source->SetVolume(Speaker::IsMute() ? 0.0f : Speaker::GetCorrectedVolume(bgm.Path()));
    // Set only when playback began, so that closing after a failed try does not restart the
    // place's music.
    if (source->Play(bgm.Path())) playedMusic_ = true;
}

void DLCTestUI::OnHasKey() {
    // Without an input field the key is empty and is still looked up, so the label shows an answer
    // either way.
    const std::string key = keyInput ? keyInput->GetText() : std::string();
    const bool has = QuarnDLC::Util::HasKey(key);
    Engine::Log::Info("HasKey: {}", has);
    if (auto* label = keyLabel.Get()) label->SetText((has ? "Has Key(" : "Not Has Key(") + key + ")");
}

void DLCTestUI::OnCloseButton() {
    // The screen's tune took the music over; the place's own comes back.
    if (playedMusic_) {
        // A std::logic_error here must not escape, or the window below would not be destroyed and
        // would stay open.
        try {
            Locator::GetSpeaker().PlayBGM(ContextBGM::GetBGMPath(true), true, false);
        } catch (const std::logic_error& e) {
            Engine::Log::Warning("no music to go back to: {}", e.what());
        }
    }
    Object::Destroy(Owner());
}

// Runs for every way the window is destroyed, not just the close button. If the manager has gone
// already, there is no listener left to remove.
void DLCTestUI::OnDestroy() {
    // The scene's download outlives the screen; it must not call the screen back.
    if (auto* download = manager.Get()) download->OnFinish.Remove(this, kListenerName);
}

}  // namespace Quarn::DLC
