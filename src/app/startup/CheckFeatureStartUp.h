#pragma once

#include <string_view>

#include "app/startup/AbstractStartUp.h"

namespace Quarn::Start {

// Gives the dragon hunter feature to players who took part in the dragon raid before features existed.
class CheckFeatureStartUp : public AbstractStartUp {
  public:
    static constexpr std::string_view FlagPostFix = "feature";
    static constexpr int Version_ = 1;

    CheckFeatureStartUp() : AbstractStartUp(FlagPostFix, Version_) {}

    void DoStartUp() override;
    // The feature at level 1, never lowering one the player has.
    void DragonHunterStartUp();
};

}  // namespace Quarn::Start
