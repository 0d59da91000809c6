#pragma once

#include <filesystem>

#include "BuildStep.h"

namespace Content {

// Turns the effect parameter files, content/Sounds/SE/NAME.json, into Sounds/SE/NAME.wav, which the game plays as
// "Sounds/SE/NAME". The parameters are checked here, so that a problem names its file, line and entry like every
// other content problem; the samples come from the effect renderer, a node script, run once over all good files.
class SoundEffectsStep : public BuildStep {
  public:
    // The node program and the renderer script; the defaults are those found when the builder was configured.
    SoundEffectsStep();
    SoundEffectsStep(std::filesystem::path node, std::filesystem::path renderer);
    std::string_view Name() const override { return "sound effects"; }
    void Run(BuildContext& context) override;

  private:
    std::filesystem::path node_;
    std::filesystem::path renderer_;
};

}  // namespace Content
