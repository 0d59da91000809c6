#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "app/registry/Locator.h"
#include "field/FieldObject.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Animator;
class NavAgent;
class Object;
}  // namespace Engine

namespace Quarn::Field {

class FieldFloor;

// The player's figure in a field scene: it walks the navigation mesh where the taps send it, at a speed that the
// cold, the dungeon-runner skill, the paddler elixir and the dungeon speed-up setting change; it stands or walks by
// how far it still has to go, arrives at a pending warp destination, knows whether it stands indoors, takes the
// damage of traps and keeps its place saved while it is in the field. The scene's main camera hangs from it.
class FieldPlayer : public Engine::Component {
  public:
    static constexpr std::string_view AnimatorWalkSpeedParamName = "MoveSpeed";
    // Within this of its destination the figure counts as arrived and stands.
    static constexpr float AgentGoalDistanceThre = 0.3f;
    // The figure is the map's knight, whose states are these.
    static constexpr std::string_view IdleState = "idle";
    static constexpr std::string_view WalkState = "walk";
    static constexpr double LocationSaveIntervalSec = 20.0;
    // The avatar's template: the knight on the navigation mesh, its body on the layer that taps pass through.
    static constexpr const char* PrefabPath = "Prefabs/Field/FieldPlayer";
    static constexpr const char* kFigureName = "Cha_Knight";
    static constexpr int kTapThroughLayer = 12;
    static constexpr const char* kTapThroughLayerName = "TapThrough";
    static void RegisterTemplate();

    // Where the next field scene puts the figure once: set before a warp rune changes the scene.
    static inline std::optional<glm::vec3> WarpPos;

    float baseSpeed = 3.0f;
    // The standing figure under the avatar's root, whose animator plays its states.
    Engine::Handle<Engine::Object> figure;

    // The scene's figure, found once; nothing outside fields.
    static FieldPlayer* Instance();

    Engine::NavAgent* Agent();
    Engine::Animator* Animator();

    void SetDestination(const glm::vec3& pos);
    // Stops the walk where the figure stands.
    void CancelDestination();
    // Puts the figure at pos, off the mesh's way of walking there.
    void MovePos(const glm::vec3& pos);
    // Arrives at the pending warp destination; false when none is pending.
    bool MoveWarpDstPos();
    static void SetWarpPos(const glm::vec3& pos) { WarpPos = pos; }

    // baseSpeed, slowed by the cold and quickened by the dungeon-runner skill, plus the elixir's bonus.
    float CalcSpeed() const;
    // The walking speed and the walk's playing speed, by CalcSpeed and the dungeon speed-up setting.
    void UpdateSpeed();
    // The setting changed.
    void SetDungeonSpeedUP() { UpdateSpeed(); }
    // The walk animation's pace: the agent's speed over baseSpeed.
    float MoveSpeedParam() const { return moveSpeed_; }

    // The stored answer, or with updateInfo the answer of the floor nearest now.
    bool IsIndoor(bool updateInfo);
    bool Indoor() const { return indoor_; }
    // The floor marker nearest the figure, if the scene has any.
    FieldFloor* GetFieldFloor() const;
    // Whether a collider of targetObj lies inside the box of these half extents around the figure.
    bool IsNear(const Engine::Object& targetObj, const glm::vec3& boxhalf) const;

    // Takes the damage of a trap or a hazard: the number over the HP bar, the HP, and at 0 HP the player is thrown
    // out of the field.
    void Damage(int damage, FieldObject::Type sourceType, bool playSound);

    void StopLocationSave();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Engine::Routine PeriodicLocationSave();

    Engine::Handle<Engine::NavAgent> agent_;
    Engine::Handle<Engine::Animator> animator_;
    Engine::RoutineId periodicLocationSaveLoop_;
    bool indoor_ = false;
    float moveSpeed_ = 1.0f;
};

}  // namespace Quarn::Field
