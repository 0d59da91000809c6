/*
 * Sets the download manager's texts, hooks OnFinish to its result and awaits the download of the
 * basic labels; OnFinish then picks the stored action for the status. The listener holds a bare
 * this, so the downloader must live as long as the manager can report a result.
 */
#include "start/BasicContentsDownloader.h"

#include <string>
#include <vector>

#include "app/util/Utility.h"
#include "online/dlc/DlcKeyConstants.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Quarn::Start::Usecase {

Engine::Routine BasicContentsDownloader::TryDownload() {
    auto* manager = Engine::World::Get().FindObjectOfType<QuarnDLC::DLCManager>();
    if (!manager) {
        Engine::Log::Error("the start scene has no content download");
        co_return;
    }
    manager->DLBtnText = Utility::Translate("DLC/dl_btn", true);
    manager->DLQuitBtnText = Utility::Translate("DLC/no_dl_btn", true);
    manager->DLConfirmText = Utility::Translate("DLC/dl_confirm", true);
    manager->DefaultDLProgressStatusText = Utility::Translate("DLC/downloading", true);
    // One listener for the life of the downloader: adding it again keeps one.
    manager->OnFinish.Add({this, "BasicContentsDownloader", [this](DLCResultStatus status) { OnFinish(status); }});
    // The constant label list is copied, since the manager is handed a vector of its own.
    std::vector<std::string> labels(DLC::DlcKeyConstants::BasicDlcLabels.begin(),
                                    DLC::DlcKeyConstants::BasicDlcLabels.end());
    co_await manager->TryDownload(std::move(labels));
}

void BasicContentsDownloader::OnFinish(DLCResultStatus status) const {
    Engine::Log::Info("TryDownload was finished status={0}", Engine::EnumName(status));
    // Stays null for a status without a case below, which then leads to no action.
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
        // Content that was there already and content just fetched both let the player go on.
        case DLCResultStatus::AlreadyDownload:
        case DLCResultStatus::Downloaded:
            reaction = &onCanPlay_;
            break;
        default:
            break;
    }
    // The second test is for an empty std::function, whose call would throw
    // std::bad_function_call.
    if (reaction && *reaction) (*reaction)();
}

}  // namespace Quarn::Start::Usecase
