#include "app/startup/NewVersionFirstStartUpSetting.h"

#include "platform/core/Log.h"

namespace Quarn::Init {

void NewVersionFirstStartUpSetting::Run() {
    Engine::Log::Info("New Version First Start Up");
    // TODO(content download): the download's cache connects to ClearLabelCache when it exists.
    for (std::string_view label : MustDlcLabels) ClearLabelCache().Raise(label);
}

Engine::Signal<std::string_view>& NewVersionFirstStartUpSetting::ClearLabelCache() {
    static Engine::Signal<std::string_view> signal;
    return signal;
}

}  // namespace Quarn::Init
