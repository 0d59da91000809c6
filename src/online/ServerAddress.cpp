/*
 * Builds page addresses from the host setting, which is read again on each call, so the choice
 * between a real host and the built-in server follows the setting's current value.
 */
#include "online/ServerAddress.h"

#include "app/config/G.h"
#include "platform/io/Settings.h"

namespace Quarn::Net {

namespace {

bool RealHost() {
    auto& settings = Engine::Settings::Get();
    return settings.IsDeclared("server.host") && !settings.String("server.host").empty();
}

}  // namespace

std::string SecureServerUrl(std::string_view path) {
    return (RealHost() ? "https://" : "http://") + G::ServerDomain() + std::string(path);
}

std::string SideServerUrl(std::string_view path) {
    if (RealHost()) return "http://" + G::ServerDomain() + ":55555" + std::string(path);
    return "http://" + G::BuiltInSideServerDomain() + std::string(path);
}

}  // namespace Quarn::Net
