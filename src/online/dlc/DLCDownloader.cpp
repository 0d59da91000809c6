#include "online/dlc/DLCDownloader.h"

#include <memory>

#include "online/dlc/ContentBundles.h"

namespace Quarn::QuarnDLC {

Engine::Routine DLCDownloader::TryDonload(std::vector<std::string> keys) {
    auto op = std::make_shared<ContentBundles::DownloadOperation>();
    // The download runs beside this loop, which only watches it.
    StartRoutine(ContentBundles::Download(std::move(keys), op));
    for (;;) {
        if (ProgressNotifier) ProgressNotifier(op->percent);
        if (op->done) break;
        co_await Engine::Seconds{kProgressWait};
    }
    Success = op->success;
    if (CompleteNotifier) CompleteNotifier();
}

}  // namespace Quarn::QuarnDLC
