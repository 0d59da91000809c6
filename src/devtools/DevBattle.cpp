#include "devtools/DevBattle.h"

#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ContextBGM.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "worldmap/DropItem.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/enemies/EnemyParam.h"

namespace Quarn::Dev {

namespace {

constexpr int kPlayerLevel = 1;
constexpr int kFullnessGain = 1000;

glm::vec3 PlayerGround() {
    if (Engine::Object* avatar = Engine::World::Get().Find(PlayerAvatar::kObjectName)) return avatar->Position();
    return PlayerAvatar::TargetPosition().value_or(glm::vec3(0.0f));
}

}  // namespace

void DevBattle::Launch() {
    Quarn::Scene::SceneChangeService(std::string(ExpectSceneName)).CahangeScene();
}

void DevBattle::Start() {
    if (Engine::World::Get().ActiveScene().Name() != ExpectSceneName) throw std::logic_error(kWrongSceneError);
    if (!Utility::IsRunOnEditor()) throw std::logic_error(kNotEditorError);
    ContextBGM::SetIgnoreGetBGMPathException(true);

    if (PlayerManager* player = Locator::GetPlayerManager()) {
        player->AddHP(player->MaxHP());
        player->AddWP(player->MaxWP());
        player->AddHunger(kFullnessGain);
    }

    Engine::Object* made = Engine::Templates::Instantiate(enemyTemplate);
    if (!made) {
        // Nothing to fight: the test ends at once.
        Engine::ReportMissing("template", enemyTemplate);
        StartRoutine(ReturnToMap());
        return;
    }
    made->SetName("DevBattleEnemy");
    made->SetPosition(PlayerGround() + glm::vec3(0.0f, 0.0f, kEnemyDistance));
    enemyJson_ = EnemyParam().Generate(kPlayerLevel, seed, enemyType, enemyLevel, enemyRarity);
    Engine::LocationManager* location = Engine::LocationManager::Find();
    const Engine::Coordinates at = location ? location->CurrentLocation() : Engine::Coordinates{};
    Battle::AddEnemyBattleLogic(*made, enemyTemplate);
    auto& enemy = made->AddComponent<EnemyMapObject>();
    enemy.Init(kEnemyRowId, static_cast<float>(at.latitude), static_cast<float>(at.longitude), seed, kEnemyExpireTime,
               enemyJson_, false);
    enemy_ = Engine::Handle<EnemyMapObject>(enemy);
    StartRoutine(StartBattleNextFrame());
}

void DevBattle::OnDestroy() {
    if (!listening_) return;
    if (BattleManager* battle = Locator::GetBattleManager())
        battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
}

Engine::Routine DevBattle::StartBattleNextFrame() {
    co_await Engine::NextFrame{};
    EnemyMapObject* enemy = enemy_.Get();
    BattleManager* battle = Locator::GetBattleManager();
    if (!enemy || !battle) co_return;
    battle->MyBattleEventNotifier().OnEndBattleNotify.Add(this, [this] { StartRoutine(ReturnToMap()); });
    listening_ = true;
    if (enemy->StartBattle(false)) co_return;
    // Refused (no weapon, say): the player reads why, then goes back rather than stand in the test for good.
    Engine::Log::Warning("the test battle did not start");
    co_await Engine::Seconds{kRefusedReturnSec};
    StartRoutine(ReturnToMap());
}

// The test is over with its battle: the player goes back to the map once the enemy has gone and its drops were taken,
// or after a while.
Engine::Routine DevBattle::ReturnToMap() {
    if (BattleManager* battle = Locator::GetBattleManager())
        battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
    listening_ = false;
    // A beaten enemy fades first and leaves its drops as it goes.
    const Engine::Handle<EnemyMapObject> enemy = enemy_;
    while (enemy && (!enemy->Live() || enemy->IsDying())) co_await Engine::NextFrame{};
    const double until = Engine::Clock::Time() + kDropPickUpSec;
    // A drop that was tapped is on offer until the player takes it; leaving then would lose it.
    while ((Engine::Clock::Time() < until && Engine::World::Get().FindObjectOfType<DropItem>()) ||
           PlayerActivityState::IsGettingItem())
        co_await Engine::NextFrame{};
    Quarn::Scene::SceneChangeService(std::string(G::MapSceneName)).CahangeScene();
}

}  // namespace Quarn::Dev
