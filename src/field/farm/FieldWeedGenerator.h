#pragma once

#include "field/FieldInterfaces.h"
#include "field/farm/FieldWeed.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// Lets weeds grow back around itself each time the farm loads, so the farm never stays tidy for long; a farm that
// already has its fill of weeds gets none.
class FieldWeedGenerator : public Engine::Component, public IRunAfterLoadFieldObjects {
  public:
    static constexpr int MaxWeedNum = 10;
    // At most this many come up on one load.
    static constexpr int WeedsPerRun = 3;
    static constexpr const char* WeedPrefabPath = FieldWeed::DefaultPrefabPath;
    // A weed stands this much above the generator, as placed weeds do above the ground.
    static constexpr float WeedHeight = 0.3f;

    // Half the side of the square, around the generator, that weeds come up in.
    float range = 5.0f;

    void RunAfterLoadFieldObjects(int callCount) override;
};

}  // namespace Quarn::Field
