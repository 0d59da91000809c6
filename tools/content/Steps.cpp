#include "BuildStep.h"
#include "HelpPagesStep.h"
#include "IconsStep.h"
#include "ItemCatalogStep.h"
#include "ModelsStep.h"
#include "RecipeCatalogStep.h"
#include "ResourcePathsStep.h"
#include "SampleMapStep.h"
#include "SoundEffectsStep.h"
#include "TermsStep.h"
#include "TextFilesStep.h"
#include "TunesStep.h"

namespace Content {

Steps AllSteps() {
    Steps steps;
    steps.push_back(std::make_unique<IconsStep>());
    steps.push_back(std::make_unique<SoundEffectsStep>());
    steps.push_back(std::make_unique<TunesStep>());
    steps.push_back(std::make_unique<ModelsStep>());
    // After the icons, whose pictures it copies under the paths that stored items name.
    steps.push_back(std::make_unique<ResourcePathsStep>());
    // After the icons, which the help pages show.
    steps.push_back(std::make_unique<HelpPagesStep>());
    steps.push_back(std::make_unique<TermsStep>());
    steps.push_back(std::make_unique<ItemCatalogStep>());
    steps.push_back(std::make_unique<RecipeCatalogStep>());
    steps.push_back(std::make_unique<SampleMapStep>());
    // Last: it copies whatever the steps above did not turn into outputs of their own.
    steps.push_back(std::make_unique<TextFilesStep>());
    return steps;
}

}  // namespace Content
