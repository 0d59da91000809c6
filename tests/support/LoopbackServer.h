#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/World.h"
#include "platform/net/Http.h"

// A loopback server for the tests of network clients: handlers by path pattern, and the paths it was asked for.
// One request a connection, so that stopping the server never waits out an idle kept-alive connection.
class LoopbackServer {
  public:
    LoopbackServer() { server_.set_keep_alive_max_count(1); }
    ~LoopbackServer() { Stop(); }

    void Get(const std::string& pattern, std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        server_.Get(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(req.path);
            }
            handler(req, res);
        });
    }
    void Post(const std::string& pattern, std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        server_.Post(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(req.path);
            }
            handler(req, res);
        });
    }
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    int port_ = 0;
};

// A loopback port that nobody listens on: requests to it are refused.
inline int UnusedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Runs frames of virtual time until `done` holds, giving transfers real time meanwhile; bounded so that a fault fails
// instead of hanging.
inline void RunFramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        Engine::World::Get().Frame(1.0 / 30);
        if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
