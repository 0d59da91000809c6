/*
 * Finds or builds the scene's speaker and drives its two audio sources. Effects go to the effect
 * source as one-shots; music runs through PrepareBGM, which checks and looks up the tune, then
 * SwitchBGM, which starts it. bgmClip_ names the tune on the music source, preBGM_ holds the
 * earlier one during a switch, and delayedStart_ is the start still waiting. Awake sets both
 * source pointers, so it has to run before anything is played or muted.
 */
#include "app/sound/Speaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/config/GameConfig.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace {

// The cached speaker. A scene's speaker is held weakly, so that it reads as absent once its scene has ended; a
// test's stand-in has no scene object and stays until it is replaced.
struct Cache {
    ISpeaker* speaker = nullptr;
    // Tells a speaker without a lifetime to watch from one whose scene has ended; in both cases
    // life alone would read as empty.
    bool tracked = false;
    Engine::Handle<Engine::Tracked> life;

    ISpeaker* Get() const { return speaker && (!tracked || life) ? speaker : nullptr; }
    // A null speaker is allowed: the cast then gives null, and Get returns nullptr.
    void Set(ISpeaker* s) {
        speaker = s;
        auto* t = dynamic_cast<Engine::Tracked*>(s);
        tracked = t != nullptr;
        life = Engine::Handle<Engine::Tracked>(t);
    }
};

// Built on first use, so it is ready even when another static's initialiser asks for the speaker.
Cache& Cached() {
    static Cache cache;
    return cache;
}

}  // namespace

// Tries the cache, then the scene, then the template, and caches what it found, so the scene
// search is not repeated while that speaker lives.
ISpeaker& Speaker::Instance() {
    if (ISpeaker* cached = Cached().Get()) return *cached;
    Engine::Log::Info("Speaker instance == nullです");
    Speaker* found = Engine::World::Get().FindObjectOfType<Speaker>();
    if (!found) {
        Engine::Log::Info("シーン内にSpeakerが存在しないためインスタンスを生成します");
        // Registers just when the path is free, so a template already registered there stays in
        // use.
        if (!Engine::Templates::Has(TemplatePath)) RegisterTemplate();
        Engine::Object* made = Engine::Templates::Instantiate(TemplatePath);
        found = made->GetComponent<Speaker>();
    }
    Cached().Set(found);
    return *found;
}

void Speaker::SetTestInstance(ISpeaker* speaker) {
    Cached().Set(speaker);
}

void Speaker::RegisterTemplate() {
    Engine::Templates::Register(TemplatePath, [](Engine::Object& root) {
        root.SetName("Speaker");
        // The effect source first and the music second, as the speaker takes them.
        root.AddComponent<Engine::AudioSource>();
        root.AddComponent<Engine::MusicPlayer>();
        // Added after both sources, so that Awake finds them and adds none of its own.
        auto& speaker = root.AddComponent<Speaker>();
        speaker.getRare3 = "Sounds/SE/get_rare3";
        speaker.getRare4 = "Sounds/SE/get_rare4";
        speaker.getRare5 = "Sounds/SE/get_rare5";
        speaker.chestOpen = "Sounds/SE/chest_open";
        speaker.defaultBGM = "BGM/title";
    });
}

bool Speaker::IsMute() {
    return GameConfig::Mute.value_or(false);
}

// Compares the text of the paths, not their addresses. From the base 0.05 the spring farm gets
// 0.15, and sleep and game over get 0.2; no path means no extra. A base of -0.2 without an extra
// ends at 0.
float Speaker::GetCorrectedVolume(std::optional<std::string_view> bgmPath, float baseVolume) {
    float extra = 0.0f;
    if (bgmPath == pathFarmSpringBGM) extra = 0.1f;
    if (bgmPath == pathSleepBGM1 || bgmPath == pathGameOverBGM1) extra = 0.15f;
    return std::max(0.0f, baseVolume + extra);
}

