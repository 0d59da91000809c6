#pragma once

#include <string>

#include "platform/core/Handle.h"

class BattleManager;
namespace Engine {
class Object;
}

namespace Quarn::Battle {

// The burst and sound of each of the player's hits, chosen by the weapon attribute that suits the target best. One
// per driver; it remembers the burst it made last.
class NormalAttackEffect {
  public:
    static constexpr float kHitVolume = 0.4f;
    // A map enemy standing 13 times its model's size takes a burst 13 times larger, 8.4 above it; one standing at
    // another size takes the burst in proportion (the map places the models at their own size: scale 1, 0.65 up).
    // In a field the burst is at scale 1, 0.3 above.
    static constexpr float kMapEnemyScale = 13.0f;
    static constexpr float kMapScale = 13.0f;
    static constexpr float kMapRise = 8.4f;
    static constexpr float kFieldScale = 1.0f;
    static constexpr float kFieldRise = 0.3f;

    struct Placement {
        float rise;
        float scale;
    };
    // Where the burst goes over an enemy standing at `enemyScale`, on the map or in a field.
    static Placement PlaceBurst(bool field, float enemyScale);

    // The templates of the bursts, by attribute; set them to show other bursts.
    std::string fireEffect, windEffect, electroEffect, waterEffect, slashEffect, blowEffect, thrustEffect, dummyEffect;

    struct Choice {
        const std::string* effect;
        const char* sound;
    };
    // The burst and sound for an attribute name (any letter case); an attribute without its own (ice, light, dark,
    // ground, none chosen yet) takes the default burst with the dark sound.
    Choice Choose(const std::string& attributeName) const;

    explicit NormalAttackEffect(BattleManager& driver);
    // The sound at 0.4, and the burst over the enemy's first collider (or the enemy itself when it has none).
    void PlayAttackEffect();
    Engine::Object* LastEffect() const { return last_.Get(); }

  private:
    BattleManager& driver_;
    Engine::Handle<Engine::Object> last_;
};

}  // namespace Quarn::Battle
