#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Component.h"

class EnemyMapObject;

// One active gem effect on the gem-effect holder. The readers (battle, map, player status, story) ask the holder for
// the first component of a kind and apply its numbers.
class GemEffect : public Engine::Component {
  public:
    // Shown by the holder's template; the game's code never reads it.
    std::string effectDesc;
};

// More damage against one enemy type.
class GemKiller : public GemEffect {
  public:
    // Never drawn as a target.
    static const std::vector<G::EnemyType> ExceptEnemyType;

    G::EnemyType enemyType = G::EnemyType::none;

    void Init(G::EnemyType type) { enemyType = type; }
    G::EnemyType EnemyType() const { return enemyType; }
    bool IsValid(G::EnemyType type) const { return type == enemyType; }
    // x 1.4, truncated, against the target; other enemies take the damage as it is.
    int Value(int damage, G::EnemyType type) const;

    // Up to five draws for a type that is not excepted; slime when all five miss.
    static G::EnemyType ChooseEnemyType();
    // The target key beside a killer socket, with a drawn target.
    static std::map<std::string, std::string> GenAppendGemInfo(const std::string& socketKey);
};

// The effective weapon attack x 1.25.
class GemDamageUP : public GemEffect {
  public:
    float Value() const { return 1.25f; }
};

// Critical chance of Value x 10 percent instead of 10.
class GemCriticalRateUP : public GemEffect {
  public:
    float Value() const { return 2.0f; }
};

// The critical multiplier instead of 2.
class GemCritialDamageUP : public GemEffect {
  public:
    static constexpr float Value = 2.5f;
};

// Heals the player by a tenth of each hit.
class GemHPDrain : public GemEffect {
  public:
    int Value(int damage) const;
};

// Curses the enemy after each attack move so that it may not heal.
class GemAntiHeal : public GemEffect {
  public:
    static constexpr int DefaultDegree = 50;
    // A unique boss resists: its curse is weaker.
    static constexpr int UniqueBossDegree = 30;
    static void CurseEnemy(EnemyMapObject& enemy);
};

// Now and then a hit kills an ordinary enemy outright.
class GemDeath : public GemEffect {
  public:
    static constexpr float SuccessRate = 0.05f;
    // Only ordinary enemies (rarity 1), and they take one draw of the shared generator.
    static bool CheckSuccess(const EnemyMapObject& enemy);
    // Names the weapon that struck the killing blow.
    static void EffectMSG(std::int64_t itemID);
};

// Cold resistance; every such gem on the gear counts.
class GemSnowmountainProtection : public GemEffect {
  public:
    static constexpr int Reistance = 100;
};

// More mana energy from WP.
class GemManaMMEEfficiency : public GemEffect {
  public:
    static constexpr float Value = 1.4f;
};

// Enemies notice the player half as fast.
class GemSilentMove : public GemEffect {
  public:
    static constexpr float Value = 0.5f;
};

// Fullness is lost half as fast.
class GemFullStomach : public GemEffect {
  public:
    static constexpr float Value = 0.5f;
};

// Less stun damage in battle.
class GemAntiFaint : public GemEffect {
  public:
    static constexpr float Value = 0.65f;
};

// Protects from the spirits' bad outcome at rest areas.
class GemEarSpiritEffect : public GemEffect {};

// Shows the enemy's HP in battle.
class GemScouter : public GemEffect {};
