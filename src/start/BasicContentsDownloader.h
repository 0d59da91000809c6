#pragma once

#include <functional>

#include "online/dlc/DLCManager.h"
#include "platform/core/Routine.h"

namespace Quarn::Start::Usecase {

using DLCResultStatus = QuarnDLC::DLCManager::DLCResultStatus;

// Connects the start button to the content download and turns its one result into one of four reactions. Made once
// per start scene, and it registers one listener with the download, so that one result leads to at most one reaction
// however often the button is pressed.
class BasicContentsDownloader {
  public:
    using Action = std::function<void()>;

    BasicContentsDownloader(Action onCanPlay, Action onCancelDownload, Action onFailSizeCheck, Action onFailDownload)
        : onCanPlay_(std::move(onCanPlay)),
          onCancelDownload_(std::move(onCancelDownload)),
          onFailSizeCheck_(std::move(onFailSizeCheck)),
          onFailDownload_(std::move(onFailDownload)) {}

    // Prepares the scene's download of the basic content and returns its routine; nothing runs without one.
    Engine::Routine TryDownload();
    // The reaction to a result; an absent reaction is skipped.
    void OnFinish(DLCResultStatus status) const;

  private:
    Action onCanPlay_;
    Action onCancelDownload_;
    Action onFailSizeCheck_;
    Action onFailDownload_;
};

}  // namespace Quarn::Start::Usecase
