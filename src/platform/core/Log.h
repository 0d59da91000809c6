#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error, Exception };

// Receives every line written through this log, on the main thread, after it reached the sinks.
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

// Returns a token for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int token);

// Standard error is the default sink; a file sink can be added (the driver keeps standard output for its answers).
void SetMinimumLevel(Level level);
void AddFileSink(const std::string& path);

std::string_view LevelName(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Logs an exception caught at a boundary (a routine, a handler, the main loop).
void Exception(std::string_view where, const std::exception& e);
void UnknownException(std::string_view where);

}  // namespace Engine::Log
