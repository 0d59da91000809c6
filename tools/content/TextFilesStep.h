#pragma once

#include "BuildStep.h"

namespace Content {

// Copies every content file that no other step consumed to the same place in the output, after checking that it is
// UTF-8 text and, for YAML and JSON, that it parses. Runs last.
class TextFilesStep : public BuildStep {
  public:
    std::string_view Name() const override { return "text files"; }
    void Run(BuildContext& context) override;
};

// The offset of the first byte that breaks UTF-8 (a stray byte, a cut sequence, an over-long form, a surrogate), or
// -1 for valid text.
long FirstInvalidUtf8(std::string_view text);

}  // namespace Content
