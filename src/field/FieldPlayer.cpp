#include "field/FieldPlayer.h"

#include <limits>

#include "field/FieldFloor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavAgent.h"

namespace Quarn::Field {

bool FieldPlayer::MoveWarpDstPos() {
    if (!WarpPos) return false;
    const glm::vec3 to = *WarpPos;
    MovePos(to);
    Engine::Log::Info("Moved at ({}, {}, {})", to.x, to.y, to.z);
    WarpPos.reset();
    return true;
}

void FieldPlayer::MovePos(const glm::vec3& pos) {
    auto* agent = Owner().GetComponent<Engine::NavAgent>();
    const bool wasOn = agent && agent->Enabled();
    if (wasOn) agent->SetEnabled(false);
    Owner().SetPosition(pos);
    if (wasOn) agent->SetEnabled(true);
}

bool FieldPlayer::IsIndoor(bool updateInfo) {
    if (!updateInfo) return indoor_;
    const FieldFloor* nearest = FieldFloor::Nearest(Owner().Position());
    if (nearest) Engine::Log::Info("field floor: {}", nearest->Owner().Name());
    indoor_ = nearest && nearest->indoor;
    return indoor_;
}

}  // namespace Quarn::Field
