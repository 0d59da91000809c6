#pragma once

#include <string>
#include <string_view>

#include "app/startup/IStartUpCounter.h"

namespace Quarn::Init {

// The start counts in the save file "StartUpCount": one entry per version text the device has run, never reset.
class SaveFileStartUpCounter : public IStartUpCounter {
  public:
    static constexpr std::string_view SaveFileName = "StartUpCount";

    // Throws std::invalid_argument for an empty version text.
    explicit SaveFileStartUpCounter(std::string currentVersion);

    // 1 while the file or this version's entry is missing.
    int GetCurrentVersionCount() override;
    void AddCurrentVersionCount() override;

  private:
    std::string currentVersion_;
};

}  // namespace Quarn::Init
