#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/ServerEndpoints.h"

namespace Server {

struct ServerOptions {
    // The schedule rules, notices, pages, raid and mail the server publishes (see content/server/README.md).
    std::filesystem::path dataFolder;
    // The game's packaged help pages, served under "/ingamehelp/" after the data folder's own; empty for none.
    std::filesystem::path helpFolder;
    // Where the server remembers delivered mail and raid damage between runs; empty to remember for the run only.
    std::filesystem::path stateFile;
    // The text cipher's key source, shared with the game (at least 48 characters).
    std::string cipherKey;
    // The game's Unix time, asked on the main thread once a frame; empty for the engine's clock.
    std::function<std::int64_t()> clock;
};

// The data folder packaged with the game: the built content's "server" folder.
std::filesystem::path PackagedServerData();

// The game server built into the game, run inside it when no host is set, so that seeds, seasonal events, notices
// and mail work offline and the same for every player. It listens on two free ports of 127.0.0.1 only, each on a
// thread of its own, and answers in the formats the game's clients read (Endpoints says which port is which side).
// Requests are answered off the main thread from the data folder and the remembered state; what they log reaches the
// game's log on the main thread, and names neither bodies nor random ids.
//
// With no host set, the game makes one from its data folder (`server.data`, else PackagedServerData()), the built
// content's help pages, a state file in the player's data folder and the cipher's key source, starts it, and takes its
// addresses from Endpoints(). With a host set it takes ServerEndpoints::ForHost and starts nothing.
class BuiltInServer {
  public:
    explicit BuiltInServer(ServerOptions options);
    ~BuiltInServer();
    BuiltInServer(const BuiltInServer&) = delete;
    BuiltInServer& operator=(const BuiltInServer&) = delete;

    // Binds both ports and starts answering; on the main thread. Throws std::runtime_error when no port can be bound
    // and std::invalid_argument for a key source that is too short.
    void Start();
    // Stops answering and joins both threads; requests under way are finished first. Safe to call twice.
    void Stop();
    bool IsRunning() const;
    // Valid while running.
    const ServerEndpoints& Endpoints() const;

    // The time the server answers for; any thread. Start and every frame set it from the clock.
    void SetUnixTime(std::int64_t unixTime);
    std::int64_t UnixTime() const;

    // Main thread: takes the clock's time and hands the queued log lines to the log. Runs once a frame while the
    // server runs; tests without frames call it themselves.
    void Pump();

    struct Core;

  private:
    std::unique_ptr<Core> core_;
};

}  // namespace Server
