#pragma once

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Engine {

// What a navigation surface makes of the subtree under a NavGeometry: also the drawn meshes (for models that carry
// no collider), or nothing at all (for what moves, or what must never count as ground or wall).
ENGINE_ENUM(NavGeometryMode, int, IncludeMeshes, Ignore)

class NavGeometry final : public Component {
  public:
    explicit NavGeometry(NavGeometryMode mode = NavGeometryMode::IncludeMeshes) : mode_(mode) {}

    NavGeometryMode Mode() const { return mode_; }
    void SetMode(NavGeometryMode mode) { mode_ = mode; }

  private:
    NavGeometryMode mode_;
};

}  // namespace Engine
