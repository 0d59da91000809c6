#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace Quarn::QuarnDLC {

// The size dialog: asks whether to download the bytes still to fetch, with a download and a cancel button. It puts
// a block panel behind itself while it lives; either button runs its reaction and closes the dialog.
class DLSizeUI : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DLSizeCanvas";

    Engine::Handle<Engine::Ui::Label> confirmText;
    Engine::Handle<Engine::Object> downloadBtn;
    Engine::Handle<Engine::Object> quitBtn;
    std::function<void()> onDownloadBtn;
    std::function<void()> onQuitBtn;
    std::string DLConfirmText = "Do you download contents?";

    void SetDownloadBtnText(const std::string& text);
    void SetQuitBtnText(const std::string& text);
    void SetNotifyText(std::int64_t size);
    // The question and, on the next line, the size in parentheses: "…\n(1MB)".
    virtual std::string GenNotifyText(std::int64_t size);

    void OnDownloadBtn();
    void OnQuitBtn();

    Engine::Object* BlockPanel() const { return blockPanel_.Get(); }

    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Handle<Engine::Object> blockPanel_;
};

}  // namespace Quarn::QuarnDLC
