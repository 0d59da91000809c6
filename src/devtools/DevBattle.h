#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class EnemyMapObject;

namespace Quarn::Dev {

// The battle test: one battle against the enemy set on this component, in the scene "DevBattle" and only where the
// game runs as in its editor. The player is healed first and goes back to the world map once the battle is over.
class DevBattle final : public Engine::Component {
  public:
    static constexpr std::string_view ExpectSceneName = "DevBattle";
    static constexpr const char* kWrongSceneError = "想定外のシーン名で実行されています";
    static constexpr const char* kNotEditorError = "エディタ環境以外での実行禁止";
    // The enemy's row id and expiry: no map row has them, and the enemy never leaves during the test.
    static constexpr std::int32_t kEnemyRowId = INT32_MAX;
    static constexpr std::int32_t kEnemyExpireTime = INT32_MAX;
    // The enemy stands this far north of the player.
    static constexpr float kEnemyDistance = 5.0f;
    // After the battle the drops stay this long at most for the taking, in seconds.
    static constexpr double kDropPickUpSec = 10.0;
    // A refused battle leaves its reason on screen this long before the player goes back, in seconds.
    static constexpr double kRefusedReturnSec = 3.0;

    // The world-map enemy template and what the enemy is made of; set by the scene.
    std::string enemyTemplate;
    std::int32_t seed = 0;
    G::EnemyType enemyType = G::EnemyType::none;
    int enemyLevel = 1;
    int enemyRarity = 1;

    // Loads the battle test's scene behind the loading screen.
    static void Launch();

    // The enemy made for the battle, and the enemy JSON it was made from; nothing before the start.
    EnemyMapObject* Enemy() const { return enemy_.Get(); }
    const std::string& EnemyJson() const { return enemyJson_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine StartBattleNextFrame();
    Engine::Routine ReturnToMap();

    Engine::Handle<EnemyMapObject> enemy_;
    std::string enemyJson_;
    bool listening_ = false;
};

}  // namespace Quarn::Dev
