/*
 * Shows a download's progress as a bar and a percentage, skipping any widget whose handle is
 * empty.
 */
#include "online/dlc/DLProgressUI.h"

#include <fmt/format.h>

#include "online/dlc/Util.h"

namespace Quarn::QuarnDLC {

void DLProgressUI::UpdateProgress(float progress) {
    if (auto* text = progressText.Get()) text->SetText(fmt::format("{:.2f}%", progress * 100));
    if (auto* image = progressImage.Get()) image->SetFillAmount(progress);
}

void DLProgressUI::SetStatusText(const std::string& text) {
    if (auto* label = statusText.Get()) label->SetText(text);
}

void DLProgressUI::Start() {
    blockPanel_ = &Util::GenBlockPanel(Owner());
}

void DLProgressUI::OnDestroy() {
    // The block panel is a sibling of the owner, not a child, so it has to be destroyed
    // separately.
    if (auto* panel = blockPanel_.Get()) Engine::Object::Destroy(*panel);
}

}  // namespace Quarn::QuarnDLC
