#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class AudioClip;
class Object;
}  // namespace Engine

namespace Quarn::WorldMap::Areas {
enum class AreaType : int;
}

// The scene's player of sound effects and music, as code that must not know the speaker's scene object sees it.
// Volumes of effects scale the effect source's own volume; music volumes set the music source's.
class ISpeaker {
  public:
    virtual ~ISpeaker() = default;

    // Mutes or unmutes both sources; with no value, takes the setting (loading it first when asked). Sounds go on
    // playing silently while muted.
    virtual void SetMute(std::optional<bool> b, bool loadConfigOnNull = false) = 0;
    // The get-item jingle of a rarity: up to 3, 4, 5, or 100 (artifacts); any other rarity is an error.
    virtual void PlayGetItem(int rarity) = 0;
    // The chest-opening sound at its own fixed volume, whatever volume is passed.
    virtual void PlayChestOpenSound(float volume = 0.4f) = 0;
    // Plays the effect at that resource path once; nothing for an empty path.
    virtual void PlaySound(std::string_view path, float volume = 0.4f) = 0;
    virtual void PlaySound(const std::shared_ptr<Engine::AudioClip>& audioClip, float volume = 0.4f) = 0;
    // The music of the place the player stands in, whatever area is passed.
    virtual void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType aType) = 0;
    // Switches the music. A tune that cannot be found leaves the music as it was; with ignoreSameBGM the tune already
    // on the source goes on without a restart. Without loop the tune plays once.
    virtual void PlayBGM(std::string_view path, bool loop = true, bool ignoreSameBGM = true, float volume = 0.05f) = 0;
    // Switches the music and starts it after delay seconds.
    virtual void PlayBGM(std::string_view path, std::uint64_t delay, float volume = 0.05f) = 0;
    // Goes back to the tune held during a switch, after delay seconds; nothing when none is held.
    virtual void PlayPreBGM(float delay = 0.0f) = 0;
    virtual void StopBGM() = 0;
    // The title music, looped; 0.05 when no volume is given. Nothing while muted.
    virtual void PlayDefaultBGM(std::optional<float> volume = std::nullopt) = 0;
    // The scene object that carries the speaker; nothing for a speaker without one.
    virtual Engine::Object* MySceneObject() = 0;
    // The selection click at full volume.
    virtual void PlayItemFilterSE() = 0;
};
