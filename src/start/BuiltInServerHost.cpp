/*
 * Runs one server for the process, held by the static in Running, and points the game's two server
 * domains at its endpoints. Starting fills the options, starts the server, sets the domains and
 * only then stores it; stopping ends the server, drops it and clears the domains, after which it
 * can be started again.
 */
#include "start/BuiltInServerHost.h"

#include <memory>

#include "app/cipher/CipherKey.h"
#include "app/config/G.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Settings.h"
#include "server/BuiltInServer.h"

namespace Hollowmere {
namespace {

constexpr const char* kStateFileName = "server_state.json";

std::unique_ptr<Server::BuiltInServer>& Running() {
    static std::unique_ptr<Server::BuiltInServer> server;
    return server;
}

// The port of a loopback base such as "http://127.0.0.1:40123".
std::string HostAndPort(const std::string& base) {
    auto schemeEnd = base.find("://");
    return schemeEnd == std::string::npos ? base : base.substr(schemeEnd + 3);
}

}  // namespace

void StartBuiltInServer() {
    auto& settings = Engine::Settings::Get();
    // A second call while one runs changes nothing.
    if (!settings.String("server.host").empty() || Running()) return;

    Server::ServerOptions options;
    std::string data = settings.String("server.data");
    options.dataFolder = data.empty() ? Server::PackagedServerData() : std::filesystem::path(data);
    if (auto help = Engine::Paths::ContentRoot() / "help"; std::filesystem::is_directory(help))
        options.helpFolder = help;
    options.stateFile = Engine::Paths::DataDir() / kStateFileName;
    options.clock = [] { return G::GetUnixTime(); };
    try {
        // Inside the try, so that a failure to get the key is logged like a failure to start.
        options.cipherKey = Quarn::Cipher::KeySource();
        auto server = std::make_unique<Server::BuiltInServer>(std::move(options));
        server->Start();
        // The game names its server by this host; the secure and plain sides of the default port both lead here.
        G::SetBuiltInServerDomain(HostAndPort(server->Endpoints().secure));
        G::SetBuiltInSideServerDomain(HostAndPort(server->Endpoints().port55555));
        Engine::Log::Info("the built-in server answers at {}", server->Endpoints().secure);
        // Stored last: if anything above throws, Running stays empty and the local pointer
        // destroys the server.
        Running() = std::move(server);
    } catch (const std::exception& e) {
        Engine::Log::Error("the built-in server did not start: {}", e.what());
    }
}

void StopBuiltInServer() {
    if (!Running()) return;
    Running()->Stop();
    Running().reset();
    G::SetBuiltInServerDomain("");
    G::SetBuiltInSideServerDomain("");
}

}  // namespace Hollowmere
