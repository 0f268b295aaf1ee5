#pragma once
// The developer commands ("$$#" and a word) that the console offers. Most send their line, without the prefix,
// to the game server's developer endpoint and toast the Boolean answer; a few work on the client.
//
//   GMCode::Install();                       // at start-up in debug builds; for a developer account at login
//   DevConsole::Instance().Run("$$#goods 1001 5");   // posts command "goods 1001 5"

#include <string>
#include <string_view>

namespace GMCommond {
inline constexpr std::string_view kPrefix = "$$#";
// The word of the performance profiler switch, shared with the chat screen's command handling.
inline constexpr const char* PROFILER = "$$#profiler";
// The preference the start-up reads to start the profiler.
inline constexpr const char* kProfilerPref = "performance_monitor";
}  // namespace GMCommond

namespace GMCode {

void Register();
// Registers every command and switches the console on. The game calls it at start-up in debug builds and, on
// other builds, once a developer account has logged in; until then the console is off and offers nothing, and
// the chat's "$$#" lines go to the server as they are, but for the features' command words (RunWordCommand).
void Install();
// A feature's own developer commands, added from its folder at start-up; Register adds them with the rest:
//   const bool kDev = GMCode::AddFeatureCommands([] { GMCode::RegisterWordCommand("guild_war", ...); });
using FeatureCommands = void (*)();
bool AddFeatureCommands(FeatureCommands add);
// A command word that hands its first argument, and its second when given, to the feature's own request.
using WordRequest = void (*)(const std::string& cmd, const std::string& param);
void RegisterWordCommand(const char* word, WordRequest request, const char* help1, const char* help2);
// Hands a feature's command word ("guild_war") its command and parameter, as the chat does with the words typed
// after it, with the console on or off; false when no feature registered the word.
bool RunWordCommand(std::string_view word, const std::string& cmd, const std::string& param);
// Posts the command (the text without its "$$#") to "lobby/out/dev".
void _SendGeneral(std::string_view command_text);

}  // namespace GMCode
