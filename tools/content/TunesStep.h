#pragma once

#include "BuildStep.h"

namespace Content {

// Checks every tune (a .tune file anywhere under content/, the game's music under BGM/) with the game's own tune
// parser and copies it to the same place in the output: the game compiles a tune when it plays it, so a fault that
// slipped through would only show as silence in play.
class TunesStep : public BuildStep {
  public:
    std::string_view Name() const override { return "tunes"; }
    void Run(BuildContext& context) override;
};

}  // namespace Content
