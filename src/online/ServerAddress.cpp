#include "online/ServerAddress.h"

#include "app/config/G.h"
#include "platform/io/Settings.h"

namespace Quarn::Net {

std::string SecureServerUrl(std::string_view path) {
    auto& settings = Engine::Settings::Get();
    bool realHost = settings.IsDeclared("server.host") && !settings.String("server.host").empty();
    return (realHost ? "https://" : "http://") + G::ServerDomain() + std::string(path);
}

}  // namespace Quarn::Net
