#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

// The player's cold, from the weather of the world map, the hot-pot dish and the ice attacks of some enemies. Only
// the strongest cold is ever on the player. While it lasts it eats fullness, slows walking in fields and frosts the
// screen over.
class AbstractPlayerIceEffect final : public AbstractPlayerEffect2, public SceneLoadTriggerEffect {
  public:
    static constexpr int kHungerIntervalSec = 10;
    static constexpr int kHungerPerLevel = 3;

    AbstractPlayerIceEffect();

    std::optional<int> Level() const override { return iceLevel_; }
    void SetLevel(std::optional<int> level) override { iceLevel_ = level; }

    // Cold of that degree less the player's cold resistance. A cold no stronger than the one already on the player
    // (this one included) removes this effect, unless forced.
    void Init(int degree, bool forceLevelUpdate);

    // A new cold for the climate of the map, not forced.
    static void SetEffectOnMapClimateChanged();
    // The factor of walking speed in fields: 1 without cold, else 1 - 0.25 per level, and 0.1 from level 4 on.
    static float GetSpeedDebuffRate();
    static float SpeedDebuffRateAt(int level);
    // 100 in snow, 200 in a snowstorm, 0 in any other weather or without the map's weather.
    static int GetDegreeFromEnv();
    static int CalcLevel(int degree);
    // Degrees taken off every cold: protection gems and the hot-pot dish.
    static int GetColdResistance();
    // The overlay's colour at a level of cold.
    static glm::vec4 TintAt(int level);

    void OnBattleEnd() override;
    void OnSceneLoaded(Engine::Scene& scene) override;

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine Upkeep();
    static void UpdateFieldPlayerSpeed();

    std::optional<int> iceLevel_ = 0;
    int loopCount_ = 0;
};
