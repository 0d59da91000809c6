/*
 * Runs four endless loops for the world map, each a coroutine that does one whole step and then
 * waits, and answers queries around a point through the physics overlap tests. The walk step turns
 * the avatar's movement over the ground into metres, WP and kcal, and feeds the running total that
 * the quest loop reports. The area step finds the area at the device's position and reacts to
 * changes with a log line, music and sky exposure. The disturb step uses the same collider query
 * as the public functions and switches an info text when its finding changes.
 */
#include "player/timers/PlayerMapRoutines.h"

#include <cmath>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "dialogs/GameLog.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "story/quests/QuestManager.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/light/AbstractLightManager.h"
#include "worldmap/objects/MapSeed.h"

namespace Quarn::Player {

using Quarn::WorldMap::Areas::AreaType;

namespace {

// Null both when no object has the name and when the object has no label; the callers then skip
// the text.
Engine::Ui::Label* LabelNamed(const char* name) {
    Engine::Object* object = Engine::World::Get().Find(name);
    return object ? object->GetComponent<Engine::Ui::Label>() : nullptr;
}

}  // namespace

PlayerMapRoutines::PlayerMapRoutines(PlayerManager& player)
    : currentArea(AreaType::none), lastArea(AreaType::none), player_(player) {}

// ---- routines ----

Engine::Routine PlayerMapRoutines::Walking() {
    for (;;) {
        WalkStep();
        co_await Engine::Seconds{kWalkPeriod};
    }
}

Engine::Routine PlayerMapRoutines::QuestDistance() {
    for (;;) {
        // Hands over the whole total each time, not the metres since the last report.
        Quarn::Quest::QuestManager::CheckDistance(sMovedDistanceFromSceneStart);
        co_await Engine::Seconds{kQuestDistancePeriod};
    }
}

Engine::Routine PlayerMapRoutines::Area() {
    for (;;) {
        AreaStep();
        co_await Engine::Seconds{kAreaPeriod};
    }
}

Engine::Routine PlayerMapRoutines::DisturbingEnemies() {
    for (;;) {
        DisturbStep();
        co_await Engine::Seconds{kDisturbPeriod};
    }
}

// ---- steps ----

void PlayerMapRoutines::WalkStep() {
    // Done at the first step, not in the constructor, because the state may be made earlier by a
    // mere setter. The labels are looked up only this once.
    if (!walkStarted_) {
        walkStarted_ = true;
        debugDistanceInfo_ = Engine::Handle<Engine::Ui::Label>(LabelNamed("DebugDistanceInfo"));
        debugKCal_ = Engine::Handle<Engine::Ui::Label>(LabelNamed("DebugKCal"));
        WalkingLoggerComp* logger = WalkingLoggerComp::Instance();
        // Counting goes on from the metres already logged, so those earn no WP again: starting at
        // 250 m, the next WP comes at 300 m.
        movedDistance = logger ? static_cast<float>(logger->Meter()) : 0.0f;
        kcal = 0.0f;
    }
    Engine::Object* avatar = player_.AvatarTransform();
    // The last position is kept, so the first step after the avatar returns is measured from where
    // it was last seen.
    if (!avatar) return;
    const float old = movedDistance;
    const glm::vec3 position = avatar->Position();
    // Height is dropped: climbing or falling adds no distance.
    const glm::vec2 current{position.x, position.z};
    const float lastSquared = glm::dot(lastAvatorPosition_, lastAvatorPosition_);
    // A last position within 0.00001 of the origin reads as none yet. Without this test the first
    // step would count the whole way from the origin to the avatar as walked.
    if (lastSquared >= 1e-10f) {
        const float step = glm::distance(lastAvatorPosition_, current);
        movedDistance += step;
        sMovedDistanceFromSceneStart += step;
        // Compares whole hundreds before and after the step, so nothing is lost between steps:
        // from 199.5 to 200.5 m gives 2 - 1 = 1 WP, and a jump from 195 to 305 m gives 3 - 1 = 2.
        const int earned = static_cast<int>(movedDistance) / PlayerManager::kWPDistance -
                           static_cast<int>(old) / PlayerManager::kWPDistance;
        if (earned > 0) {
            // Through the setter, so it stops at max WP; saved with the next save of WP.
            player_.SetWP(player_.WP() + earned);
            player_.Signals().wp();
        }
        // Worked out afresh from the whole distance, so a changed weight counts for all of it. At
        // weight 60 and 1000 m this is 60 * 0.0007875 * 1000 = 47.25.
        kcal = player_.Weight() * kKCalPerKgMetre * movedDistance;
        if (Engine::Ui::Label* label = debugDistanceInfo_.Get())
            label->SetText(std::to_string(static_cast<int>(movedDistance)) + " [m]");
        if (Engine::Ui::Label* label = debugKCal_.Get())
            label->SetText(std::to_string(static_cast<int>(kcal)) + " [KCal]");
    }
    // Also stored when the block above was skipped; that is how the first step sets its starting
    // point.
    lastAvatorPosition_ = current;
}

void PlayerMapRoutines::AreaStep() {
    // The location service's position; before its first fix the driver's.
    std::optional<Engine::GeoPosition> position = Engine::PositionOverride::Get();
    if (auto* location = Engine::LocationManager::Find())
        if (location->HasLocation()) position = location->CurrentLocation().Position();
    // With no position from either source both areas stay as they were.
    if (!position) return;
    currentArea = Quarn::WorldMap::Areas::MapAreaUtil::LayPlanesAround(position->latitude, position->longitude);
    // lastArea starts as none, so the first real area counts as a change. It is updated after the
    // handler, which can therefore still see the area being left.
    if (currentArea != lastArea) {
        OnAreaChanged(currentArea);
        lastArea = currentArea;
    }
}

void PlayerMapRoutines::OnAreaChanged(AreaType aType) {
    // The first change comes from finding the area at the start, not from walking into it, so it
    // logs no line; music and sky are still set.
    if (isFirstAreaChanged_) {
        const std::string area = Utility::Translate("area/" + std::string(Engine::EnumName(aType)), true);
        GameLog::AddMessage(Engine::FormatText(Utility::Translate("area/you_enter", true), area));
    } else {
        isFirstAreaChanged_ = true;
    }
    Engine::Object* manager = Utility::GetManager();
    BattleManager* battle = manager ? manager->GetComponent<BattleManager>() : nullptr;
    // The area's music must not cut into a battle's. Without a manager or battle component it
    // plays.
    if (!battle || !battle->BattleMode()) Locator::GetSpeaker().PlayAreaBGM(aType);
    AbstractLightManager::ChangeSkyExposure(aType == AreaType::swamp ? 0.3f : 0.9f);
}

void PlayerMapRoutines::DisturbStep() {
    if (!disturbStarted_) {
        disturbStarted_ = true;
        previousDisturbed_ = false;
        disturbInfoText_ = Engine::Handle<Engine::Object>(Engine::World::Get().Find("DisturbInfoText"));
    }
    // Cleared first, so a step without an avatar or without enemies in the box ends the
    // disturbance.
    isDisturbed = false;
    Engine::Object* avatar = player_.AvatarTransform();
    if (avatar) {
        const glm::vec3 a = avatar->Position();
        for (Engine::Collider* collider : Proximity::GetNearColliders(a, kDisturbBoxHalfSize)) {
            EnemyMapObject* enemy = collider->Owner().GetComponentInParent<EnemyMapObject>();
            if (!enemy) continue;
            // Measured to the collider's point on the ground.
            const glm::vec3 c = collider->Owner().Position();
            // The collider's height is taken as zero, so only the avatar's own height counts:
            // avatar (0, 3, 0) and collider (4, 7, 0) give sqrt(16 + 9) = 5.
            const float distance = std::sqrt((a.x - c.x) * (a.x - c.x) + a.y * a.y + (a.z - c.z) * (a.z - c.z));
            // Every enemy is asked, so that those out of range start their timers again.
            if (enemy->CheckInDisturbRangeFromPlayerManager(distance)) isDisturbed = true;
        }
    }
    // The text is touched only when the state flips, not on every step.
    if (isDisturbed != previousDisturbed_)
        if (Engine::Object* text = disturbInfoText_.Get()) text->SetActive(isDisturbed);
    previousDisturbed_ = isDisturbed;
}

// ---- queries ----

namespace Proximity {

std::vector<Engine::Collider*> GetNearColliders(const glm::vec3& centre, const glm::vec3& boxHalfSize) {
    return Engine::Physics::OverlapBox(centre, boxHalfSize);
}

// An enemy with two colliders in the box is listed twice; callers that count enemies must allow
// for that.
std::vector<EnemyMapObject*> GetNearEnemies(const glm::vec3& centre, const glm::vec3& boxHalfSize) {
    std::vector<EnemyMapObject*> enemies;
    for (Engine::Collider* collider : GetNearColliders(centre, boxHalfSize))
        if (auto* enemy = collider->Owner().GetComponentInParent<EnemyMapObject>()) enemies.push_back(enemy);
    return enemies;
}

std::vector<EnemyMapObject*> GetDisturbingEnemies(const glm::vec3& centre, float bHarfSize) {
    std::vector<EnemyMapObject*> enemies;
    // The half size goes to all three axes, so 10 searches a cube 20 wide; the enemy's own range
    // check then narrows the result.
    for (Engine::Collider* collider : GetNearColliders(centre, glm::vec3(bHarfSize))) {
        auto* enemy = collider->Owner().GetComponent<EnemyMapObject>();
        // This uses the full distance to the enemy's position, height included, so the answer can
        // differ from DisturbStep's, which measures to the ground.
        if (enemy && enemy->CheckInDisturbRangeFromPlayerManager(glm::distance(centre, enemy->Owner().Position())))
            enemies.push_back(enemy);
    }
    return enemies;
}

void AddRandomNoticeGauge2NearEnemies(const glm::vec3& centre, int min, int max, const glm::vec3& boxHarfSize) {
    for (Engine::Collider* collider : GetNearColliders(centre, boxHarfSize)) {
        auto* enemy = collider->Owner().GetComponentInParent<EnemyMapObject>();
        if (!enemy) continue;
        const int value = Engine::Random::Global().Range(min, max);
        // The gauge takes a byte, so min and max should stay within 0 to 255; a draw of 300 would
        // arrive as 44.
        enemy->AddNoticeGauge(static_cast<std::uint8_t>(value));
    }
}

int CountAroundObjects(const glm::vec3& centre, const std::string& tagName, float radius) {
    int count = 0;
    // CompareTag's true or false adds 1 or 0, so this counts colliders, not distinct objects.
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(centre, radius))
        count += collider->Owner().CompareTag(tagName);
    return count;
}

int CountAroundObjectsWithComponent(const glm::vec3& centre, const std::string& tagName, float radius,
                                    std::span<const char* const> compoNames) {
    // Ties a kind's name to its component type. A new kind needs its own line here, or it warns
    // for each tagged collider and counts as absent.
    auto carries = [](const Engine::Object& o, std::string_view name) {
        if (name == "MapSeed") return o.GetComponentInParent<MapSeed>() != nullptr;
        Engine::Log::Warning("no map object kind is called {}", name);
        return false;
    };
    int count = 0;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(centre, radius)) {
        if (!collider->Owner().CompareTag(tagName)) continue;
        // One collider may add more than 1, as each name in the list is tested separately.
        for (const char* name : compoNames) count += carries(collider->Owner(), name);
    }
    return count;
}

}  // namespace Proximity

}  // namespace Quarn::Player
