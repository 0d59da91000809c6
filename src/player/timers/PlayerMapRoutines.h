#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class PlayerManager;
class EnemyMapObject;
namespace Engine {
class Collider;
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

namespace Quarn::WorldMap::Areas {
enum class AreaType : int;
}

namespace Quarn::Player {

// What the player status watches on the world map: the walked distance (1 WP every 100 m), the distance reported
// to the quests, the area under the device (music, log line, sky) and whether a noticing enemy holds the player up.
// Each routine does its first step at once and then one step per period; they belong to the map's player manager
// and end with its scene.
class PlayerMapRoutines {
  public:
    static constexpr float kWalkPeriod = 1.0f;
    static constexpr float kQuestDistancePeriod = 5.0f;
    static constexpr float kAreaPeriod = 1.0f;
    static constexpr float kDisturbPeriod = 0.5f;
    static constexpr float kKCalPerKgMetre = 0.0007875f;
    static inline const glm::vec3 kDisturbBoxHalfSize{250.0f, 150.0f, 250.0f};

    // Both areas start as none.
    explicit PlayerMapRoutines(PlayerManager& player);

    Engine::Routine Walking();
    Engine::Routine QuestDistance();
    Engine::Routine Area();
    Engine::Routine DisturbingEnemies();

    // One step of each routine.
    void WalkStep();
    void AreaStep();
    void DisturbStep();
    void OnAreaChanged(Quarn::WorldMap::Areas::AreaType aType);

    float movedDistance = 0.0f;
    float kcal = 0.0f;
    // Metres walked since the app started; it only grows.
    static inline float sMovedDistanceFromSceneStart = 0.0f;
    Quarn::WorldMap::Areas::AreaType currentArea;
    Quarn::WorldMap::Areas::AreaType lastArea;
    bool isDisturbed = false;

  private:
    PlayerManager& player_;
    bool walkStarted_ = false;
    bool disturbStarted_ = false;
    bool previousDisturbed_ = false;
    bool isFirstAreaChanged_ = false;
    // The avatar's x and z at the last walking step; zero for none yet.
    glm::vec2 lastAvatorPosition_{0.0f};
    Engine::Handle<Engine::Ui::Label> debugDistanceInfo_;
    Engine::Handle<Engine::Ui::Label> debugKCal_;
    Engine::Handle<Engine::Object> disturbInfoText_;
};

// Queries of what lies around the avatar.
namespace Proximity {
std::vector<Engine::Collider*> GetNearColliders(const glm::vec3& centre, const glm::vec3& boxHalfSize);
// One entry per collider of an enemy (on its object or a parent).
std::vector<EnemyMapObject*> GetNearEnemies(const glm::vec3& centre, const glm::vec3& boxHalfSize);
// The enemies on the colliders' own objects, in a cube of that half size, that hold the player up at their straight
// distance.
std::vector<EnemyMapObject*> GetDisturbingEnemies(const glm::vec3& centre, float bHarfSize);
// One draw of the shared generator per collider of an enemy, from min up to max, added to its notice gauge.
void AddRandomNoticeGauge2NearEnemies(const glm::vec3& centre, int min, int max, const glm::vec3& boxHarfSize);
int CountAroundObjects(const glm::vec3& centre, const std::string& tagName, float radius);
// Over the tagged colliders within the radius, one for each named kind the object (or a parent) carries. The kinds
// known by name are those of the map's objects that stand in the way of something: "MapSeed".
int CountAroundObjectsWithComponent(const glm::vec3& centre, const std::string& tagName, float radius,
                                    std::span<const char* const> compoNames);
}  // namespace Proximity

}  // namespace Quarn::Player
