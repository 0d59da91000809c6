#pragma once

#include "BuildStep.h"

namespace Content {

// Checks the help pages (content/help/**/*.html): every link and image that is not a web address must lead to a file
// inside the help folder, since the game's help view reads nothing else. An image "icons/NAME.svg" (relative to the
// help folder) is an icon of content/icons.yaml, written beside the pages as help/icons/NAME.svg so that the pages
// also work in a browser. The pages themselves are copied by the text-file step.
class HelpPagesStep : public BuildStep {
  public:
    std::string_view Name() const override { return "help pages"; }
    void Run(BuildContext& context) override;
};

}  // namespace Content
