#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Quarn::QuarnDLC {

// The content download at start: asks how many bytes the labels still need, asks the player in the size dialog
// whether to fetch them, downloads with the progress panel and reports exactly one result per attempt to every
// listener. The packaged content needs nothing, so it reports AlreadyDownload at once.
class DLCManager : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(DLCResultStatus, int, None, SizeCheckFailed, DownloadFailed, AlreadyDownload, Downloaded,
                       DownloadCanceled)

    // A result listener; the receiver and the name make its identity, so adding it twice keeps one.
    struct FinishListener {
        const void* receiver = nullptr;
        std::string name;
        std::function<void(DLCResultStatus)> action;
    };

    // The result listeners. They stay registered until removed.
    class FinishEvent {
      public:
        void Add(FinishListener listener);
        void Remove(const void* receiver, std::string_view name);
        std::size_t Count() const { return listeners_.size(); }
        // Every listener hears the status; one may remove itself or add another while it hears it.
        void Raise(DLCResultStatus status) const;

      private:
        std::vector<FinishListener> listeners_;
    };

    // Questions and labels; nothing keeps the dialog's and the templates' own.
    std::optional<std::string> DLConfirmText;
    std::optional<std::string> DLBtnText;
    std::optional<std::string> DLQuitBtnText;
    std::optional<std::string> DefaultDLProgressStatusText;

    std::string sizeDialogTemplate;
    std::string progressPanelTemplate;

    DLCManager();

    // Parent of the dialog and the progress panel; without one the manager makes a canvas of its own.
    void SetCanvas(Engine::Object* canvas) { canvas_ = canvas; }
    Engine::Object* Canvas() const { return canvas_.Get(); }

    FinishEvent OnFinish;

    // One attempt for the labels or keys; a given listener is registered first and stays. With bytes to fetch the
    // routine ends with the dialog open, and the result comes from its buttons.
    Engine::Routine TryDownload(std::vector<std::string> keys, std::optional<FinishListener> onfinish = std::nullopt);

  private:
    Engine::Routine DownloadPhase(std::vector<std::string> keys);
    void Report(DLCResultStatus status);
    Engine::Object& ParentCanvas();

    Engine::Handle<Engine::Object> canvas_;
};

}  // namespace Quarn::QuarnDLC
