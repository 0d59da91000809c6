#pragma once

#include <string>
#include <string_view>

#include "BuildStep.h"
#include "platform/text/Localization.h"

namespace Content {

// Reads every term file under content/terms/ with the game's own term reader and declares each term in each language
// it has a text for, so that other content can refer to its words ("Item/torch" in English and Japanese). A term given
// by two files is reported; the files themselves are copied by the last step, and the term tests name their faults.
class TermsStep : public BuildStep {
  public:
    std::string_view Name() const override { return "terms"; }
    void Run(BuildContext& context) override;
};

// The name-table kind of a term in one language: "English term", "Japanese term".
std::string TermKind(Engine::Language language);

}  // namespace Content
