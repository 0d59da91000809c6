#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "platform/core/Component.h"

namespace Engine {
class AudioSource;
class MusicPlayer;
}  // namespace Engine

// The one sound player of a scene: sound effects on its object's audio source, music on its music player. It
// registers itself in the registry when it wakes and ends with its scene.
class Speaker final : public Engine::Component, public ISpeaker, public SpeakerPaths {
  public:
    static constexpr float DefaultBGMVol = 0.05f;
    static constexpr float DefaultSEVol = 0.4f;
    static constexpr const char* TemplatePath = "Prefabs/Speaker";

    // Set by the template: the get-item jingles, the chest sound and the title music.
    std::string getRare3;
    std::string getRare4;
    std::string getRare5;
    std::string chestOpen;
    std::string defaultBGM;

    // The cached speaker while it lives; else the scene's, or a new one from its template.
    static ISpeaker& Instance();
    // Any implementation in place of the cached speaker, until it is replaced again (nullptr forgets it).
    static void SetTestInstance(ISpeaker* speaker);
    // Registers the template: an object with an effect source, a music player and the speaker.
    static void RegisterTemplate();

    // The mute setting when it is known, else off.
    static bool IsMute();
    // The music volume for a tune: a few tunes are written quieter and get more. Never below 0.
    static float GetCorrectedVolume(std::optional<std::string_view> bgmPath, float baseVolume = DefaultBGMVol);

    void SetMute(std::optional<bool> b, bool loadConfigOnNull = false) override;
    void PlayGetItem(int rarity) override;
    void PlayChestOpenSound(float volume = DefaultSEVol) override;
    void PlaySound(std::string_view path, float volume = DefaultSEVol) override;
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& audioClip, float volume = DefaultSEVol) override;
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType aType) override;
    void PlayBGM(std::string_view path, bool loop = true, bool ignoreSameBGM = true,
                 float volume = DefaultBGMVol) override;
    void PlayBGM(std::string_view path, std::uint64_t delay, float volume = DefaultBGMVol) override;
    void PlayPreBGM(float delay = 0.0f) override;
    void StopBGM() override;
    void PlayDefaultBGM(std::optional<float> volume = std::nullopt) override;
    Engine::Object* MySceneObject() override { return &Owner(); }
    void PlayItemFilterSE() override;

    // The tune on the music source (empty for none), and the volumes of the two sources.
    const std::string& BGMClip() const { return bgmClip_; }
    float SEVolume() const;
    float BGMVolume() const;

  protected:
    void Awake() override;

  private:
    // The tune to play for a path, or nothing when it cannot be had.
    static std::optional<std::string> GetAudioClipFromBGMPath(std::string_view path);

  public:
    // Where the content bundles stand with a tune's key: no catalogue (the packaged content is all there is), a key
    // no bundle serves, a bundle still to fetch, or a bundle on the disk.
    enum class BundledTune { packaged, unknown, pending, downloaded };
    // Set by the content download; until then every tune counts as packaged.
    static void SetBundledTunes(std::function<BundledTune(std::string_view key)> source);

  private:
    // Puts the tune on the music source and starts it: looped, once, or after a delay.
    enum class Start { Looped, Once, Delayed };
    void SwitchBGM(const std::string& clip, Start start, double delaySeconds = 0);
    // What both ways of playing a tune do first: an empty path silences, a muted speaker plays nothing, and
    // otherwise the volume is set and the tune looked up; the tune on the source is kept aside when one is found.
    std::optional<std::string> PrepareBGM(std::string_view path, float volume);
    void CancelDelayedStart();
    void TryReleasePreBGM() { preBGM_.reset(); }
    void Silence();

    Engine::AudioSource* seSource_ = nullptr;
    Engine::MusicPlayer* bgmSource_ = nullptr;
    std::string bgmClip_;
    // The tune that was on the music source during a switch; every switch lets it go again.
    std::optional<std::string> preBGM_;
    Engine::RoutineId delayedStart_{};
};
