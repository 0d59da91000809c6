#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <vector>

namespace Engine::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Listener> listeners;
    int nextToken = 1;
    bool dispatching = false;

    State() {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        logger = std::make_shared<spdlog::logger>("hollowmere", sink);
        logger->set_pattern("%H:%M:%S.%e %L %v");
        logger->set_level(spdlog::level::debug);
    }
};

State& S() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& s = S();
    s.logger->log(ToSpd(level), "{}", text);
    // A listener that logs must not recurse into itself.
    if (s.dispatching) return;
    s.dispatching = true;
    auto listeners = s.listeners;
    for (auto& [token, listener] : listeners) {
        try {
            listener(level, text);
        } catch (...) {
        }
    }
    s.dispatching = false;
}

int AddListener(Listener listener) {
    State& s = S();
    int token = s.nextToken++;
    s.listeners.emplace(token, std::move(listener));
    return token;
}

void RemoveListener(int token) {
    S().listeners.erase(token);
}

void SetMinimumLevel(Level level) {
    S().logger->set_level(ToSpd(level));
}

void AddFileSink(const std::string& path) {
    S().logger->sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
}

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
        case Level::Exception:
            return "exception";
    }
    return "info";
}

void Exception(std::string_view where, const std::exception& e) {
    Write(Level::Exception, fmt::format("{}: {}", where, e.what()));
}

void UnknownException(std::string_view where) {
    Write(Level::Exception, fmt::format("{}: unknown exception", where));
}

}  // namespace Engine::Log
