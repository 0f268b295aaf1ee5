/*
 * Keeps commands in registration order, identified by name and argument count together, and
 * matches typed lines against them. Run does not look at the enabled flag, so a caller that cares
 * must ask enabled() first.
 */
#include "Game/Lobby/DevConsole.h"

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"

DevConsole& DevConsole::Instance() {
    return engine::instanceUntilStartOver<DevConsole>([] { return new DevConsole; });
}

void DevConsole::Register(std::string name, std::string help, std::size_t arg_count, Handler handler) {
    for (auto& command : _commands) {
        // The same name with another argument count is a separate command; an exact match has its
        // help and handler replaced in place.
        if (command.name != name || command.arg_count != arg_count) continue;
        command.help = std::move(help);
        command.handler = std::move(handler);
        return;
    }
    _commands.push_back({std::move(name), std::move(help), arg_count, std::move(handler)});
}

bool DevConsole::Run(std::string_view line) {
    Args words;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        // Skips the empty pieces between repeated blanks, so "add  5" still gives two words.
        if (end > at) words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    if (words.empty()) return false;
    Args args(words.begin() + 1, words.end());
    for (const auto& command : _commands) {
        if (command.name != words[0] || command.arg_count != args.size()) continue;
        command.handler(args);
        return true;
    }
    engine::log::warn("console: no command {} with {} arguments", words[0], args.size());
    return false;
}
