#pragma once
// Log lines of the framework core, with the severity that the engine's log keeps.

#include <string_view>

namespace Tavrel::corelog {

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

}  // namespace Tavrel::corelog
