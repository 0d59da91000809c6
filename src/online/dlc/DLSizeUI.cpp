/*
 * Fills the size dialog's texts and, on a button press, runs the reaction its opener installed and
 * then destroys the dialog, whose block panel goes with it through OnDestroy.
 */
#include "online/dlc/DLSizeUI.h"

#include "online/dlc/DataSizeUnitConverter.h"
#include "online/dlc/Util.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace Quarn::QuarnDLC {

namespace {

void SetButtonLabel(const Engine::Handle<Engine::Object>& button, const std::string& text) {
    if (!button.Get()) return;
    if (auto* label = button->GetComponentInChildren<Engine::Ui::Label>(true)) label->SetText(text);
}

}  // namespace

void DLSizeUI::SetDownloadBtnText(const std::string& text) {
    SetButtonLabel(downloadBtn, text);
}

void DLSizeUI::SetQuitBtnText(const std::string& text) {
    SetButtonLabel(quitBtn, text);
}

void DLSizeUI::SetNotifyText(std::int64_t size) {
    // The question is read at this moment; a later change of DLConfirmText shows only after
    // another call.
    if (confirmText.Get()) confirmText->SetText(GenNotifyText(size));
}

std::string DLSizeUI::GenNotifyText(std::int64_t size) {
    Engine::Log::Info("Notify {0}B", size);
    return DLConfirmText + "\n(" + DataSizeUnitConverter(size).ToString() + ")";
}

void DLSizeUI::OnDownloadBtn() {
    // The reaction is a member of this dialog, so it must run before the dialog is destroyed.
    if (onDownloadBtn) onDownloadBtn();
    Engine::Object::Destroy(Owner());
}

void DLSizeUI::OnQuitBtn() {
    if (onQuitBtn) onQuitBtn();
    Engine::Object::Destroy(Owner());
}

void DLSizeUI::Start() {
    blockPanel_ = &Util::GenBlockPanel(Owner());
}

void DLSizeUI::OnDestroy() {
    if (auto* panel = blockPanel_.Get()) Engine::Object::Destroy(*panel);
}

}  // namespace Quarn::QuarnDLC
