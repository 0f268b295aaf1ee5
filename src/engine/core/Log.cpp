/*
 * Sends each message to stderr, an optional file and the subscribers. The first two have a minimum
 * level each, while subscribers get every message. One mutex guards this state; the error count is
 * a separate atomic, read without the lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

namespace log {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Subscriber> subscribers;
    int nextId = 1;
    std::FILE* file = nullptr;
    LogLevel fileLevel = LogLevel::Info;
    LogLevel echoLevel = LogLevel::Warning;
};

State& state() {
    static State* s = new State;  // outlives static destructors that still log
    return *s;
}

std::atomic<int> errors{0};

}  // namespace

void write(LogLevel level, std::string message, std::string_view stack) {
    // Counted ahead of the level checks, so errors that are neither echoed nor filed still count.
    if (level == LogLevel::Error) ++errors;
    State& s = state();
    std::vector<Subscriber> copy;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", logLevelName(level).data(), message.c_str());
        if (s.file && level >= s.fileLevel) {
            std::fprintf(s.file, "[%s] %s\n", logLevelName(level).data(), message.c_str());
            std::fflush(s.file);
        }
        copy.reserve(s.subscribers.size());
        for (auto& [id, sub] : s.subscribers) copy.push_back(sub);
    }
    // Called on a copy after the lock is released: the mutex is not recursive, so a subscriber
    // that logs or unsubscribes would otherwise deadlock. One removed meanwhile by another thread
    // may still get this message.
    for (auto& sub : copy) sub(level, message, stack);
}

int subscribe(Subscriber subscriber) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so a late unsubscribe cannot remove someone else's subscriber.
    int id = s.nextId++;
    s.subscribers.emplace(id, std::move(subscriber));
    return id;
}

void unsubscribe(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.subscribers.erase(id);
}

void setFile(const std::string& path, LogLevel minLevel) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // An empty path turns file logging off, as does a file that fails to open, since both leave
    // null here.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    s.fileLevel = minLevel;
}

void setEchoLevel(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.echoLevel = level;
}

int errorCount() { return errors.load(); }
void resetErrorCount() { errors = 0; }

}  // namespace log
}  // namespace engine
