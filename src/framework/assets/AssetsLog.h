#pragma once
// Where the asset and table layer writes its diagnostics. They go to the engine log; tests may catch them.

#include <functional>
#include <string>

namespace Tavrel {

enum class AssetsLogLevel { Info, Warning, Error };

namespace AssetsLog {

using Sink = std::function<void(AssetsLogLevel, const std::string&)>;

void info(const std::string& message);
void warning(const std::string& message);
void error(const std::string& message);
// Replaces where messages go; an empty sink restores the default. Returns the previous sink.
Sink setSink(Sink sink);

}  // namespace AssetsLog
}  // namespace Tavrel
