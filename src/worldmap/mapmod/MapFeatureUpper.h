#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::MapMod {

// Lifts what a map tile builds to one height above the areas' grounds, for the first minute of the tile: whenever
// the tile has grown more objects since the last look, its direct children are raised again. Then it removes itself.
// The generator adds it to every tile; the map lies one lift below the ground, so each group ends at its own height
// over the areas' grounds (0 to 0.3 m).
class MapFeatureUpper : public Engine::Component {
  public:
    static constexpr float TargetYPos = 1.0f;
    static constexpr float Time2Destroy = 60.0f;
    static constexpr float kShortWait = 1.0f;
    static constexpr float kLongWait = 10.0f;
    static constexpr float kShortWaitsUntil = 10.0f;
    static constexpr int kMaxTransforms = 500;

    float ElapsedTime() const { return elapsedTime_; }
    int LastNum() const { return lastNum_; }
    // One look: counts the objects below the tile and lifts its children when there are more than before. True when
    // it lifted.
    bool Step();
    // The objects below, at most 500 (with a warning).
    static int CountTransforms(const Engine::Object& root);

  protected:
    void Start() override;

  private:
    Engine::Routine Lift();

    float elapsedTime_ = 0.0f;
    int lastNum_ = 0;
};

}  // namespace Quarn::MapMod
