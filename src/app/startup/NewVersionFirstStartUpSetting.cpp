#include "app/startup/NewVersionFirstStartUpSetting.h"

#include "platform/core/Log.h"

namespace Quarn::Init {

void NewVersionFirstStartUpSetting::Run() {
    Engine::Log::Info("New Version First Start Up");
    // The content store listens and clears each label's cache.
    for (std::string_view label : MustDlcLabels) ClearLabelCache().Raise(label);
}

Engine::Signal<std::string_view>& NewVersionFirstStartUpSetting::ClearLabelCache() {
    static Engine::Signal<std::string_view> signal;
    return signal;
}

}  // namespace Quarn::Init
