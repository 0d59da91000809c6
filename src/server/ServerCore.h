#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "server/BuiltInServer.h"
#include "server/ServerData.h"
#include "server/ServerState.h"
#include "server/TextCipher.h"

namespace Server {

// What the answering threads share. The data folder and cipher never change while running; the state and the log
// queue are guarded by the mutex.
struct BuiltInServer::Core {
    explicit Core(ServerOptions o) : options(std::move(o)), data(options.dataFolder), help(options.helpFolder) {}

    void Log(Engine::Log::Level level, std::string text) {
        std::lock_guard lock(mutex);
        logQueue.emplace_back(level, std::move(text));
    }

    ServerOptions options;
    ServerData data;
    ServerData help;
    std::optional<TextCipher> cipher;
    std::optional<ServerState> state;
    std::atomic<std::int64_t> now{0};

    std::mutex mutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> logQueue;

    std::unique_ptr<httplib::Server> main;  // the https side and the default-port http side
    std::unique_ptr<httplib::Server> side;  // the port 55555 side
    std::thread mainThread;
    std::thread sideThread;
    ServerEndpoints endpoints;
    int systemToken = -1;
};

// Adds every address to the two servers.
void AddMainRoutes(httplib::Server& server, BuiltInServer::Core& core);
void AddSideRoutes(httplib::Server& server, BuiltInServer::Core& core);

}  // namespace Server
