#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The player's figure in a field scene.
class FieldPlayer : public Engine::Component {
  public:
    // TODO(fields): sets the walking speed from the base speed, the cold, the dungeon runner and the elixir.
    void UpdateSpeed() {}

    // ---- where the avatar stands: the field's load end and the warps ----
    // The pending warp destination, set before a warp's scene change and used up by the first MoveWarpDstPos.
    static inline std::optional<glm::vec3> WarpPos;
    static void SetWarpPos(const glm::vec3& pos) { WarpPos = pos; }
    // Moves the avatar to the pending warp destination, if any, and clears it.
    bool MoveWarpDstPos();
    // Puts the avatar at pos: its navigation agent is switched off while it moves.
    void MovePos(const glm::vec3& pos);
    // Whether the avatar stands on an indoor floor; with updateInfo the nearest floor marker is asked again.
    bool IsIndoor(bool updateInfo);

  protected:
    void Awake() override { Locator::ProvideFieldPlayer(this); }
    // TODO(fields): tap walking, interaction and dungeon speed.

  private:
    bool indoor_ = false;
};

}  // namespace Quarn::Field
