#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace Quarn::Init {

// What the first start of a new app version does: the content labels that must be fetched afresh lose their local
// download cache, so that an update never plays with bundles of the version before.
class NewVersionFirstStartUpSetting {
  public:
    static constexpr std::array<std::string_view, 3> MustDlcLabels{"BGM", "default", "Prefab"};

    explicit NewVersionFirstStartUpSetting(std::string version) : version_(std::move(version)) {}

    // Asks for each label's cache to be cleared, in order; the start does not wait for it.
    void Run();

    // Raised with each label whose cache is to be cleared; the content download listens.
    static Engine::Signal<std::string_view>& ClearLabelCache();

  private:
    std::string version_;
};

}  // namespace Quarn::Init