void Speaker::Awake() {
    Locator::ProvideSpeaker(this);
    // A speaker made without its template still gets both sources.
    seSource_ = Owner().GetComponent<Engine::AudioSource>();
    if (!seSource_) seSource_ = &Owner().AddComponent<Engine::AudioSource>();
    bgmSource_ = Owner().GetComponent<Engine::MusicPlayer>();
    if (!bgmSource_) bgmSource_ = &Owner().AddComponent<Engine::MusicPlayer>();
    // Gives both sources their first volumes, loading the setting when it is not known yet.
    SetMute(GameConfig::Mute, true);
}

void Speaker::SetMute(std::optional<bool> b, bool loadConfigOnNull) {
    if (!b && loadConfigOnNull) {
        GameConfig::LoadConfig();
        b = GameConfig::Mute;
    }
    // Also reached when loading left the setting empty. IsMute reads an unknown setting as off,
    // but here it is an error.
    if (!b) throw std::logic_error("the mute setting has no value");
    // Unmuting returns to the default volumes, not to those in force before the mute.
    seSource_->SetVolume(*b ? 0.0f : DefaultSEVol);
    bgmSource_->SetVolume(*b ? 0.0f : DefaultBGMVol);
}

void Speaker::PlayGetItem(int rarity) {
    const std::string* clip = nullptr;
    if (rarity <= 3) {
        clip = &getRare3;
    } else if (rarity == 4) {
        clip = &getRare4;
    } else if (rarity == 5) {
        clip = &getRare5;
    } else if (rarity != 100) {
        // Rarity 6, for example, ends here, while 0 and negative values took the rarity 3 jingle
        // above. 100 passes with clip still null, which selects the artifact sound below.
        throw std::invalid_argument(fmt::format("unexpected rarity: {}", rarity));
    }
    // The 0.7 scales the source's own volume: at the default 0.4 the jingle sounds at 0.28, and at
    // 0 while muted.
    seSource_->PlayOneShot(clip ? std::string_view(*clip) : std::string_view(ArtifactSE), 0.7f);
}

void Speaker::PlayChestOpenSound(float) {
    seSource_->PlayOneShot(chestOpen, 1.0f);
}

void Speaker::PlaySound(std::string_view path, float volume) {
    if (path.empty()) return;
    seSource_->PlayOneShot(path, volume);
}

void Speaker::PlaySound(const std::shared_ptr<Engine::AudioClip>& audioClip, float volume) {
    if (audioClip) seSource_->PlayOneShot(audioClip, volume);
}

void Speaker::PlayItemFilterSE() {
    PlaySound(itemFilterSE, 1.0f);
}

void Speaker::PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) {
    PlayBGM(ContextBGM::GetBGMPath(true), true, true, DefaultBGMVol);
}

namespace {

// Holds an empty function until SetBundledTunes is called; GetAudioClipFromBGMPath tests for that
// before calling it.
std::function<Speaker::BundledTune(std::string_view)>& BundledTunes() {
    static std::function<Speaker::BundledTune(std::string_view)> source;
    return source;
}

}  // namespace

void Speaker::SetBundledTunes(std::function<BundledTune(std::string_view key)> source) {
    BundledTunes() = std::move(source);
}

std::optional<std::string> Speaker::GetAudioClipFromBGMPath(std::string_view path) {
    std::string_view key = path;
    // Bundles know a tune without its folder: "BGM/town" is asked for as "town". The file search
    // below still uses the full path.
    if (key.starts_with("BGM/")) key.remove_prefix(4);
    Engine::Log::Debug("music {}", key);
    BundledTune state = BundledTunes() ? BundledTunes()(key) : BundledTune::packaged;
    // A bundle's tune plays once nothing of the bundle is left to fetch; its bytes are those the game ships.
    if (state == BundledTune::pending) return std::nullopt;
    // Unknown is no reason to stop: the tune may still be among the content files, which the next
    // check decides.
    if (state == BundledTune::unknown) Engine::Log::Warning("the music {} is in no content bundle", key);
    if (Engine::FindContentFile(path, {".tune", ".ogg", ".wav", ".mid"}).empty()) {
        Engine::ReportMissing("music", path);
        return std::nullopt;
    }
    return std::string(path);
}

