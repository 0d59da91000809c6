/*
 * Runs one download attempt in two halves joined by the size dialog. TryDownload measures the
 * missing bytes with a temporary SizeChecker and either reports at once or opens the dialog and
 * ends; the dialog's buttons then report a cancel or start DownloadPhase, which fetches with a
 * temporary DLCDownloader and shows the progress panel. Results go through Report to the listeners
 * of OnFinish. Components and panels can vanish while a routine waits, so the routines hold
 * handles and ask them again afterwards.
 */
#include "online/dlc/DLCManager.h"

#include <algorithm>

#include "app/config/ScreenLayers.h"
#include "online/dlc/DLCDownloader.h"
#include "online/dlc/DLProgressUI.h"
#include "online/dlc/DLSizeUI.h"
#include "online/dlc/SizeChecker.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace Quarn::QuarnDLC {

DLCManager::DLCManager()
    : sizeDialogTemplate(DLSizeUI::kTemplatePath), progressPanelTemplate(DLProgressUI::kTemplatePath) {}

void DLCManager::FinishEvent::Add(FinishListener listener) {
    // std::function has no comparison, so receiver and name decide; when both match, the first
    // listener stays and the new action is dropped.
    bool known = std::any_of(listeners_.begin(), listeners_.end(), [&](const FinishListener& l) {
        return l.receiver == listener.receiver && l.name == listener.name;
    });
    if (!known) listeners_.push_back(std::move(listener));
}

void DLCManager::FinishEvent::Remove(const void* receiver, std::string_view name) {
    std::erase_if(listeners_, [&](const FinishListener& l) { return l.receiver == receiver && l.name == name; });
}

void DLCManager::FinishEvent::Raise(DLCResultStatus status) const {
    // Walks a copy, because an action that adds or removes a listener changes listeners_ and would
    // invalidate the loop's iterators. A listener added meanwhile first hears the next status; one
    // removed meanwhile still hears this one.
    auto listeners = listeners_;
    for (auto& listener : listeners)
        if (listener.action) listener.action(status);
}

void DLCManager::Report(DLCResultStatus status) {
    Engine::Log::Info("content download: {}", Engine::EnumName(status));
    OnFinish.Raise(status);
}

Engine::Object& DLCManager::ParentCanvas() {
    if (auto* canvas = canvas_.Get()) return *canvas;
    auto& made = Engine::Object::Create("DLCCanvas");
    Engine::Ui::Widget::Of(made);
    made.AddComponent<Engine::Ui::Canvas>().SetSortOrder(Quarn::Layer::kDownload);
    canvas_ = &made;
    return made;
}

Engine::Routine DLCManager::TryDownload(std::vector<std::string> keys, std::optional<FinishListener> onfinish) {
    if (onfinish) OnFinish.Add(std::move(*onfinish));

    auto* checker = &Owner().AddComponent<SizeChecker>();
    Engine::Handle<SizeChecker> checkerHandle(checker);
    co_await checker->TryCheck(keys);
    if (!checkerHandle.Get()) co_return;
    // Copied out before the checker is destroyed, as both values are read below.
    std::optional<bool> success = checker->Success;
    std::optional<std::int64_t> size = checker->Size;
    Engine::Object::Destroy(*checker);

    if (!success.value_or(false) || !size) {
        Report(DLCResultStatus::SizeCheckFailed);
        co_return;
    }
    if (*size == 0) {
        Report(DLCResultStatus::AlreadyDownload);
        co_return;
    }

    auto* made = Engine::Templates::Instantiate(sizeDialogTemplate, &ParentCanvas());
    auto* dialog = made ? made->GetComponent<DLSizeUI>() : nullptr;
    if (!dialog) {
        Engine::Log::Error("content download: the size dialog {} has no DLSizeUI", sizeDialogTemplate);
        Report(DLCResultStatus::SizeCheckFailed);
        co_return;
    }
    // The question must be set before SetNotifyText, which builds the shown text from it.
    if (DLConfirmText) dialog->DLConfirmText = *DLConfirmText;
    if (DLBtnText) dialog->SetDownloadBtnText(*DLBtnText);
    if (DLQuitBtnText) dialog->SetQuitBtnText(*DLQuitBtnText);
    dialog->SetNotifyText(*size);
    Engine::Handle<DLCManager> self(this);
    // The routine has ended by the time a button is pressed, so the closure owns a copy of the
    // keys, and the handle covers a manager destroyed meanwhile.
    dialog->onDownloadBtn = [self, keys] {
        if (auto* manager = self.Get()) manager->StartRoutine(manager->DownloadPhase(keys));
    };
    dialog->onQuitBtn = [self] {
        if (auto* manager = self.Get()) manager->Report(DLCResultStatus::DownloadCanceled);
    };
}

Engine::Routine DLCManager::DownloadPhase(std::vector<std::string> keys) {
    auto* downloader = &Owner().AddComponent<DLCDownloader>();
    Engine::Handle<DLCDownloader> downloaderHandle(downloader);
    auto* made = Engine::Templates::Instantiate(progressPanelTemplate, &ParentCanvas());
    Engine::Handle<DLProgressUI> panel(made ? made->GetComponent<DLProgressUI>() : nullptr);
    if (auto* p = panel.Get()) {
        if (DefaultDLProgressStatusText) p->SetStatusText(*DefaultDLProgressStatusText);
        downloader->ProgressNotifier = [panel](float progress) {
            if (auto* shown = panel.Get()) shown->UpdateProgress(progress);
        };
    }
    co_await downloader->TryDonload(std::move(keys));
    bool success = downloaderHandle.Get() && downloaderHandle->Success.value_or(false);
    // Listeners hear the result before the downloader and the panel are cleaned up; one may
    // destroy either, so both handles are asked again below.
    Report(success ? DLCResultStatus::Downloaded : DLCResultStatus::DownloadFailed);
    if (auto* d = downloaderHandle.Get()) Engine::Object::Destroy(*d);
    if (auto* p = panel.Get()) Engine::Object::Destroy(p->Owner());
}

}  // namespace Quarn::QuarnDLC
