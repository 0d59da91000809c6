/*
 * Runs two HTTP servers on loopback ports, each listening on its own thread, and ties them to the
 * game's main thread. Both answer from one shared Core; Pump sets its time and empties its queue
 * of log lines. Start adds the routes and binds both ports before any thread listens, then hooks
 * Pump into the frame. Stop goes the other way and joins the threads before destroying the servers
 * they use.
 */
#include "server/BuiltInServer.h"

#include <chrono>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "server/ServerCore.h"

namespace Server {
namespace {

// Few players, one process: two answering threads a side are plenty.
constexpr std::size_t kThreadsPerSide = 2;

// The handlers keep a reference to the core, so it must outlive the server made here.
std::unique_ptr<httplib::Server> MakeServer(BuiltInServer::Core& core) {
    auto server = std::make_unique<httplib::Server>();
    // The server takes ownership of the pool and deletes it when it stops listening.
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreadsPerSide); };
    // One request a connection, so that stopping never waits out an idle kept-alive connection.
    server->set_keep_alive_max_count(1);
    // An answer that went wrong is the server's fault: the game hears a 500, the log says why.
    server->set_exception_handler(
        [&core](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
            std::string why = "unknown error";
            try {
                // Rethrowing is the way to get at the exception behind the pointer; one not
                // derived from std::exception keeps the text "unknown error".
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                why = e.what();
            } catch (...) {
            }
            core.Log(Engine::Log::Level::Error, fmt::format("server: {} failed: {}", request.method, why));
            response.status = 500;
            response.set_content("server error", "text/plain; charset=utf-8");
        });
    server->set_logger([&core](const httplib::Request& request, const httplib::Response& response) {
        // An achievement address holds the player's random id: only its start is logged.
        std::string path = request.path.starts_with("/achieve/") ? "/achieve/..." : request.path;
        core.Log(Engine::Log::Level::Info, fmt::format("server: {} {} -> {}, {} bytes", request.method, path,
                                                       response.status, response.body.size()));
    });
    return server;
}

// The port must be bound already. The thread keeps a reference to the server, so it must be joined
// before the server is destroyed.
void Listen(httplib::Server& server, std::thread& thread) {
    thread = std::thread([&server] { server.listen_after_bind(); });
    // Bounded: a server that never comes up must not hang the game; its requests then fail to connect.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

std::filesystem::path PackagedServerData() {
    return Engine::Paths::ContentRoot() / "server";
}

BuiltInServer::BuiltInServer(ServerOptions options) : core_(std::make_unique<Core>(std::move(options))) {}

// Destroying a std::thread that is still joinable ends the program, so the threads are joined here
// first.
BuiltInServer::~BuiltInServer() {
    Stop();
}

void BuiltInServer::Start() {
    if (IsRunning()) return;
    Core& core = *core_;
    // Made before anything is bound, so a key source that is too short throws while the server
    // still counts as stopped.
    core.cipher.emplace(core.options.cipherKey);
    // Read only at the first Start; a restart goes on with the state in memory. A load error is
    // logged and does not stop the start.
    if (!core.state) {
        core.state.emplace(core.options.stateFile);
        if (!core.state->LoadError().empty()) core.Log(Engine::Log::Level::Error, "server: " + core.state->LoadError());
    }
    if (std::error_code error; !std::filesystem::is_directory(core.options.dataFolder, error))
        core.Log(Engine::Log::Level::Warning, fmt::format("server: no data folder at {}: no calendar, notices or mail",
                                                          core.options.dataFolder.string()));
    // Sets the time before the first request can be answered, and writes out the lines queued so
    // far even if binding fails below.
    Pump();
    core.main = MakeServer(core);
    core.side = MakeServer(core);
    AddMainRoutes(*core.main, core);
    AddSideRoutes(*core.side, core);
    int mainPort = core.main->bind_to_any_port("127.0.0.1");
    int sidePort = core.side->bind_to_any_port("127.0.0.1");
    // Both ports are needed. If either fails both servers are dropped, so IsRunning stays false
    // and Start can be tried again.
    if (mainPort <= 0 || sidePort <= 0) {
        core.main.reset();
        core.side.reset();
        throw std::runtime_error("the built-in server found no free loopback port");
    }
    core.endpoints = ServerEndpoints::Loopback(mainPort, sidePort);
    Listen(*core.main, core.mainThread);
    Listen(*core.side, core.sideThread);
    // The callback holds this object, so Stop has to remove it through the token.
    core.systemToken = Engine::World::Get().AddSystem(Engine::FramePhase::BeforeUpdate, [this] { Pump(); });
    core.Log(Engine::Log::Level::Info,
             fmt::format("server: built-in server on {} and {}", core.endpoints.secure, core.endpoints.port55555));
    Pump();
}

void BuiltInServer::Stop() {
    Core& core = *core_;
    // The main server's presence is the mark of running, which makes a second Stop do nothing.
    if (!core.main) return;
    // Both are told to stop before either join, so they wind down side by side.
    core.main->stop();
    core.side->stop();
    if (core.mainThread.joinable()) core.mainThread.join();
    if (core.sideThread.joinable()) core.sideThread.join();
    core.main.reset();
    core.side.reset();
    if (core.systemToken >= 0) Engine::World::Get().RemoveSystem(core.systemToken);
    core.systemToken = -1;
    core.Log(Engine::Log::Level::Info, "server: built-in server stopped");
    // The frame callback is gone by now, so the last lines are written here.
    Pump();
}

bool BuiltInServer::IsRunning() const {
    return core_->main != nullptr;
}

const ServerEndpoints& BuiltInServer::Endpoints() const {
    return core_->endpoints;
}

void BuiltInServer::SetUnixTime(std::int64_t unixTime) {
    core_->now = unixTime;
}

std::int64_t BuiltInServer::UnixTime() const {
    return core_->now;
}

void BuiltInServer::Pump() {
    Core& core = *core_;
    SetUnixTime(core.options.clock ? core.options.clock() : Engine::Clock::UnixTime());
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
    {
        std::lock_guard lock(core.mutex);
        // Only the swap happens under the lock; request threads that want to log do not wait while
        // the lines are written.
        lines.swap(core.logQueue);
    }
    for (auto& [level, text] : lines) Engine::Log::Write(level, text);
}

}  // namespace Server
