#pragma once

#include "BuildStep.h"

namespace Content {

// Checks the models, content/models/*.yaml, and their palettes, content/models/palettes/*.yaml, with the game's own
// model loader, shapes and meshes included, and copies each good file to the same place in the output. The game
// loads models when a scene starts; a fault found only then would leave a creature out of the world.
class ModelsStep : public BuildStep {
  public:
    std::string_view Name() const override { return "models"; }
    void Run(BuildContext& context) override;
};

}  // namespace Content
