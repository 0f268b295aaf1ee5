/*
 * Passes each message with its level to one replaceable sink, which writes to the engine log
 * unless setSink has put another in its place.
 */
#include "framework/assets/AssetsLog.h"

#include "engine/core/Log.h"

namespace Tavrel::AssetsLog {

namespace {

void defaultSink(AssetsLogLevel level, const std::string& message) {
    engine::LogLevel engineLevel = level == AssetsLogLevel::Error     ? engine::LogLevel::Error
                                   : level == AssetsLogLevel::Warning ? engine::LogLevel::Warning
                                                                      : engine::LogLevel::Info;
    engine::log::write(engineLevel, message);
}

Sink& current() {
    // Built on first use, so messages logged while other static objects are being constructed find
    // a ready sink.
    static Sink sink = defaultSink;
    return sink;
}

}  // namespace

void info(const std::string& message) { current()(AssetsLogLevel::Info, message); }
void warning(const std::string& message) { current()(AssetsLogLevel::Warning, message); }
void error(const std::string& message) { current()(AssetsLogLevel::Error, message); }

Sink setSink(Sink sink) {
    Sink previous = current();
    // An empty function is never stored, which lets the log calls invoke the sink unchecked.
    current() = sink ? std::move(sink) : Sink(defaultSink);
    return previous;
}

}  // namespace Tavrel::AssetsLog
