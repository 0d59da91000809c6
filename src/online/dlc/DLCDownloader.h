#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::QuarnDLC {

// One download of the flow, on the manager's object for as long as it runs. It reports the progress right after the
// start, then every 0.3 s, and once more when it finds the download done.
class DLCDownloader : public Engine::Component {
  public:
    // Seconds between two progress reports, the same for every downloader.
    static constexpr double kProgressWait = 0.3;

    std::function<void(float)> ProgressNotifier;
    std::function<void()> CompleteNotifier;
    // Unset until the download has ended.
    std::optional<bool> Success;

    Engine::Routine TryDonload(std::vector<std::string> keys);
};

}  // namespace Quarn::QuarnDLC
