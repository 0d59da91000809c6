#pragma once

#include "BuildStep.h"

namespace Content {

// Copies the sample map, nine zoom-15 vector tiles of a hilly town from the installed tile package, to
// map/sample/, where the map reads them when `map.tiles` is left empty.
class SampleMapStep : public BuildStep {
  public:
    static constexpr int kTiles = 9;
    std::string_view Name() const override { return "sample map"; }
    void Run(BuildContext& context) override;
};

}  // namespace Content
