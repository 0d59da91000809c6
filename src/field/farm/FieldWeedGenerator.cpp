/*
 * Counts the weeds still standing once the field's objects are loaded, then scatters a few new
 * ones around the generator and stores them. Run before loading, it would miss the stored weeds
 * and add too many.
 */
#include "field/farm/FieldWeedGenerator.h"

#include <algorithm>

#include "app/time/UnixTime.h"
#include "field/FieldObject.h"
#include "field/farm/FieldWeed.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace Quarn::Field {

void FieldWeedGenerator::RunAfterLoadFieldObjects(int callCount) {
    int weeds = 0;
    for (const FieldWeed* weed : Engine::World::Get().FindObjectsOfType<FieldWeed>())
        if (!weed->Owner().IsDestroyQueued()) ++weeds;
    if (weeds >= MaxWeedNum) return;
    auto& random = Engine::Random::Global();
    random.InitState(static_cast<std::int32_t>(UnixTime::Now()));
    // Skipping callCount draws makes runs seeded in the same second start at different points of
    // the sequence.
    for (int i = 0; i < callCount; ++i) random.Range(0, 1);
    // With 9 weeds standing only 1 is added; with 4, the full 3.
    const int adding = std::min(WeedsPerRun, MaxWeedNum - weeds);
    for (int i = 0; i < adding; ++i) {
        const float x = random.Range(-range, range);
        const float z = random.Range(-range, range);
        const glm::vec3 at = Owner().Position() + glm::vec3(x, WeedHeight, z);
        if (FieldObject* weed = FieldObject::MakeInstance(WeedPrefabPath, at, glm::vec3(0.0f)))
            weed->Insert2DB(WeedPrefabPath);
    }
}

}  // namespace Quarn::Field
