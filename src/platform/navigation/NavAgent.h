#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/navigation/Navigation.h"

namespace Engine {

class NavLink;

namespace Detail {
struct NavAgentState;
}

// Walks its object over the navigation mesh to a destination: it plans a path (through teleport links where no walk
// reaches), follows its corners at its speed, speeding up and braking by its acceleration and turning towards where
// it goes, and stops within its stopping distance of the end. A target that cannot be reached gives a partial path
// to the nearest point that can. The agent plans again whenever the mesh changes (an obstacle came or went, the
// mesh was rebuilt), so a closed door stops it short and an opened one lets it through.
//
// The object stands on the mesh: enabling the agent, or moving its object from outside, puts it on the nearest
// point of the mesh and drops its path. Switched off (or inactive) it keeps its place and forgets its path.
class NavAgent : public Component {
  public:
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

    NavAgent();
    ~NavAgent() override;

    // Plans a path to `target`. False when no path can be had: the agent is switched off, or the target lies
    // nowhere near the mesh. Without a mesh yet (or off it) the path stays pending until there is one.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return destination_; }
    // Forgets the path: the agent stands.
    void ResetPath();
    // Puts the agent on the mesh at `position` (or the nearest point within a metre) and drops its path; false,
    // and nothing moves, when no point of the mesh is that near.
    bool Warp(const glm::vec3& position);

    float Speed() const { return speed_; }
    void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float unitsPerSecondSquared) { acceleration_ = unitsPerSecondSquared; }
    float AngularSpeed() const { return angularSpeed_; }  // degrees a second
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    // Turn the object to face where it walks (the default).
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }
    // A stopped agent keeps its path and stands.
    bool IsStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }

    bool IsOnNavMesh() const;
    bool HasPath() const;
    // A destination waits for a mesh, or for the agent to stand on it.
    bool PathPending() const;
    NavPathStatus PathStatus() const;
    // Along the path to its end, 0 without a path and kUnknownDistance while it is pending.
    float RemainingDistance() const;
    glm::vec3 Velocity() const;
    // The corners still ahead, the agent's own position first.
    NavPath Path() const;

    // Raised when a teleport link moved the agent.
    Signal<NavAgent&, NavLink&> LinkCrossed;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Brings the agent up to date with the mesh: on it, and planned against its current state.
    void Sync() const;
    void Place(const glm::vec3& position) const;
    void Plan() const;
    void Move(float deltaTime);
    void CrossLink();
    void WritePosition(const glm::vec3& position);

    glm::vec3 destination_{0.0f};
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 720.0f;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;
    bool stopped_ = false;
    std::unique_ptr<Detail::NavAgentState> state_;
};

}  // namespace Engine
