#pragma once
// The process-wide log: levels, an optional file, and subscribers that see every line with its stack text.
// Journeys count the errors that the frame pump caught, so a swallowed exception never goes unseen.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

namespace log {

using Subscriber = std::function<void(LogLevel, std::string_view message, std::string_view stack)>;

void write(LogLevel level, std::string message, std::string_view stack = {});

// Returns an id for unsubscribe(). Subscribers run on the thread that logged.
int subscribe(Subscriber subscriber);
void unsubscribe(int id);

// Lines at or above minLevel also go to this file (appended). An empty path closes it.
void setFile(const std::string& path, LogLevel minLevel = LogLevel::Info);
// Lines at or above this level are echoed to standard error.
void setEchoLevel(LogLevel level);

// Errors logged since start (or since resetErrorCount), for test harnesses.
int errorCount();
void resetErrorCount();

template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace log

// Runs f, and logs instead of propagating what it throws. Returns whether f completed.
// Every callback, frame task and input handler that the pump runs goes through here.
template <class F>
bool guarded(std::string_view origin, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        log::write(LogLevel::Error, fmt::format("caught in {}: {}", origin, e.what()));
    } catch (...) {
        log::write(LogLevel::Error, fmt::format("caught in {}: unknown exception", origin));
    }
    return false;
}

}  // namespace engine
