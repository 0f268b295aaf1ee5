#include "framework/assets/AssetsLog.h"

#include <cstdio>

namespace Tavrel::AssetsLog {

namespace {

void defaultSink(AssetsLogLevel level, const std::string& message) {
    const char* tag = level == AssetsLogLevel::Error ? "E" : level == AssetsLogLevel::Warning ? "W" : "I";
    std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
}

Sink& current() {
    static Sink sink = defaultSink;
    return sink;
}

}  // namespace

void info(const std::string& message) { current()(AssetsLogLevel::Info, message); }
void warning(const std::string& message) { current()(AssetsLogLevel::Warning, message); }
void error(const std::string& message) { current()(AssetsLogLevel::Error, message); }

Sink setSink(Sink sink) {
    Sink previous = current();
    current() = sink ? std::move(sink) : Sink(defaultSink);
    return previous;
}

}  // namespace Tavrel::AssetsLog
