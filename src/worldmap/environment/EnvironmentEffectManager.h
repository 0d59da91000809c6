#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/time/GameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/LookFiles.h"
#include "worldmap/environment/ClimateManager.h"

namespace Engine {
class LocationManager;
}

namespace Quarn::EnvironmentEffect {

// A climate that a fight forces on the world map in place of the land's, until it is cleared.
class MapEffectOverwriter {
  public:
    bool Locked() const { return locked_; }
    const std::optional<ClimateManager::Climate>& CurrentClimate() const { return climate_; }
    // Ignored while locked, unless forced.
    void Set(ClimateManager::Climate climate, bool force);
    void Clear();

  private:
    bool locked_ = false;
    std::optional<ClimateManager::Climate> climate_;
};

// The weather of the scene: every 5 s it works out the climate of the day and the place and shows its effect around
// the player, snow and rain falling about the avatar, blossoms and leaves before the camera, and tells the player's
// cold of every change.
class EnvironmentEffectManager : public Engine::Component {
  public:
    using Climate = ClimateManager::Climate;
    static constexpr float kCheckSec = 5.0f;

    // The effects, by their names in content/map/weather.yaml; empty for none.
    std::string snowTemplate = "snow", rainTemplate = "rain", dustTemplate = "dust", leavesTemplate = "leaves",
                blossomTemplate = "blossoms", snowstormTemplate = "snowstorm";

    // The manager of the scene, found once.
    static EnvironmentEffectManager* Instance();
    MapEffectOverwriter& MyMapEffectOverwrite() { return overwriter_; }
    // The climate of the last check.
    Climate CurrentClimate() const { return currentClimate; }
    // The effect shown now, and the name of the look it came from; nothing and empty for none.
    Engine::Object* ShownEffect() const { return wholeEffectInstance.Get(); }
    const std::string& ShownTemplate() const { return shownTemplate_; }
    bool IsWorldMap() const { return isWorldMap; }

    // The checks, which the routine runs every 5 s; a field also calls its own when it has loaded or the player has
    // changed floor.
    void CheckClimateAndSetEffect();
    void CheckMapClimate();

    // The particle effects of content/map/weather.yaml, read once.
    static const std::map<std::string, Engine::ParticleLook, std::less<>>& Looks();

    // Kept for the player's cold, which reads it.
    Climate currentClimate = Climate::none;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine CheckLoop();
    bool SetEffectByClimate4Map(Climate climate);
    bool SetEffectByClimate(Climate climate, GameTime::Season season);
    // Shows the look of that name on `parent`, replacing the effect shown; the same look is left as it is.
    void ShowEffect(const std::string& name, Engine::Object* parent);

    MapEffectOverwriter overwriter_;
    Climate preClimate = Climate::none;
    std::optional<GameTime::Season> preSeason, currentSeason;
    bool applied_ = false;  // the first check always applies
    Engine::Handle<Engine::Object> wholeEffectInstance;
    std::string shownTemplate_;
    bool isWorldMap = false;
    Engine::Handle<Engine::LocationManager> location_;
};

// Fireflies over the land on clear summer nights, or always where the scene says so.
class HotaruEffect : public Engine::Component {
  public:
    static constexpr float kCheckSec = 10.0f;
    bool isAlways = false;
    // Whether the calendar and the clock call for fireflies.
    static bool IsFireflyTime(GameTime::Season season, ClimateManager::Climate fieldClimate,
                              GameTime::TimePeriod period);
    Engine::Object* Particle() const { return hotaruParticle.Get(); }
    // One check, which the routine runs every 10 s.
    void Check();

  protected:
    void Start() override;

  private:
    Engine::Routine CheckLoop();
    Engine::Handle<Engine::Object> hotaruParticle;
};

// A particle effect made from a look: an object holding the system, placed at the look's box centre below `parent`.
Engine::Object& MakeParticleEffect(const std::string& name, const Engine::ParticleLook& look, Engine::Object* parent);

}  // namespace Quarn::EnvironmentEffect
