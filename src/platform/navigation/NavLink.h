#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Engine {

// A teleport between two points of the mesh, for rooms that do not touch: an agent whose path leads through it
// walks to its start and is moved to its end at once. The points are in the object's own space and are taken to
// the mesh within a metre; a link whose end lies nowhere near the mesh joins nothing. Paths use a link only to
// reach places that no walk reaches. It takes part while enabled on an active object.
class NavLink final : public Component {
  public:
    NavLink(const glm::vec3& start = glm::vec3(0.0f), const glm::vec3& end = glm::vec3(0.0f), bool bidirectional = true)
        : start_(start), end_(end), bidirectional_(bidirectional) {}

    const glm::vec3& StartPoint() const { return start_; }
    void SetStartPoint(const glm::vec3& local) { start_ = local; }
    const glm::vec3& EndPoint() const { return end_; }
    void SetEndPoint(const glm::vec3& local) { end_ = local; }
    // Also from the end back to the start (the default).
    bool Bidirectional() const { return bidirectional_; }
    void SetBidirectional(bool on) { bidirectional_ = on; }

    glm::vec3 WorldStart() const;
    glm::vec3 WorldEnd() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 start_;
    glm::vec3 end_;
    bool bidirectional_;
};

}  // namespace Engine