// An empty name asks for no music: the tune stops and nothing stands on the source.
std::optional<std::string> Speaker::PrepareBGM(std::string_view path, float volume) {
    // Comes before the mute check, so an empty path clears the tune of a muted speaker as well.
    if (path.empty()) {
        Silence();
        return std::nullopt;
    }
    // Returns before the volume is set, since setting it would make a muted source audible.
    if (IsMute()) return std::nullopt;
    bgmSource_->SetVolume(GetCorrectedVolume(path, volume));
    std::optional<std::string> clip = GetAudioClipFromBGMPath(path);
    if (clip && !bgmClip_.empty()) preBGM_ = bgmClip_;
    return clip;
}

void Speaker::PlayBGM(std::string_view path, bool loop, bool ignoreSameBGM, float volume) {
    std::optional<std::string> clip = PrepareBGM(path, volume);
    if (!clip) return;
    // PrepareBGM has just copied the source's tune to preBGM_, so equality means the wanted tune
    // is already there. With "BGM/town" on the source and asked for again, its volume is set anew
    // but it does not restart. With no tune on the source preBGM_ is empty and the switch goes
    // ahead.
    if (ignoreSameBGM && preBGM_ == clip) {
        TryReleasePreBGM();
        return;
    }
    SwitchBGM(*clip, loop ? Start::Looped : Start::Once);
    TryReleasePreBGM();
}

void Speaker::PlayBGM(std::string_view path, std::uint64_t delay, float volume) {
    std::optional<std::string> clip = PrepareBGM(path, volume);
    if (!clip) return;
    // No check for the same tune here: a delayed request stops the music even when it names the
    // tune now playing.
    SwitchBGM(*clip, Start::Delayed, static_cast<double>(delay));
    TryReleasePreBGM();
}

void Speaker::PlayPreBGM(float delay) {
    if (!preBGM_) return;
    std::string back = *preBGM_;
    preBGM_ = bgmClip_;
    SwitchBGM(back, delay > 0.0f ? Start::Delayed : Start::Looped, delay);
}

void Speaker::StopBGM() {
    // Without this a start still waiting would bring the music back after the stop.
    CancelDelayedStart();
    bgmSource_->Stop();
}

void Speaker::Silence() {
    StopBGM();
    // With the name gone, the next request for the same tune counts as new and starts it.
    bgmClip_.clear();
}

void Speaker::PlayDefaultBGM(std::optional<float> volume) {
    if (IsMute()) return;
    bgmSource_->SetVolume(volume.value_or(DefaultBGMVol));
    // Skips PrepareBGM, so the title gets no volume correction or file check, and it starts over
    // if it is already on the source.
    SwitchBGM(defaultBGM, Start::Looped);
}

void Speaker::SwitchBGM(const std::string& clip, Start start, double delaySeconds) {
    // A waiting start from an earlier request must not replace the tune chosen now.
    CancelDelayedStart();
    switch (start) {
        case Start::Looped:
            // Asked for again, the tune on the source starts over.
            if (clip == bgmClip_) bgmSource_->Stop();
            // The name changes only if the start succeeded, so a failed one does not record a tune
            // that was never put on.
            if (bgmSource_->Play(clip)) bgmClip_ = clip;
            break;
        case Start::Once:
            if (bgmSource_->PlayOnce(clip)) bgmClip_ = clip;
            break;
        case Start::Delayed: {
            bgmSource_->Stop();
            // Recorded before the wait ends, so a request for the same tune with ignoreSameBGM
            // lets the wait run on.
            bgmClip_ = clip;
            // Everything is passed as a parameter, not captured: the coroutine keeps its own
            // copies of parameters, while captures would end with this lambda at the close of the
            // block.
            auto later = [](Engine::MusicPlayer* music, std::string tune, double seconds) -> Engine::Routine {
                co_await Engine::Seconds{seconds};
                music->Play(tune);
            };
            delayedStart_ = StartRoutine(later(bgmSource_, clip, delaySeconds));
            break;
        }
    }
}

void Speaker::CancelDelayedStart() {
    if (delayedStart_) StopRoutine(delayedStart_);
    // Emptied so that the same routine is not stopped a second time.
    delayedStart_ = {};
}

float Speaker::SEVolume() const {
    return seSource_->Volume();
}

float Speaker::BGMVolume() const {
    return bgmSource_->Volume();
}
