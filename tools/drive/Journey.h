#pragma once
// A journey file read into steps: one verb per line, "#" comments, a step continued over the following lines while
// its braces are open, and "include FILE" replaced by that file's steps. The verbs are in docs/journeys.md.
// Everything a step needs is checked here, so a misspelt verb or a missing argument fails before the client runs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

// A journey that cannot be read, or a step that failed; the text starts with "file:line: ".
class JourneyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Step {
    std::string file;
    int line = 0;
    std::string verb;               // for expect: "expect screen", "expect request", ...
    std::vector<std::string> args;  // words, quoted texts unquoted
    std::string rest;               // what follows the verb (and the expect kind) as written
    std::string where() const { return file + ":" + std::to_string(line); }
    std::string text() const { return verb + (rest.empty() ? "" : " " + rest); }
};

std::vector<Step> readJourney(const std::filesystem::path& file);
// `name` names the text in errors; includes are looked up from `folder`.
std::vector<Step> parseJourney(const std::string& text, const std::string& name, const std::filesystem::path& folder);

// Whether the journey asks for the day's login greetings ("greetings on"); without it the client starts with them
// marked as shown today.
bool greetingsWanted(const std::vector<Step>& steps);

// The moment the journey starts the stand-in's clock at ("clock 2026-12-15T10:00:00Z"), in seconds since 1970;
// without it the clock starts at the wall clock's now.
std::optional<int64_t> pinnedClock(const std::vector<Step>& steps);

// Seconds since 1970 of a UTC moment written YYYY-MM-DDTHH:MM:SSZ, if the game can count them.
std::optional<int64_t> utcMoment(const std::string& text);

// Splits into words; a double-quoted text with C escapes is one word.
std::vector<std::string> splitWords(const std::string& text);

}  // namespace drive
