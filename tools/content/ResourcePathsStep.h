#pragma once

#include "BuildStep.h"

namespace Content {

// content/resource_paths.yaml: the resource paths that the game writes into the items it makes ("ItemModels/ring/
// ring1", "Icons/Food_01") and the model or icon behind each. An icon path gets a copy of its icon's picture under
// that path; the model paths are registered by the game when it loads its models.
class ResourcePathsStep final : public BuildStep {
  public:
    std::string_view Name() const override { return "resource paths"; }
    void Run(BuildContext& context) override;
};

}  // namespace Content
