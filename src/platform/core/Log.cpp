#include "platform/core/Log.h"

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <vector>

namespace Engine::Log {
namespace {

constexpr const char* kPattern = "%H:%M:%S.%e %L %v";

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Listener> listeners;
    int nextToken = 1;
    bool dispatching = false;

    std::shared_ptr<spdlog::details::thread_pool> writer;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks;

    // Lines are written on a thread of their own, so that a slow reader of standard error (a busy terminal, a test
    // runner under load) never holds up a frame; the queue blocks only when thousands of lines wait. Every queued
    // line is written before the process ends.
    State() {
        writer = std::make_shared<spdlog::details::thread_pool>(kQueuedLines, 1);
        sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_sink_mt>());
        logger =
            std::make_shared<spdlog::async_logger>("hollowmere", sinks, writer, spdlog::async_overflow_policy::block);
        logger->set_pattern(kPattern);
        logger->set_level(spdlog::level::debug);
    }
    ~State() {
        // The pool writes what is queued before its thread ends.
        logger.reset();
        writer.reset();
    }
    static constexpr std::size_t kQueuedLines = 16384;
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
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    file->set_pattern(kPattern);
    S().sinks->add_sink(std::move(file));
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
