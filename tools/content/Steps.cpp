#include "BuildStep.h"
#include "IconsStep.h"
#include "TextFilesStep.h"

namespace Content {

Steps AllSteps() {
    Steps steps;
    steps.push_back(std::make_unique<IconsStep>());
    // Last: it copies whatever the steps above did not turn into outputs of their own.
    steps.push_back(std::make_unique<TextFilesStep>());
    return steps;
}

}  // namespace Content
