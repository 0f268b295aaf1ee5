#pragma once
// The developer console: commands registered by name with a help text, run from a typed line split at blanks.
// Present in debug builds from start-up, and on other builds once the version check marks a developer server.
//
//   DevConsole::Instance().Register("$$#coin", "add coins", 1, [](const Args& args) { ... });
//   DevConsole::Instance().Run("$$#coin 500");

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DevConsole {
  public:
    using Args = std::vector<std::string>;
    using Handler = std::function<void(const Args& args)>;
    struct Command {
        std::string name;
        std::string help;
        std::size_t arg_count = 0;
        Handler handler;
    };

    static DevConsole& Instance();

    // A name may be registered once per argument count.
    void Register(std::string name, std::string help, std::size_t arg_count, Handler handler);
    // False when no command of that name takes that many arguments.
    bool Run(std::string_view line);
    const std::vector<Command>& commands() const { return _commands; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

  private:
    std::vector<Command> _commands;
    bool _enabled = false;
};
