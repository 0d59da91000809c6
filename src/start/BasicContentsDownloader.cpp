#include "start/BasicContentsDownloader.h"

#include "platform/core/Log.h"

namespace Quarn::Start::Usecase {

Engine::Routine BasicContentsDownloader::TryDownload() {
    // TODO(online): ask the content download for the basic labels, with its texts and this listener. The content
    // shipped with the game is all there is until then, so nothing is missing.
    OnFinish(DLCResultStatus::AlreadyDownload);
    co_return;
}

void BasicContentsDownloader::OnFinish(DLCResultStatus status) const {
    Engine::Log::Info("TryDownload was finished status={0}", Engine::EnumName(status));
    const Action* reaction = nullptr;
    switch (status) {
        case DLCResultStatus::SizeCheckFailed:
            reaction = &onFailSizeCheck_;
            break;
        case DLCResultStatus::DownloadFailed:
            reaction = &onFailDownload_;
            break;
        case DLCResultStatus::DownloadCanceled:
            reaction = &onCancelDownload_;
            break;
        case DLCResultStatus::AlreadyDownload:
        case DLCResultStatus::Downloaded:
            reaction = &onCanPlay_;
            break;
        default:
            break;
    }
    if (reaction && *reaction) (*reaction)();
}

}  // namespace Quarn::Start::Usecase
