/*
 * Calls the speaker with paths that name nothing, empty paths and a null clip, and marks each
 * check on screen once its calls are back. Both result labels begin with the "not ended" term.
 * Start runs the sound check before the music check, so an exception in the first leaves both
 * labels as they began.
 */
#include "devtools/DevSpeaker.h"

#include <memory>
#include <string>

#include "app/config/ScreenLayers.h"
#include "app/sound/Speaker.h"
#include "devtools/DevWindow.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;

constexpr float kSoundVolume = 0.4f;
constexpr float kMusicVolume = 0.05f;

Build::LabelNode Result(std::string name) {
    return Build::Label(std::move(name), "").Term("debug/check_not_ended").Bold().Align(Engine::Ui::Align::Center);
}

// Changes words and colour together, replacing what Result put there. A label that is not found is
// skipped; the callers have set their flag and logged by then.
void ShowEnded(Engine::Object& window, std::string_view name, std::string_view text) {
    if (Engine::Object* o = window.FindDeep(name))
        if (auto* label = o->GetComponent<Engine::Ui::Label>()) {
            label->SetText(std::string(text));
            label->SetColor(Engine::Ui::Theme::Get().Color("success"));
        }
}

}  // namespace

void DevSpeaker::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        DevWindow("DevSpeaker", "debug/speaker_check", Quarn::Layer::kDevScreen)
            .Children({
                DevCaption("SoundCheckCaption", "debug/check_sound").Align(Engine::Ui::Align::Center),
                Result("SoundCheckText"),
                DevCaption("BGMCheckCaption", "debug/check_music").Align(Engine::Ui::Align::Center),
                Result("BGMCheckText"),
            })
            .After([](Engine::Object& window) { window.AddComponent<DevSpeaker>(); })(root);
    });
}

void DevSpeaker::Start() {
    // A call that throws ends the start here, so the line of a check that failed never shows.
    CheckPlaySound();
    CheckPlayBGM();
}

void DevSpeaker::CheckPlaySound() {
    ISpeaker& speaker = Speaker::Instance();
    speaker.PlaySound(kMissingSound, kSoundVolume);
    // The type of the empty value picks the overload: this one goes in as an empty path, the next
    // as a null clip. A bare {} would not say which is meant.
    speaker.PlaySound(std::string_view{}, kSoundVolume);
    speaker.PlaySound(std::shared_ptr<Engine::AudioClip>{}, kSoundVolume);
    // Must stay below the last call: an exception above skips the flag, the log line and the label
    // alike.
    _endPlaySound = true;
    Engine::Log::Info("{}", kSoundEnded);
    ShowEnded(Owner(), "SoundCheckText", kSoundEnded);
}

void DevSpeaker::CheckPlayBGM() {
    ISpeaker& speaker = Speaker::Instance();
    speaker.PlayBGM(kMissingMusic, true, true, kMusicVolume);
    speaker.PlayBGM(std::string_view{}, true, true, kMusicVolume);
    _endPlayBGM = true;
    Engine::Log::Info("{}", kMusicEnded);
    ShowEnded(Owner(), "BGMCheckText", kMusicEnded);
}

}  // namespace Quarn::Dev
