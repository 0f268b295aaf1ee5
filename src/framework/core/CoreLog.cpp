/*
 * Writes each message as a line to stderr, passing its length because a `string_view` need not end
 * in a zero.
 */
#include "framework/core/CoreLog.h"

#include <cstdio>

namespace Tavrel::corelog {

void info(std::string_view message) { std::fprintf(stderr, "%.*s\n", int(message.size()), message.data()); }
void warning(std::string_view message) { std::fprintf(stderr, "W %.*s\n", int(message.size()), message.data()); }
void error(std::string_view message) { std::fprintf(stderr, "E %.*s\n", int(message.size()), message.data()); }

}  // namespace Tavrel::corelog
