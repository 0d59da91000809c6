#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Quarn::QuarnDLC {

// The progress panel of a download: a bar filled from 0 to 1, a status line and the share in per cent. It puts a
// block panel behind itself while it lives.
class DLProgressUI : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DLProgressCanvas";

    Engine::Handle<Engine::Ui::Image> progressImage;
    Engine::Handle<Engine::Ui::Label> statusText;
    Engine::Handle<Engine::Ui::Label> progressText;

    // `progress` from 0 to 1; the text shows it with two decimals ("42.50%").
    void UpdateProgress(float progress);
    void SetStatusText(const std::string& text);

    Engine::Object* BlockPanel() const { return blockPanel_.Get(); }

    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Handle<Engine::Object> blockPanel_;
};

}  // namespace Quarn::QuarnDLC
