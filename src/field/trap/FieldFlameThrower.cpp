/*
 * Polls from a routine begun in Start, and each look either makes one short-lived fire or changes
 * nothing.
 */
#include "field/trap/FieldFlameThrower.h"

#include "app/registry/Locator.h"
#include "field/FieldPlayer.h"
#include "field/trap/TrapRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace Quarn::Field::Trap {

void FieldFlameThrower::Start() {
    StartRoutine(CheckLoop());
}

Engine::Routine FieldFlameThrower::CheckLoop() {
    for (;;) {
        co_await Engine::Seconds(kCheckWait);
        Check();
    }
}

bool FieldFlameThrower::Check() {
    FieldPlayer* player = Locator::GetFieldPlayer();
    if (!player) return false;
    // Wall-clock seconds, the unit in which lastThrowTime is kept.
    const std::int64_t now = Engine::Clock::UnixTime();
    const float distance = glm::distance(player->Owner().Position(), Owner().Position());
    if (!TrapRules::ShouldThrow(now, lastThrowTime, triggerPeriod, distance)) return false;
    Engine::Object* fire = Engine::Templates::Instantiate(FlameRes, Owner().Position(), Owner().Rotation(), &Owner());
    // A fire that could not be made leaves lastThrowTime alone, so the next look tries again
    // instead of waiting out a whole period.
    if (!fire) return false;
    Engine::Object::Destroy(*fire, fireLietime);
    lastThrowTime = now;
    return true;
}

}  // namespace Quarn::Field::Trap
